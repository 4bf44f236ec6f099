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

std::optional<DayTypeProblem> showDayTypeDutyCycle(ProjectRecord &project)
{
    const auto cycle = dutyCycleOf(project.dayTypes);
    if (const auto *problem = std::get_if<DayTypeProblem>(&cycle))
        return *problem;
    const DayTypeDutyCycle &dutyCycle = std::get<DayTypeDutyCycle>(cycle);
    const auto boxText = [](double value) {
        // "+ 0.0" turns a rounded -0 into 0, which numberText writes without a sign.
        return numberText(roundDecimals(value, kDayTypeBoxDecimals, TieRule::AwayFromZero) + 0.0);
    };
    for (std::size_t step = 0; step < project.hourEntries.size(); ++step)
        project.hourEntries[step] = boxText(dutyCycle.hoursPerFlowStep[step]);
    project.totalHours = numberText(kHoursInDay);
    project.operation = boxText(dutyCycle.daysPerYear);
    return std::nullopt;
}

std::array<double, kFlowLevels> hoursPerFlowStepOf(const ProjectRecord &project)
{
    if (hasDayTypes(project)) {
        const auto cycle = dutyCycleOf(project.dayTypes);
        if (const auto *dutyCycle = std::get_if<DayTypeDutyCycle>(&cycle))
            return dutyCycle->hoursPerFlowStep;
    }
    std::array<double, kFlowLevels> hours {};
    for (std::size_t step = 0; step < hours.size(); ++step)
        hours[step] = leadingNumber(project.hourEntries[step]);
    return hours;
}

} // namespace zorvane
