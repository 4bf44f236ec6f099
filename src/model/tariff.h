#pragma once

// What each hour costs: a price per kWh for periods of the day and a demand charge on the highest
// hourly power, applied to a project's day types (day_types.h) on both sides, the present method
// and the inverter.
//
// Without a tariff a project's energy is priced at its one energy rate, the way the savings
// calculation does it. With one, each side's yearly energy cost is the sum over the day types and
// their hours of days x price of the hour x power at the hour's flow step, and the demand charge
// adds 12 x charge x the side's highest power within the demand hours. The savings calculation's
// daily figures become yearly cost / days; saving and payback follow from them as always.
//
// Price periods need not cover the day: an hour no period covers is priced at the project's flat
// energy rate. Periods must not overlap, so every hour has exactly one price.
//
// The power curves come in as numbers (percent of the rated load power at each flow step) so that
// the database's columns and the plant model serve alike. Pure logic: the day-and-tariff screen,
// the analysis and zorvane-calc fill a TariffInput and show the TariffResult or the refusal.

#include "model/day_types.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace zorvane {

inline constexpr int kMonthsPerYear = 12;

// The hours from fromHour:00 to toHour:00, that is fromHour..toHour-1; fromHour 0..23 and
// toHour 1..24. A span whose end is not after its start runs past midnight: 22..6 is 22:00 to
// 6:00. 0..24 is the whole day; equal ends are refused as an empty span.
struct HourSpan
{
    int fromHour = 0;
    int toHour = kHoursInDay;

    bool isValid() const;
    bool isEmpty() const { return fromHour == toHour; }
    bool contains(int hour) const;

    bool operator==(const HourSpan &) const = default;
};

struct PricePeriod
{
    HourSpan hours;
    double pricePerKWh = 0; // in the project's currency

    bool operator==(const PricePeriod &) const = default;
};

struct DemandCharge
{
    double chargePerKWMonth = 0; // per kW of the month's highest hourly power
    HourSpan hours; // the hours whose power is billed; the whole day unless chosen

    bool operator==(const DemandCharge &) const = default;
};

struct Tariff
{
    std::vector<PricePeriod> pricePeriods;
    std::optional<DemandCharge> demandCharge;

    bool operator==(const Tariff &) const = default;
};

enum class PowerUnits { Kilowatt, Horsepower };

struct TariffInput
{
    DayTypes dayTypes;
    Tariff tariff;
    double flatRatePerKWh = 0; // the project's energy rate, for hours no period covers
    double loadPower = 0; // the rated load power in powerUnits
    PowerUnits powerUnits = PowerUnits::Kilowatt;
    // Index s: power at flow step s in percent of the rated load power.
    std::array<double, kFlowLevels> presentCurvePercent {};
    std::array<double, kFlowLevels> driveCurvePercent {};
    double netInvestment = 0; // the inverter's cost less the utility rebate
};

// One side's year under the tariff.
struct TariffSideCost
{
    double energyKWh = 0;
    double energyCost = 0; // the sum of costPerPeriod and flatRateCost
    double demandCost = 0; // 12 x charge x peakKW; 0 without a demand charge
    // The highest power in any hour of the demand hours (the whole day without a demand charge)
    // on a day type that has days.
    double peakKW = 0;
    std::vector<double> costPerPeriod; // index i: the tariff's price period i
    double flatRateCost = 0; // the hours no period covers

    double yearlyCost() const { return energyCost + demandCost; }

    bool operator==(const TariffSideCost &) const = default;
};

struct TariffResult
{
    TariffSideCost present;
    TariffSideCost drive;
    double daysPerYear = 0; // the day types' days together
    double presentDailyCost = 0; // yearly cost / days
    double driveDailyCost = 0;
    double dailySaving = 0; // present - drive
    double yearlySaving = 0;
    double yearlyDemandSaving = 0; // present demand cost - drive demand cost; below 0 a penalty
    // Net investment / saving, unrounded; none when the saving is exactly zero.
    std::optional<double> paybackDays;
    std::optional<double> paybackYears;

    bool operator==(const TariffResult &) const = default;
};

enum class TariffRefusal {
    PeriodHourOutOfRange, // a period's hours outside fromHour 0..23, toHour 1..24
    EmptyPeriod, // from and to equal
    PeriodsOverlap, // the period shares an hour with an earlier one
    InvalidPrice, // below zero, or not a number
    DemandHourOutOfRange,
    EmptyDemandWindow,
    InvalidDemandCharge, // below zero, or not a number
    InvalidFlatRate, // below zero, or not a number
    InvalidLoadPower, // below zero, or not a number
    InvalidPresentCurveValue, // below zero, or not a number
    InvalidDriveCurveValue,
};

// The first problem found: index is the price period's (or the flow step's, for a curve value),
// -1 where there is none.
struct TariffProblem
{
    TariffRefusal reason = TariffRefusal::PeriodHourOutOfRange;
    int index = -1;

    bool operator==(const TariffProblem &) const = default;
};

// Checks the periods in their order, then the demand charge.
std::optional<TariffProblem> checkTariff(const Tariff &tariff);

// Index h: the price period that covers hour h, or -1 where the flat rate applies. Of overlapping
// periods (which checkTariff refuses) the first wins.
std::array<int, kHoursInDay> periodIndexByHour(const Tariff &tariff);

using TariffOutcome = std::variant<TariffResult, DayTypeProblem, TariffProblem>;

// Day types are checked first, then the tariff, the flat rate, the load power and the curves.
// Absurdly large inputs give infinite costs, which the texts show as "ERR".
TariffOutcome calculateTariff(const TariffInput &input);

} // namespace zorvane
