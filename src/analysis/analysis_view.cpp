#include "analysis_view.h"

namespace zorvane {

QList<HeaderField> analysisHeader(const ProjectRecord &project,
                                  const std::function<QString(const QString &label)> &caption,
                                  const QString &currencySymbol, const QString &powerSymbol)
{
    const auto field = [&caption](const char *label, const QString &text) {
        return HeaderField {caption(QLatin1String(label)), text};
    };
    const QString currency = currencySymbol + u' ';
    return {
        field("LblProjectName", project.projectName),
        field("LblProjectEngineer", project.projectEngineer),
        field("LblProjectDate", project.projectDate),
        field("LblFlowControl", project.flowControlText),
        field("LblEnergyRate", currency + project.energyRate),
        field("LblLoadPower", project.loadPower + u' ' + powerSymbol),
        field("LblOperation", project.operation),
        field("LblInverterCost", currency + project.inverterCost),
        field("LblUtilityRebate", currency + project.utilityRebate),
    };
}

} // namespace zorvane
