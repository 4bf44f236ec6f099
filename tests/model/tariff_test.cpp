#include "model/tariff.h"

#include "day_profiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <variant>

namespace zorvane {
namespace {

using test::dayProfile;

// Money and energy here are sums of a few hundred products of decimal fractions; they agree with
// the hand figures to far better than a thousandth of a cent.
constexpr double kTolerance = 1e-6;

TariffResult resultOf(const TariffOutcome &outcome)
{
    const auto *result = std::get_if<TariffResult>(&outcome);
    EXPECT_NE(result, nullptr) << "refused";
    return result ? *result : TariffResult {};
}

std::optional<TariffProblem> problemOf(const TariffOutcome &outcome)
{
    if (const auto *problem = std::get_if<TariffProblem>(&outcome))
        return *problem;
    return std::nullopt;
}

// Made-up curves, percent of the rated power at 0 %, 10 %, ..., 100 % flow: a damper-like present
// method (50 % + 5 % per step) and an inverter.
constexpr std::array<double, kFlowLevels> kPresentCurve {50, 55, 60, 65, 70, 75,
                                                         80, 85, 90, 95, 100};
constexpr std::array<double, kFlowLevels> kDriveCurve {3, 4, 6, 10, 15, 22, 30, 42, 55, 75, 100};

TariffInput handWorkedInput()
{
    TariffInput input;
    input.dayTypes = {
        {.name = "Weekdays",
         .daysPerYear = 260,
         .flowSteps = dayProfile({{0, 6, 4}, {6, 18, 8}, {18, 24, 6}})},
        {.name = "Weekends", .daysPerYear = 105, .flowSteps = dayProfile({{0, 24, 4}})},
    };
    input.tariff.pricePeriods = {
        {.hours = {.fromHour = 8, .toHour = 20}, .pricePerKWh = 0.30}, // peak
        {.hours = {.fromHour = 22, .toHour = 6}, .pricePerKWh = 0.10}, // off-peak, past midnight
    };
    input.tariff.demandCharge
        = DemandCharge {.chargePerKWMonth = 15, .hours = {.fromHour = 8, .toHour = 20}};
    input.flatRatePerKWh = 0.20; // 6..8 and 20..22, which no period covers
    input.loadPower = 100;
    input.powerUnits = PowerUnits::Kilowatt;
    input.presentCurvePercent = kPresentCurve;
    input.driveCurvePercent = kDriveCurve;
    input.netInvestment = 50000;
    return input;
}

TEST(TariffTest, handWorkedExampleWithPeakOffPeakFlatRateAndDemand)
{
    // Power at the steps used, 100 kW rated: present 40 % 70 kW, 60 % 80 kW, 80 % 90 kW;
    // inverter 15 kW, 30 kW, 55 kW.
    // Weekday hours: 0-5 40 % off-peak, 6-7 80 % flat, 8-17 80 % peak, 18-19 60 % peak,
    // 20-21 60 % flat, 22-23 60 % off-peak. Weekend: 40 % all day, 8 h off-peak, 4 h flat, 12 h
    // peak.
    // Present, a weekday: peak 10 x 90 x 0.3 + 2 x 80 x 0.3 = 318; off-peak 6 x 70 x 0.1 +
    //   2 x 80 x 0.1 = 58; flat 2 x 90 x 0.2 + 2 x 80 x 0.2 = 68. A weekend day: peak
    //   12 x 70 x 0.3 = 252; off-peak 8 x 70 x 0.1 = 56; flat 4 x 70 x 0.2 = 56.
    //   Year: peak 318 x 260 + 252 x 105 = 109140; off-peak 58 x 260 + 56 x 105 = 20960;
    //   flat 68 x 260 + 56 x 105 = 23560; energy cost 153660. Energy 1980 x 260 + 1680 x 105 =
    //   691200 kWh. Peak in 8..20: 90 kW; demand 12 x 15 x 90 = 16200. Yearly 169860.
    // Inverter, a weekday: peak 10 x 55 x 0.3 + 2 x 30 x 0.3 = 183; off-peak 6 x 15 x 0.1 +
    //   2 x 30 x 0.1 = 15; flat 2 x 55 x 0.2 + 2 x 30 x 0.2 = 34. A weekend day: peak
    //   12 x 15 x 0.3 = 54; off-peak 8 x 15 x 0.1 = 12; flat 4 x 15 x 0.2 = 12.
    //   Year: peak 183 x 260 + 54 x 105 = 53250; off-peak 15 x 260 + 12 x 105 = 5160;
    //   flat 34 x 260 + 12 x 105 = 10100; energy cost 68510. Energy 930 x 260 + 360 x 105 =
    //   279600 kWh. Peak 55 kW; demand 12 x 15 x 55 = 9900. Yearly 78410.
    // Saving 169860 - 78410 = 91450 a year; demand saving 16200 - 9900 = 6300. Per day over 365
    // days: 465.3698630, 214.8219178, saving 250.5479452. Payback 50000 / 91450 = 0.5467469
    // years, 50000 / 250.5479452 = 199.5626025 days.
    const TariffResult result = resultOf(calculateTariff(handWorkedInput()));

    struct SideFigures
    {
        const char *side;
        const TariffSideCost &cost;
        double peakPeriod, offPeakPeriod, flatRate, energyCost, energyKWh, peakKW, demandCost,
            yearlyCost;
    };
    const SideFigures sides[] = {
        {.side = "present",
         .cost = result.present,
         .peakPeriod = 109140,
         .offPeakPeriod = 20960,
         .flatRate = 23560,
         .energyCost = 153660,
         .energyKWh = 691200,
         .peakKW = 90,
         .demandCost = 16200,
         .yearlyCost = 169860},
        {.side = "drive",
         .cost = result.drive,
         .peakPeriod = 53250,
         .offPeakPeriod = 5160,
         .flatRate = 10100,
         .energyCost = 68510,
         .energyKWh = 279600,
         .peakKW = 55,
         .demandCost = 9900,
         .yearlyCost = 78410},
    };
    for (const SideFigures &side : sides) {
        SCOPED_TRACE(side.side);
        ASSERT_EQ(side.cost.costPerPeriod.size(), 2u);
        EXPECT_NEAR(side.cost.costPerPeriod[0], side.peakPeriod, kTolerance);
        EXPECT_NEAR(side.cost.costPerPeriod[1], side.offPeakPeriod, kTolerance);
        EXPECT_NEAR(side.cost.flatRateCost, side.flatRate, kTolerance);
        EXPECT_NEAR(side.cost.energyCost, side.energyCost, kTolerance);
        EXPECT_NEAR(side.cost.energyKWh, side.energyKWh, kTolerance);
        EXPECT_NEAR(side.cost.peakKW, side.peakKW, kTolerance);
        EXPECT_NEAR(side.cost.demandCost, side.demandCost, kTolerance);
        EXPECT_NEAR(side.cost.yearlyCost(), side.yearlyCost, kTolerance);
    }
    EXPECT_EQ(result.daysPerYear, 365);
    EXPECT_NEAR(result.presentDailyCost, 465.3698630, 1e-7);
    EXPECT_NEAR(result.driveDailyCost, 214.8219178, 1e-7);
    EXPECT_NEAR(result.dailySaving, 250.5479452, 1e-7);
    EXPECT_NEAR(result.yearlySaving, 91450, kTolerance);
    EXPECT_NEAR(result.yearlyDemandSaving, 6300, kTolerance);
    ASSERT_TRUE(result.paybackDays && result.paybackYears);
    EXPECT_NEAR(*result.paybackDays, 199.5626025, 1e-7);
    EXPECT_NEAR(*result.paybackYears, 0.5467469, 1e-7);
}

TEST(TariffTest, inverterAtFullFlowInThePeakWindowRaisesTheDemandCost)
{
    // A 50 kW pump at half flow by night and full flow from 8:00 to 20:00, every day of the
    // year, one price of 0.1 and a demand charge of 10 per kW-month on 8..20. The inverter draws
    // 103.2 % at full flow (its own losses), the throttle 100 %; at half flow 20 % against 70 %.
    //   Present: 12 h x 35 kW + 12 h x 50 kW = 1020 kWh a day, x 0.1 x 365 = 37230; peak 50 kW,
    //     demand 12 x 10 x 50 = 6000; yearly 43230.
    //   Inverter: 12 h x 10 kW + 12 h x 51.6 kW = 739.2 kWh a day, x 0.1 x 365 = 26980.8; peak
    //     51.6 kW, demand 12 x 10 x 51.6 = 6192; yearly 33172.8.
    //   The demand saving is 6000 - 6192 = -192, a penalty; the whole saving 10057.2.
    TariffInput input;
    input.dayTypes = {{.name = "Every day",
                       .daysPerYear = 365,
                       .flowSteps = dayProfile({{0, 8, 5}, {8, 20, 10}, {20, 24, 5}})}};
    input.tariff.demandCharge
        = DemandCharge {.chargePerKWMonth = 10, .hours = {.fromHour = 8, .toHour = 20}};
    input.flatRatePerKWh = 0.1;
    input.loadPower = 50;
    input.presentCurvePercent[5] = 70;
    input.presentCurvePercent[10] = 100;
    input.driveCurvePercent[5] = 20;
    input.driveCurvePercent[10] = 103.2;

    const TariffResult result = resultOf(calculateTariff(input));
    EXPECT_NEAR(result.present.energyCost, 37230, kTolerance);
    EXPECT_NEAR(result.drive.energyCost, 26980.8, kTolerance);
    EXPECT_NEAR(result.present.peakKW, 50, kTolerance);
    EXPECT_NEAR(result.drive.peakKW, 51.6, kTolerance);
    EXPECT_NEAR(result.present.demandCost, 6000, kTolerance);
    EXPECT_NEAR(result.drive.demandCost, 6192, kTolerance);
    EXPECT_NEAR(result.yearlyDemandSaving, -192, kTolerance);
    EXPECT_NEAR(result.yearlySaving, 10057.2, kTolerance);
}

TEST(TariffTest, onePriceForEveryHourCostsWhatTheFlatEnergyRateCosts)
{
    // The plain duty cycle priced at 0.1: 10 kW, 12 h at 50 % and 12 h at 100 %, present 70 % and
    // inverter 15 % at half flow, both 100 % at full flow, 365 days, inverter 2000.
    //   Inverter 12 x 10 + 12 x 1.5 = 138 kWh, 13.8 a day, 5037 a year; present 12 x 7 +
    //   12 x 10 = 204 kWh, 20.4 a day, 7446 a year. Saving 6.6 a day, 2409 a year; payback
    //   2000 / 6.6 = 303.03 days, 2000 / 2409 = 0.8302 years.
    // Whether the price comes from the flat rate, one period over the whole day or periods that
    // split it, the figures are the same.
    struct PriceCase
    {
        const char *what;
        std::vector<PricePeriod> periods;
        double flatRate;
    };
    const PriceCase cases[] = {
        {.what = "flat rate only", .periods = {}, .flatRate = 0.1},
        {.what = "one period all day",
         .periods = {{.hours = {.fromHour = 0, .toHour = 24}, .pricePerKWh = 0.1}},
         .flatRate = 7},
        {.what = "two periods across midnight",
         .periods = {{.hours = {.fromHour = 5, .toHour = 17}, .pricePerKWh = 0.1},
                     {.hours = {.fromHour = 17, .toHour = 5}, .pricePerKWh = 0.1}},
         .flatRate = 7},
        {.what = "one period, flat rate for the rest",
         .periods = {{.hours = {.fromHour = 3, .toHour = 4}, .pricePerKWh = 0.1}},
         .flatRate = 0.1},
    };
    for (const PriceCase &item : cases) {
        SCOPED_TRACE(item.what);
        TariffInput input;
        input.dayTypes = {{.name = "Day",
                           .daysPerYear = 365,
                           .flowSteps = dayProfile({{0, 12, 5}, {12, 24, 10}})}};
        input.tariff.pricePeriods = item.periods;
        input.flatRatePerKWh = item.flatRate;
        input.loadPower = 10;
        input.presentCurvePercent[5] = 70;
        input.presentCurvePercent[10] = 100;
        input.driveCurvePercent[5] = 15;
        input.driveCurvePercent[10] = 100;
        input.netInvestment = 2000;

        const TariffResult result = resultOf(calculateTariff(input));
        EXPECT_NEAR(result.driveDailyCost, 13.8, kTolerance);
        EXPECT_NEAR(result.presentDailyCost, 20.4, kTolerance);
        EXPECT_NEAR(result.drive.yearlyCost(), 5037, kTolerance);
        EXPECT_NEAR(result.present.yearlyCost(), 7446, kTolerance);
        EXPECT_NEAR(result.dailySaving, 6.6, kTolerance);
        EXPECT_NEAR(result.yearlySaving, 2409, kTolerance);
        EXPECT_EQ(result.present.demandCost, 0);
        ASSERT_TRUE(result.paybackDays && result.paybackYears);
        EXPECT_NEAR(*result.paybackDays, 303.0303, 1e-4);
        EXPECT_NEAR(*result.paybackYears, 0.8302, 1e-4);
    }
}

TEST(TariffTest, peakCountsOnlyTheDemandHoursOnDaysThatHappen)
{
    // 50 kW rated, present curve 70 % at half flow and 100 % at full flow. The plant runs at full
    // flow from 0:00 to 6:00 and at half flow (35 kW) after; a day type kept for shut-downs has
    // full flow all day but no days. The charge is 1 per kW-month, so demand = 12 x peak.
    TariffInput input;
    input.dayTypes = {
        {.name = "Run", .daysPerYear = 300, .flowSteps = dayProfile({{0, 6, 10}, {6, 24, 5}})},
        {.name = "Unused", .daysPerYear = 0, .flowSteps = dayProfile({{0, 24, 10}})},
    };
    input.flatRatePerKWh = 0.1;
    input.loadPower = 50;
    input.presentCurvePercent[5] = 70;
    input.presentCurvePercent[10] = 100;

    struct WindowCase
    {
        const char *what;
        HourSpan hours;
        double peakKW;
    };
    const WindowCase cases[] = {
        {.what = "6..22 leaves the full-flow hours out", .hours = {6, 22}, .peakKW = 35},
        {.what = "all day", .hours = {0, 24}, .peakKW = 50},
        {.what = "22..7 reaches back over midnight", .hours = {22, 7}, .peakKW = 50},
        {.what = "5..6 is the last full-flow hour", .hours = {5, 6}, .peakKW = 50},
        {.what = "6..7 is the first half-flow hour", .hours = {6, 7}, .peakKW = 35},
    };
    for (const WindowCase &item : cases) {
        SCOPED_TRACE(item.what);
        input.tariff.demandCharge = DemandCharge {.chargePerKWMonth = 1, .hours = item.hours};
        const TariffResult result = resultOf(calculateTariff(input));
        EXPECT_NEAR(result.present.peakKW, item.peakKW, kTolerance);
        EXPECT_NEAR(result.present.demandCost, 12 * item.peakKW, kTolerance);
    }
}

TEST(TariffTest, horsepowerIsConvertedWithTheSameFactorAsTheSavingsCalculation)
{
    // 10 hp at 100 % for one day: 10 x 0.7457 as a 32-bit float, 0.74570000171661376953125
    // (the nearest float to 0.7457), gives 7.4570000171661377 kW; 24 h of it at a price of 1.
    TariffInput input;
    input.dayTypes = {{.name = "Day", .daysPerYear = 1, .flowSteps = dayProfile({{0, 24, 10}})}};
    input.flatRatePerKWh = 1;
    input.loadPower = 10;
    input.powerUnits = PowerUnits::Horsepower;
    input.presentCurvePercent[10] = 100;
    input.driveCurvePercent[10] = 100;

    const TariffResult result = resultOf(calculateTariff(input));
    EXPECT_DOUBLE_EQ(result.present.peakKW, 7.4570000171661377);
    EXPECT_DOUBLE_EQ(result.present.energyCost, 24 * 7.4570000171661377);
    // Equal curves save nothing, so the payback never comes.
    EXPECT_EQ(result.yearlySaving, 0);
    EXPECT_FALSE(result.paybackDays);
    EXPECT_FALSE(result.paybackYears);
}

TEST(TariffTest, eachHourHasThePeriodThatCoversIt)
{
    // Off-peak 22:00 to 6:00 (period 0), peak 8:00 to 20:00 (period 1); the rest at the flat rate.
    Tariff tariff;
    tariff.pricePeriods
        = {{.hours = {22, 6}, .pricePerKWh = 0.1}, {.hours = {8, 20}, .pricePerKWh = 0.3}};
    const std::array<int, kHoursInDay> expected {0, 0, 0, 0, 0, 0, -1, -1, 1,  1,  1, 1,
                                                 1, 1, 1, 1, 1, 1, 1,  1,  -1, -1, 0, 0};
    EXPECT_EQ(periodIndexByHour(tariff), expected);
}

TEST(TariffTest, refusalsNameTheFirstProblem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    using Change = std::function<void(TariffInput &)>;
    const auto periods = [](std::vector<PricePeriod> list) {
        return [list](TariffInput &input) { input.tariff.pricePeriods = list; };
    };
    const auto demand = [](DemandCharge charge) {
        return [charge](TariffInput &input) { input.tariff.demandCharge = charge; };
    };
    struct RefusalCase
    {
        const char *what;
        Change change;
        std::optional<TariffProblem> expected = std::nullopt; // none: accepted
    };
    const RefusalCase cases[] = {
        {.what = "the example", .change = [](TariffInput &) {}},
        {.what = "from hour 24",
         .change = periods({{.hours = {24, 6}, .pricePerKWh = 0.1}}),
         .expected = TariffProblem {TariffRefusal::PeriodHourOutOfRange, 0}},
        {.what = "from hour -1",
         .change
         = periods({{.hours = {0, 6}, .pricePerKWh = 0.1}, {.hours = {-1, 6}, .pricePerKWh = 0.1}}),
         .expected = TariffProblem {TariffRefusal::PeriodHourOutOfRange, 1}},
        {.what = "to hour 0",
         .change = periods({{.hours = {20, 0}, .pricePerKWh = 0.1}}),
         .expected = TariffProblem {TariffRefusal::PeriodHourOutOfRange, 0}},
        {.what = "to hour 25",
         .change = periods({{.hours = {20, 25}, .pricePerKWh = 0.1}}),
         .expected = TariffProblem {TariffRefusal::PeriodHourOutOfRange, 0}},
        {.what = "to hour 24 and from hour 23",
         .change = periods({{.hours = {23, 24}, .pricePerKWh = 0.1}})},
        {.what = "empty period",
         .change = periods({{.hours = {7, 7}, .pricePerKWh = 0.1}}),
         .expected = TariffProblem {TariffRefusal::EmptyPeriod, 0}},
        {.what = "overlap by two hours",
         .change = periods(
             {{.hours = {8, 20}, .pricePerKWh = 0.3}, {.hours = {18, 22}, .pricePerKWh = 0.2}}),
         .expected = TariffProblem {TariffRefusal::PeriodsOverlap, 1}},
        {.what = "overlap past midnight",
         .change = periods({{.hours = {22, 6}, .pricePerKWh = 0.1},
                            {.hours = {8, 20}, .pricePerKWh = 0.3},
                            {.hours = {5, 8}, .pricePerKWh = 0.2}}),
         .expected = TariffProblem {TariffRefusal::PeriodsOverlap, 2}},
        {.what = "periods that meet",
         .change = periods(
             {{.hours = {22, 6}, .pricePerKWh = 0.1}, {.hours = {6, 22}, .pricePerKWh = 0.3}})},
        {.what = "negative price",
         .change = periods({{.hours = {8, 20}, .pricePerKWh = -0.01}}),
         .expected = TariffProblem {TariffRefusal::InvalidPrice, 0}},
        {.what = "price not a number",
         .change = periods({{.hours = {8, 20}, .pricePerKWh = nan}}),
         .expected = TariffProblem {TariffRefusal::InvalidPrice, 0}},
        {.what = "free hours", .change = periods({{.hours = {8, 20}, .pricePerKWh = 0}})},
        {.what = "demand hours past 24",
         .change = demand({.chargePerKWMonth = 5, .hours = {8, 25}}),
         .expected = TariffProblem {TariffRefusal::DemandHourOutOfRange}},
        {.what = "empty demand window",
         .change = demand({.chargePerKWMonth = 5, .hours = {9, 9}}),
         .expected = TariffProblem {TariffRefusal::EmptyDemandWindow}},
        {.what = "negative demand charge",
         .change = demand({.chargePerKWMonth = -5, .hours = {}}),
         .expected = TariffProblem {TariffRefusal::InvalidDemandCharge}},
        {.what = "infinite demand charge",
         .change = demand({.chargePerKWMonth = infinity, .hours = {}}),
         .expected = TariffProblem {TariffRefusal::InvalidDemandCharge}},
        {.what = "flat rate not a number",
         .change = [nan](TariffInput &input) { input.flatRatePerKWh = nan; },
         .expected = TariffProblem {TariffRefusal::InvalidFlatRate}},
        {.what = "negative load power",
         .change = [](TariffInput &input) { input.loadPower = -5; },
         .expected = TariffProblem {TariffRefusal::InvalidLoadPower}},
        {.what = "present curve not a number at 30 %",
         .change = [nan](TariffInput &input) { input.presentCurvePercent[3] = nan; },
         .expected = TariffProblem {TariffRefusal::InvalidPresentCurveValue, 3}},
        {.what = "inverter curve infinite at 100 %",
         .change = [infinity](TariffInput &input) { input.driveCurvePercent[10] = infinity; },
         .expected = TariffProblem {TariffRefusal::InvalidDriveCurveValue, 10}},
    };
    for (const RefusalCase &item : cases) {
        SCOPED_TRACE(item.what);
        TariffInput input = handWorkedInput();
        item.change(input);
        const TariffOutcome outcome = calculateTariff(input);
        EXPECT_EQ(problemOf(outcome), item.expected);
        EXPECT_EQ(std::holds_alternative<TariffResult>(outcome), !item.expected);
    }
}

TEST(TariffTest, dayTypesAreCheckedBeforeTheTariff)
{
    TariffInput input = handWorkedInput();
    input.dayTypes[1].daysPerYear = 106; // 366 in all
    input.tariff.pricePeriods[0].pricePerKWh = -1;
    const TariffOutcome outcome = calculateTariff(input);
    const auto *problem = std::get_if<DayTypeProblem>(&outcome);
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->reason, DayTypeRefusal::TooManyDaysInTotal);
}

} // namespace
} // namespace zorvane
