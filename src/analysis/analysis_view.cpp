#include "analysis_view.h"

#include "analysis_texts.h"

namespace zorvane {

QList<HeaderField> analysisHeader(const ProjectRecord &project,
                                  const std::function<QString(const QString &label)> &caption,
                                  const QString &currencySymbol, const QString &powerSymbol,
                                  const QLocale &locale)
{
    constexpr int kMoneyDecimals = 2;
    const auto field = [&caption](const char *label, const QString &text) {
        return HeaderField {caption(QLatin1String(label)), text};
    };
    const QString currency = currencySymbol + u' ';
    const auto money = [&](const QString &text) {
        return currency + entryNumberText(text, kMoneyDecimals, locale);
    };
    return {
        field("LblProjectName", project.projectName),
        field("LblProjectEngineer", project.projectEngineer),
        field("LblProjectDate", project.projectDate),
        field("LblFlowControl", project.flowControlText.trimmed()),
        field("LblEnergyRate", money(project.energyRate)),
        field("LblLoadPower", entryNumberText(project.loadPower, 0, locale) + u' ' + powerSymbol),
        field("LblOperation", entryNumberText(project.operation, 0, locale)),
        field("LblInverterCost", money(project.inverterCost)),
        // The calculation turns an empty rebate into "0".
        field("LblUtilityRebate",
              money(project.utilityRebate.isEmpty() ? QStringLiteral("0") : project.utilityRebate)),
    };
}

} // namespace zorvane
