// Time of the day-and-tariff model: making day types from a year of one-minute flow samples
// (525,600 of them, as a logger's year-long export gives), reported per year and per sample; and
// pricing one project under a tariff (two day types, two price periods, a demand charge).

#include "model/logged_days.h"
#include "model/tariff.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace zorvane;

constexpr qint64 kMinutesPerYear = 365 * 24 * 60;
constexpr qint64 kMsPerMinute = 60 * 1000;

void loggedDaysFromYearOfMinutes(benchmark::State &state)
{
    // 2025 from 1 January, 00:00 UTC; the flow wanders between 5 % and 95 %.
    const qint64 startMs = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    for (auto _ : state) {
        LoggedDaysAccumulator accumulator;
        for (qint64 minute = 0; minute < kMinutesPerYear; ++minute) {
            const double flow = 0.5 + 0.45 * std::sin(double(minute) / 500);
            accumulator.add(
                {QDateTime::fromMSecsSinceEpoch(startMs + minute * kMsPerMinute, Qt::UTC), flow});
        }
        auto outcome = accumulator.finish();
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * kMinutesPerYear);
}

void tariffPerProject(benchmark::State &state)
{
    TariffInput input;
    std::array<int, kHoursInDay> weekday {};
    std::array<int, kHoursInDay> weekend {};
    for (int hour = 0; hour < kHoursInDay; ++hour) {
        weekday[static_cast<std::size_t>(hour)] = hour >= 6 && hour < 18 ? 8 : 4;
        weekend[static_cast<std::size_t>(hour)] = 4;
    }
    input.dayTypes = {{.name = "Weekdays", .daysPerYear = 261, .flowSteps = weekday},
                      {.name = "Weekends", .daysPerYear = 104, .flowSteps = weekend}};
    input.tariff.pricePeriods
        = {{.hours = {8, 20}, .pricePerKWh = 0.3}, {.hours = {22, 6}, .pricePerKWh = 0.1}};
    input.tariff.demandCharge = DemandCharge {.chargePerKWMonth = 15, .hours = {8, 20}};
    input.flatRatePerKWh = 0.2;
    input.loadPower = 100;
    // Fan - Outlet Damper and Fan - Inverter of the curve table.
    input.presentCurvePercent = {63, 66, 69, 72, 76, 79, 83, 87, 91, 95, 100};
    input.driveCurvePercent = {0.5, 0.8, 1.8, 3.9, 7.9, 14.2, 23.5, 36.5, 53.6, 75.7, 103.2};
    input.netInvestment = 20000;
    if (!std::holds_alternative<TariffResult>(calculateTariff(input))) {
        state.SkipWithError("the tariff was refused");
        return;
    }
    for (auto _ : state) {
        TariffOutcome outcome = calculateTariff(input);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(loggedDaysFromYearOfMinutes)->Unit(benchmark::kMillisecond);
BENCHMARK(tariffPerProject)->Unit(benchmark::kNanosecond);
