#include "tariff.h"

#include "model/project_record.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

namespace {

constexpr double kPercent = 100.0;

bool isAmount(double value)
{
    return std::isfinite(value) && value >= 0;
}

std::optional<int> firstInvalidStep(const std::array<double, kFlowLevels> &curvePercent)
{
    for (std::size_t step = 0; step < curvePercent.size(); ++step) {
        if (!isAmount(curvePercent[step]))
            return static_cast<int>(step);
    }
    return std::nullopt;
}

std::optional<TariffProblem> checkInput(const TariffInput &input)
{
    if (auto problem = checkTariff(input.tariff))
        return problem;
    if (!isAmount(input.flatRatePerKWh))
        return TariffProblem {TariffRefusal::InvalidFlatRate};
    if (!isAmount(input.loadPower))
        return TariffProblem {TariffRefusal::InvalidLoadPower};
    if (auto step = firstInvalidStep(input.presentCurvePercent))
        return TariffProblem {TariffRefusal::InvalidPresentCurveValue, *step};
    if (auto step = firstInvalidStep(input.driveCurvePercent))
        return TariffProblem {TariffRefusal::InvalidDriveCurveValue, *step};
    return std::nullopt;
}

// Power drawn at each flow step, kW: as in the savings calculation, (unit factor x load power)
// x (curve percent / 100).
std::array<double, kFlowLevels> powerByStepKW(const TariffInput &input,
                                              const std::array<double, kFlowLevels> &curve)
{
    const float unitFactor = input.powerUnits == PowerUnits::Horsepower ? kHorsepowerFactor : 1.0f;
    const double ratedKW = double(unitFactor) * input.loadPower;
    std::array<double, kFlowLevels> powerKW {};
    for (std::size_t step = 0; step < curve.size(); ++step)
        powerKW[step] = ratedKW * (curve[step] / kPercent);
    return powerKW;
}

TariffSideCost sideCost(const TariffInput &input, const std::array<double, kFlowLevels> &curve,
                        const std::array<int, kHoursInDay> &periodByHour)
{
    const std::array<double, kFlowLevels> powerKW = powerByStepKW(input, curve);
    const Tariff &tariff = input.tariff;
    const HourSpan peakHours = tariff.demandCharge ? tariff.demandCharge->hours : HourSpan {};

    TariffSideCost side;
    side.costPerPeriod.assign(tariff.pricePeriods.size(), 0.0);
    for (const DayType &dayType : input.dayTypes) {
        for (int hour = 0; hour < kHoursInDay; ++hour) {
            const double kW = powerKW[static_cast<std::size_t>(
                dayType.flowSteps[static_cast<std::size_t>(hour)])];
            const int period = periodByHour[static_cast<std::size_t>(hour)];
            const double price = period < 0
                ? input.flatRatePerKWh
                : tariff.pricePeriods[static_cast<std::size_t>(period)].pricePerKWh;
            // An hour at kW for one hour is kW kWh, on each of the day type's days.
            const double cost = dayType.daysPerYear * price * kW;
            if (period < 0)
                side.flatRateCost += cost;
            else
                side.costPerPeriod[static_cast<std::size_t>(period)] += cost;
            side.energyKWh += dayType.daysPerYear * kW;
            // A day type without days never happens in the year, so it sets no peak.
            if (dayType.daysPerYear > 0 && peakHours.contains(hour))
                side.peakKW = std::max(side.peakKW, kW);
        }
    }
    side.energyCost = side.flatRateCost;
    for (const double cost : side.costPerPeriod)
        side.energyCost += cost;
    if (tariff.demandCharge)
        side.demandCost = kMonthsPerYear * tariff.demandCharge->chargePerKWMonth * side.peakKW;
    return side;
}

std::optional<double> payback(double netInvestment, double saving)
{
    if (saving == 0)
        return std::nullopt;
    return netInvestment / saving;
}

} // namespace

bool HourSpan::isValid() const
{
    return fromHour >= 0 && fromHour < kHoursInDay && toHour >= 1 && toHour <= kHoursInDay;
}

bool HourSpan::contains(int hour) const
{
    if (fromHour < toHour)
        return hour >= fromHour && hour < toHour;
    // Past midnight: from fromHour to the day's end, and from 0 to toHour.
    return fromHour != toHour && (hour >= fromHour || hour < toHour);
}

std::optional<TariffProblem> checkTariff(const Tariff &tariff)
{
    std::array<bool, kHoursInDay> covered {};
    for (std::size_t index = 0; index < tariff.pricePeriods.size(); ++index) {
        const PricePeriod &period = tariff.pricePeriods[index];
        const int at = static_cast<int>(index);
        if (!period.hours.isValid())
            return TariffProblem {TariffRefusal::PeriodHourOutOfRange, at};
        if (period.hours.isEmpty())
            return TariffProblem {TariffRefusal::EmptyPeriod, at};
        if (!isAmount(period.pricePerKWh))
            return TariffProblem {TariffRefusal::InvalidPrice, at};
        for (int hour = 0; hour < kHoursInDay; ++hour) {
            if (!period.hours.contains(hour))
                continue;
            if (covered[static_cast<std::size_t>(hour)])
                return TariffProblem {TariffRefusal::PeriodsOverlap, at};
            covered[static_cast<std::size_t>(hour)] = true;
        }
    }
    if (const auto &demand = tariff.demandCharge) {
        if (!demand->hours.isValid())
            return TariffProblem {TariffRefusal::DemandHourOutOfRange};
        if (demand->hours.isEmpty())
            return TariffProblem {TariffRefusal::EmptyDemandWindow};
        if (!isAmount(demand->chargePerKWMonth))
            return TariffProblem {TariffRefusal::InvalidDemandCharge};
    }
    return std::nullopt;
}

std::array<int, kHoursInDay> periodIndexByHour(const Tariff &tariff)
{
    std::array<int, kHoursInDay> periodByHour;
    periodByHour.fill(-1);
    for (std::size_t index = 0; index < tariff.pricePeriods.size(); ++index) {
        for (int hour = 0; hour < kHoursInDay; ++hour) {
            int &period = periodByHour[static_cast<std::size_t>(hour)];
            if (period < 0 && tariff.pricePeriods[index].hours.contains(hour))
                period = static_cast<int>(index);
        }
    }
    return periodByHour;
}

TariffOutcome calculateTariff(const TariffInput &input)
{
    if (auto problem = checkDayTypes(input.dayTypes))
        return *problem;
    if (auto problem = checkInput(input))
        return *problem;

    const std::array<int, kHoursInDay> periodByHour = periodIndexByHour(input.tariff);
    TariffResult result;
    result.present = sideCost(input, input.presentCurvePercent, periodByHour);
    result.drive = sideCost(input, input.driveCurvePercent, periodByHour);
    for (const DayType &dayType : input.dayTypes)
        result.daysPerYear += dayType.daysPerYear;

    // The checks leave at least one day in the year.
    result.presentDailyCost = result.present.yearlyCost() / result.daysPerYear;
    result.driveDailyCost = result.drive.yearlyCost() / result.daysPerYear;
    result.dailySaving = result.presentDailyCost - result.driveDailyCost;
    result.yearlySaving = result.present.yearlyCost() - result.drive.yearlyCost();
    result.yearlyDemandSaving = result.present.demandCost - result.drive.demandCost;
    result.paybackDays = payback(input.netInvestment, result.dailySaving);
    result.paybackYears = payback(input.netInvestment, result.yearlySaving);
    return result;
}

} // namespace zorvane
