#include "project_tariff.h"

#include "model/number_text.h"

namespace zorvane {

bool hasDayTypes(const ProjectRecord &project)
{
    return !project.dayTypes.empty();
}

bool hasTariff(const ProjectRecord &project)
{
    return !project.tariff.pricePeriods.empty() || project.tariff.demandCharge.has_value();
}

std::optional<TariffInput> tariffInputOf(const ProjectRecord &project,
                                         const std::vector<CurveRow> &curveRows)
{
    if (curveRows.size() < static_cast<std::size_t>(kFlowLevels))
        return std::nullopt;
    TariffInput input;
    input.dayTypes = project.dayTypes;
    input.tariff = project.tariff;
    input.flatRatePerKWh = leadingNumber(project.energyRate);
    input.loadPower = leadingNumber(project.loadPower);
    input.powerUnits
        = project.powerUnits == QLatin1String("Hp") ? PowerUnits::Horsepower : PowerUnits::Kilowatt;
    for (std::size_t step = 0; step < static_cast<std::size_t>(kFlowLevels); ++step) {
        input.presentCurvePercent[step] = leadingNumber(curveRows[step].alternate);
        input.driveCurvePercent[step] = leadingNumber(curveRows[step].drive);
    }
    input.netInvestment
        = leadingNumber(project.inverterCost) - leadingNumber(project.utilityRebate);
    return input;
}

} // namespace zorvane
