// Time of one savings calculation: checks, the eleven-level curve walk and the eight result texts
// for one project; and of the whole analysis of the same project (energy, carbon, the lifetime
// economics, all seven methods and the twelve recalculations of the sensitivity); and of the
// analysis's own figures alone, as zorvane-calc's CSV table makes them. The project is the worked
// example (0.1 per kWh, 10 kW, 365 days, 12 h at 50 % and 12 h at 100 % flow) on the database's
// Fan - Outlet Damper and Fan - Inverter curves. Reported as time per iteration, which is time
// per project; the CPU column is the one to compare (targets: 2 us for the calculation, 15 us
// for the whole analysis).

#include "model/savings_analysis.h"
#include "model/savings_calculation.h"

#include "support/database_curves.h"
#include "support/example_projects.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zorvane;

SavingsInput workedExampleProject()
{
    // Flow_Data_Table, rows 0 % .. 100 % flow.
    const char *const fanInverter[kFlowLevels]
        = {"0.5", "0.8", "1.8", "3.9", "7.9", "14.2", "23.5", "36.5", "53.6", "75.7", "103.2"};
    const char *const outletDamper[kFlowLevels]
        = {"63", "66", "69", "72", "76", "79", "83", "87", "91", "95", "100"};
    SavingsInput input;
    input.project = test::workedExampleProject();
    input.captions = {
        QStringLiteral("Energy Rate (Cost)"),          QStringLiteral("Rated Load Power"),
        QStringLiteral("Present Flow Control Method"), QStringLiteral("Operation (Days per Year)"),
        QStringLiteral("Cost of Tarvo Inverter"),      QStringLiteral("Total Hours: ")};
    for (int level = 0; level < kFlowLevels; ++level)
        input.curveRows.push_back(
            {QString::fromLatin1(fanInverter[level]), QString::fromLatin1(outletDamper[level])});
    input.inverterTraceName = QStringLiteral("Tarvo Inverter");
    input.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return input;
}

void savingsCalculationPerProject(benchmark::State &state)
{
    const SavingsInput input = workedExampleProject();
    if (!calculateSavings(input).result()) {
        state.SkipWithError("the project was refused");
        return;
    }
    for (auto _ : state) {
        SavingsOutcome outcome = calculateSavings(input);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}

void analysisPerProject(benchmark::State &state, bool ownFiguresOnly)
{
    AnalysisInput input;
    input.savings = workedExampleProject();
    input.methodCurves = test::allDatabaseCurveRows();
    input.ownFiguresOnly = ownFiguresOnly;
    if (!analyseSavings(input)) {
        state.SkipWithError("the project was not analysed");
        return;
    }
    for (auto _ : state) {
        std::optional<AnalysisResult> result = analyseSavings(input);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(savingsCalculationPerProject)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(analysisPerProject, whole, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analysisPerProject, ownFiguresOnly, true)->Unit(benchmark::kMicrosecond);
