// The analysis as plain logic: energy, carbon, lifetime economics, every method compared and the
// sensitivity of the NPV.
//
// Expected figures of the two projects come from the independent script
// tests/model/analysis_expected_values.py (the savings arithmetic redone in Python, the
// economics from their definitions, the rate of return by the secant method); the small cases of
// the economics alone are worked out by hand where noted.

#include "model/savings_analysis.h"

#include "model/number_text.h"
#include "support/database_curves.h"
#include "support/example_projects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <random>

using namespace zorvane;

namespace {

const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

// Relative closeness: the script and the code sum in the same order but need not agree to the
// last bit (pow against repeated products).
void expectClose(const AnalysisFigure &figure, double expected, const char *what)
{
    ASSERT_TRUE(figure.isNumber()) << what;
    EXPECT_NEAR(figure.value, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

AnalysisInput inputFor(const ProjectRecord &project, const AnalysisSettings &settings)
{
    AnalysisInput input;
    input.savings.project = project;
    input.savings.curveRows = test::databaseCurveRows(project.flowControlIndex);
    input.savings.locale = kUsEnglish;
    input.methodCurves = test::allDatabaseCurveRows();
    input.settings = settings;
    return input;
}

struct MethodExpectation
{
    double yearlySaving;
    double paybackYears;
    double npv;
};

struct SensitivityExpectation
{
    double npvLow;
    double npvHigh;
};

struct ProjectCase
{
    const char *name;
    ProjectRecord project;
    AnalysisSettings settings;
    double presentDailyKWh, driveDailyKWh, presentYearlyKWh, driveYearlyKWh, savedYearlyKWh,
        savedPercent, co2Tonnes;
    double yearlySaving, netInvestment, npv, irrPercent, discountedPayback, payback, lifetimeNet;
    MethodExpectation methods[kPresentMethodCount];
    std::map<SensitivityFactor, SensitivityExpectation> sensitivity;
    SensitivityFactor order[kSensitivityFactorCount]; // largest swing first, as the script sorts
};

ProjectRecord pumpStationInHorsepower()
{
    ProjectRecord p = test::pumpStationProject();
    p.powerUnits = QStringLiteral("Hp");
    p.energyRate = QStringLiteral("0.12");
    p.operation = QStringLiteral("300");
    p.flowControlIndex = 6;
    p.flowControlText = QStringLiteral("Pump - Throttling");
    return p;
}

using enum SensitivityFactor;

// Printed by analysis_expected_values.py.
const ProjectCase kProjects[] = {
    {.name = "worked example on the database's outlet damper curves",
     .project = test::workedExampleProject(),
     .settings = AnalysisSettings {},
     .presentDailyKWh = 214.8000030517578,
     .driveDailyKWh = 140.88,
     .presentYearlyKWh = 78402.0011138916,
     .driveYearlyKWh = 51421.2,
     .savedYearlyKWh = 26980.801113891604,
     .savedPercent = 34.41340875304652,
     .co2Tonnes = 10.792320445556642,
     .yearlySaving = 2698.08011138917,
     .netInvestment = 2000.0,
     .npv = 29712.72256674102,
     .irrPercent = 136.9035685976895,
     .discountedPayback = 0.7783312256502146,
     .payback = 0.7412678339525853,
     .lifetimeNet = 44659.02423957773,
     .methods
     = {{.yearlySaving = 464.28022277833, .paybackYears = 4.31, .npv = 3457.061795920178},
        {.yearlySaving = 858.47977722167, .paybackYears = 2.33, .npv = 8090.408690708286},
        {.yearlySaving = 1646.88, .paybackYears = 1.21, .npv = 17357.115572755967},
        {.yearlySaving = 2698.08011138917, .paybackYears = 0.74, .npv = 29712.72256674102},
        {.yearlySaving = 1064.34, .paybackYears = 1.88, .npv = 10510.050755797074},
        {.yearlySaving = 2071.74022277833, .paybackYears = 0.97, .npv = 22350.842155498474},
        {.yearlySaving = 3254.34, .paybackYears = 0.61, .npv = 36250.89593233426}},
     .sensitivity = {{ServiceLife, {.npvLow = 20631.781033060346, .npvHigh = 37568.42895387955}},
                     {DutyCycle, {.npvLow = 42994.99605933981, .npvHigh = 26984.194287275164}},
                     {YearlySaving, {.npvLow = 23370.178053392818, .npvHigh = 36055.26708008922}},
                     {DiscountRate, {.npvLow = 34731.211361964415, .npvHigh = 25638.88324038647}},
                     {Escalation, {.npvLow = 26005.148915835773, .npvHigh = 34077.48104818939}},
                     {NetInvestment, {.npvLow = 30112.72256674102, .npvHigh = 29312.72256674102}}},
     .order = {ServiceLife, DutyCycle, YearlySaving, DiscountRate, Escalation, NetInvestment}},
    {.name = "pump station in hp with a rebate and its own settings",
     .project = pumpStationInHorsepower(),
     .settings = AnalysisSettings {.gridFactorKgPerKWh = 0.5,
                                   .serviceLifeYears = 10,
                                   .discountRatePercent = 8.0,
                                   .escalationPercent = 3.0},
     .presentDailyKWh = 797.3024291992188,
     .driveDailyKWh = 387.82365689277646,
     .presentYearlyKWh = 239190.72875976562,
     .driveYearlyKWh = 116347.09706783293,
     .savedYearlyKWh = 122843.6316919327,
     .savedPercent = 51.358023920447316,
     .co2Tonnes = 61.42181584596635,
     .yearlySaving = 14741.2358030319,
     .netInvestment = 4000.0,
     .npv = 107298.30108564481,
     .irrPercent = 371.5308039281518,
     .discountedPayback = 0.29305548447379737,
     .payback = 0.2713476708090716,
     .lifetimeNet = 164991.748147889,
     .methods
     = {{.yearlySaving = 4890.1211218357, .paybackYears = 0.82, .npv = 32921.06823577165},
        {.yearlySaving = 7990.7430700779, .paybackYears = 0.5, .npv = 56331.178470711515},
        {.yearlySaving = 12243.0211462498, .paybackYears = 0.33, .npv = 88436.44643775174},
        {.yearlySaving = 18798.6202673437, .paybackYears = 0.21, .npv = 137932.09622759037},
        {.yearlySaving = 9071.5302366256, .paybackYears = 0.44, .npv = 64491.266069824895},
        {.yearlySaving = 14741.2358030319, .paybackYears = 0.27, .npv = 107298.30108564481},
        {.yearlySaving = 21474.0114377975, .paybackYears = 0.19, .npv = 158131.6572406365}},
     .sensitivity
     = {{ServiceLife, {.npvLow = 58213.18757456062, .npvHigh = 146025.59448318192}},
        {YearlySaving, {.npvLow = 85038.64086851584, .npvHigh = 129557.9613027738}},
        {DutyCycle, {.npvLow = 121812.58048837363, .npvHigh = 84155.7608218863}},
        {DiscountRate, {.npvLow = 118629.44800395529, .npvHigh = 97474.88896075814}},
        {Escalation, {.npvLow = 98840.38360068777, .npvHigh = 116635.69730475773}},
        {NetInvestment, {.npvLow = 108098.30108564481, .npvHigh = 106498.30108564481}}},
     .order = {ServiceLife, YearlySaving, DutyCycle, DiscountRate, Escalation, NetInvestment}},
};

void PrintTo(const ProjectCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProjectAnalysis : public ::testing::TestWithParam<ProjectCase>
{
};

TEST_P(ProjectAnalysis, agreesWithTheIndependentComputation)
{
    const ProjectCase &c = GetParam();
    const std::optional<AnalysisResult> result = analyseSavings(inputFor(c.project, c.settings));
    ASSERT_TRUE(result);

    const EnergyAnalysis &energy = result->energy;
    expectClose(energy.presentDailyKWh, c.presentDailyKWh, "present daily");
    expectClose(energy.driveDailyKWh, c.driveDailyKWh, "drive daily");
    expectClose(energy.presentYearlyKWh, c.presentYearlyKWh, "present yearly");
    expectClose(energy.driveYearlyKWh, c.driveYearlyKWh, "drive yearly");
    expectClose(energy.savedYearlyKWh, c.savedYearlyKWh, "saved yearly");
    expectClose(energy.savedPercent, c.savedPercent, "saved share");
    expectClose(result->co2SavedTonnesPerYear, c.co2Tonnes, "CO2");

    const LifetimeAnalysis &lifetime = result->lifetime;
    expectClose(lifetime.yearlySaving, c.yearlySaving, "S1");
    expectClose(lifetime.netInvestment, c.netInvestment, "I");
    expectClose(lifetime.npv, c.npv, "NPV");
    ASSERT_TRUE(lifetime.irrPercent.isNumber());
    EXPECT_NEAR(lifetime.irrPercent.value, c.irrPercent, 1e-6);
    expectClose(lifetime.discountedPaybackYears, c.discountedPayback, "discounted payback");
    expectClose(lifetime.paybackYears, c.payback, "payback");
    expectClose(lifetime.lifetimeNetSaving, c.lifetimeNet, "lifetime net");
    ASSERT_EQ(lifetime.cashFlow.size(), static_cast<std::size_t>(c.settings.serviceLifeYears) + 1);
    EXPECT_DOUBLE_EQ(lifetime.cashFlow.front().cumulative, -c.netInvestment);
    EXPECT_NEAR(lifetime.cashFlow.back().cumulativeDiscounted, c.npv, 1e-6);

    ASSERT_EQ(result->methods.size(), static_cast<std::size_t>(kPresentMethodCount));
    for (int i = 0; i < kPresentMethodCount; ++i) {
        const MethodAnalysis &method = result->methods[static_cast<std::size_t>(i)];
        const MethodExpectation &expected = c.methods[i];
        SCOPED_TRACE(method.column.toStdString());
        EXPECT_EQ(method.listIndex, i + 1);
        EXPECT_EQ(method.column, flowControlColumns().at(i));
        EXPECT_EQ(method.fan, i < 4);
        EXPECT_EQ(method.projectMethod, i + 1 == c.project.flowControlIndex);
        expectClose(method.yearlySaving, expected.yearlySaving, "method saving");
        expectClose(method.paybackYears, expected.paybackYears, "method payback");
        expectClose(method.npv, expected.npv, "method NPV");
    }

    ASSERT_EQ(result->sensitivity.size(), static_cast<std::size_t>(kSensitivityFactorCount));
    for (std::size_t i = 0; i < result->sensitivity.size(); ++i) {
        const SensitivityAnalysis &row = result->sensitivity[i];
        SCOPED_TRACE(sensitivityFactorKey(row.factor).toStdString());
        EXPECT_EQ(row.factor, c.order[i]) << "largest swing first";
        const SensitivityExpectation &expected = c.sensitivity.at(row.factor);
        expectClose(row.npvLow, expected.npvLow, "low");
        expectClose(row.npvHigh, expected.npvHigh, "high");
        expectClose(row.swing, std::fabs(expected.npvHigh - expected.npvLow), "swing");
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, ProjectAnalysis, ::testing::ValuesIn(kProjects),
                         [](const auto &info) { return std::to_string(info.index); });

TEST(ProjectAnalysisTest, ownMethodAgreesWithTheResultsScreen)
{
    const AnalysisInput input = inputFor(test::pumpStationProject(), AnalysisSettings {});
    const std::optional<AnalysisResult> result = analyseSavings(input);
    const SavingsOutcome shown = calculateSavings(input.savings);
    ASSERT_TRUE(result && shown.result());
    const MethodAnalysis &own = result->methods[3];
    ASSERT_TRUE(own.projectMethod);
    EXPECT_EQ(analysisMoneyText(result->lifetime.yearlySaving, QStringLiteral("$"), kUsEnglish),
              shown.result()->lblYearlySavingValue);
    ASSERT_TRUE(own.paybackYears.isNumber());
    EXPECT_EQ(own.paybackYears.value, leadingNumber(shown.result()->lblPaybackYearsValue));
    EXPECT_EQ(own.yearlySaving, result->lifetime.yearlySaving);
    EXPECT_EQ(own.npv, result->lifetime.npv);
}

TEST(ProjectAnalysisTest, shortCurveTablesGiveNoAnalysisOrAnErrorForThatMethod)
{
    AnalysisInput input = inputFor(test::workedExampleProject(), AnalysisSettings {});
    input.methodCurves[0].resize(kFlowLevels - 1);
    const std::optional<AnalysisResult> result = analyseSavings(input);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->methods[0].yearlySaving.state, FigureState::Error);
    EXPECT_EQ(result->methods[0].npv.state, FigureState::Error);
    EXPECT_TRUE(result->methods[1].npv.isNumber());

    input.savings.curveRows.resize(kFlowLevels - 1);
    EXPECT_FALSE(analyseSavings(input));
}

TEST(ProjectAnalysisTest, zeroPresentEnergyHasNoShareAndALossIsNoPayback)
{
    // 24 h at 0 % flow on the cyclic valve: it draws 0 %, the pump inverter 0.5 %, so the
    // inverter loses 10 kW * 0.005 * 24 h = 1.2 kWh a day; at 0.1 per kWh that is -0.12 a day
    // and -43.8 a year.
    ProjectRecord project = test::workedExampleProject();
    project.flowControlIndex = 5;
    project.hourEntries.fill(QStringLiteral("0"));
    project.hourEntries[0] = QStringLiteral("24");
    const std::optional<AnalysisResult> result
        = analyseSavings(inputFor(project, AnalysisSettings {}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->energy.savedPercent.state, FigureState::NotApplicable);
    expectClose(result->energy.savedYearlyKWh, -1.2 * 365, "saved");
    expectClose(result->lifetime.yearlySaving, -43.8, "S1");
    EXPECT_EQ(result->lifetime.irrPercent.state, FigureState::NotApplicable);
    EXPECT_EQ(result->lifetime.discountedPaybackYears.state, FigureState::NotApplicable);
    EXPECT_EQ(result->methods[4].paybackYears.state, FigureState::NotApplicable);
}

TEST(ProjectAnalysisTest, anOverflowedSavingIsAnErrorThroughout)
{
    ProjectRecord project = test::workedExampleProject();
    project.energyRate = QStringLiteral("1e306");
    const std::optional<AnalysisResult> result
        = analyseSavings(inputFor(project, AnalysisSettings {}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lifetime.yearlySaving.state, FigureState::Error);
    EXPECT_EQ(result->lifetime.npv.state, FigureState::Error);
    EXPECT_EQ(result->lifetime.irrPercent.state, FigureState::Error);
    EXPECT_TRUE(result->lifetime.cashFlow.empty());
    EXPECT_TRUE(result->energy.savedYearlyKWh.isNumber()) << "the energy does not overflow";
    for (const SensitivityAnalysis &row : result->sensitivity)
        EXPECT_EQ(row.swing.state, FigureState::Error);
}

TEST(ProjectAnalysisTest, aSavingTheResultsScreenShowsAsErrIsAnErrorHere)
{
    // 250 kW for 24 h at 50 % flow on the outlet damper (79 %) against the fan inverter (14.2 %)
    // at 10 a kWh: 250 * 0.648 * 24 * 10 = 38,880 a day. 365 days make 14,191,200.00, whose
    // "$ 14,191,200.00" is 15 characters: "ERR" on the results screen; 200 days make
    // 7,776,000.00, which fits.
    ProjectRecord project = test::workedExampleProject();
    project.energyRate = QStringLiteral("10");
    project.loadPower = QStringLiteral("250");
    project.hourEntries.fill(QStringLiteral("0"));
    project.hourEntries[5] = QStringLiteral("24");
    project.currencyUnits = QStringLiteral("$");
    for (const auto &[days, shown] : {std::pair {"365", false}, std::pair {"200", true}}) {
        SCOPED_TRACE(days);
        project.operation = QString::fromLatin1(days);
        const AnalysisInput input = inputFor(project, AnalysisSettings {0.4, 50, 5, 50});
        const SavingsOutcome onScreen = calculateSavings(input.savings);
        ASSERT_TRUE(onScreen.result());
        EXPECT_EQ(onScreen.result()->lblYearlySavingValue == QLatin1String("ERR"), !shown);
        const std::optional<AnalysisResult> result = analyseSavings(input);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->lifetime.yearlySaving.isNumber(), shown);
        EXPECT_EQ(result->lifetime.npv.isNumber(), shown);
        EXPECT_EQ(result->lifetime.cashFlow.empty(), !shown);
        EXPECT_EQ(result->methods[3].yearlySaving.isNumber(), shown);
        EXPECT_EQ(result->methods[3].npv.isNumber(), shown);
        EXPECT_EQ(result->methods[3].paybackYears.isNumber(), shown);
        if (shown)
            expectClose(result->lifetime.yearlySaving, 7776000.0, "S1");
        EXPECT_TRUE(result->energy.savedYearlyKWh.isNumber()) << "the energy fits";
    }
}

TEST(ProjectAnalysisTest, hugeEntriesGiveErrorsNotHundredDigitNumbers)
{
    // A project file can carry any number; 10^200 kW makes every energy and sum of money far too
    // long for the screen.
    ProjectRecord project = test::workedExampleProject();
    project.loadPower = QStringLiteral("1e200");
    const std::optional<AnalysisResult> result
        = analyseSavings(inputFor(project, AnalysisSettings {}));
    ASSERT_TRUE(result);
    for (const AnalysisFigure *figure :
         {&result->energy.presentDailyKWh, &result->energy.driveYearlyKWh,
          &result->energy.savedYearlyKWh, &result->co2SavedTonnesPerYear,
          &result->lifetime.yearlySaving, &result->lifetime.npv, &result->lifetime.irrPercent})
        EXPECT_EQ(figure->state, FigureState::Error);
    for (const MethodAnalysis &method : result->methods)
        EXPECT_EQ(method.npv.state, FigureState::Error);
    for (const SensitivityAnalysis &row : result->sensitivity)
        EXPECT_EQ(row.swing.state, FigureState::Error);

    // An inverter cost of 10^200 is no number the results screen would show either.
    project = test::workedExampleProject();
    project.inverterCost = QStringLiteral("1e200");
    const std::optional<AnalysisResult> costly
        = analyseSavings(inputFor(project, AnalysisSettings {}));
    ASSERT_TRUE(costly);
    EXPECT_EQ(costly->lifetime.netInvestment.state, FigureState::Error);
    EXPECT_EQ(costly->lifetime.npv.state, FigureState::Error);
    EXPECT_TRUE(costly->lifetime.yearlySaving.isNumber());
}

struct VariedCase
{
    const char *name;
    AnalysisSettings settings;
    SensitivityFactor factor;
    double low;
    double high;
};

// Rates move 2 points and the life 5 years, held inside the settings' limits (rate 0..50 %,
// escalation -20..50 %, life 1..50 years); the saving and the investment by 20 %.
const VariedCase kVariedCases[] = {
    {.name = "rate",
     .settings = {.discountRatePercent = 5.0},
     .factor = DiscountRate,
     .low = 3.0,
     .high = 7.0},
    {.name = "rate 0",
     .settings = {.discountRatePercent = 0.0},
     .factor = DiscountRate,
     .low = 0.0,
     .high = 2.0},
    {.name = "rate 49",
     .settings = {.discountRatePercent = 49.0},
     .factor = DiscountRate,
     .low = 47.0,
     .high = 50.0},
    {.name = "escalation -19",
     .settings = {.escalationPercent = -19.0},
     .factor = Escalation,
     .low = -20.0,
     .high = -17.0},
    {.name = "escalation 50",
     .settings = {.escalationPercent = 50.0},
     .factor = Escalation,
     .low = 48.0,
     .high = 50.0},
    {.name = "life 15",
     .settings = {.serviceLifeYears = 15},
     .factor = ServiceLife,
     .low = 10.0,
     .high = 20.0},
    {.name = "life 3",
     .settings = {.serviceLifeYears = 3},
     .factor = ServiceLife,
     .low = 1.0,
     .high = 8.0},
    {.name = "life 48",
     .settings = {.serviceLifeYears = 48},
     .factor = ServiceLife,
     .low = 43.0,
     .high = 50.0},
    {.name = "saving", .settings = {}, .factor = YearlySaving, .low = 0.8, .high = 1.2},
    {.name = "investment", .settings = {}, .factor = NetInvestment, .low = 0.8, .high = 1.2},
    {.name = "duty cycle", .settings = {}, .factor = DutyCycle, .low = -1.0, .high = 1.0},
};

TEST(SensitivityTest, eachFactorSaysWhatItWasSetTo)
{
    for (const VariedCase &c : kVariedCases) {
        SCOPED_TRACE(c.name);
        const std::optional<AnalysisResult> result
            = analyseSavings(inputFor(test::workedExampleProject(), c.settings));
        ASSERT_TRUE(result);
        const auto row = std::find_if(result->sensitivity.begin(), result->sensitivity.end(),
                                      [&c](const auto &r) { return r.factor == c.factor; });
        ASSERT_NE(row, result->sensitivity.end());
        EXPECT_EQ(row->variedLow, c.low);
        EXPECT_EQ(row->variedHigh, c.high);
        ASSERT_TRUE(row->npvLow.isNumber() && row->npvHigh.isNumber());
        // The NPV with the factor set by hand agrees with the bar's.
        if (c.factor == DiscountRate || c.factor == Escalation || c.factor == ServiceLife) {
            AnalysisSettings changed = c.settings;
            const auto npvAt = [&](double value) {
                if (c.factor == DiscountRate)
                    changed.discountRatePercent = value;
                else if (c.factor == Escalation)
                    changed.escalationPercent = value;
                else
                    changed.serviceLifeYears = static_cast<int>(value);
                return lifetimeEconomics(result->lifetime.yearlySaving.value,
                                         result->lifetime.netInvestment.value, changed)
                    .npv;
            };
            EXPECT_EQ(row->npvLow, npvAt(c.low));
            EXPECT_EQ(row->npvHigh, npvAt(c.high));
        }
    }
}

TEST(SensitivityTest, theDutyCycleKeepsItsHoursAtTheEnds)
{
    // All hours at 100 % flow cannot move up, all at 0 % cannot move down: that side's NPV is the
    // project's own.
    for (const auto &[level, side] : {std::pair {10, 1}, std::pair {0, -1}}) {
        ProjectRecord project = test::workedExampleProject();
        project.hourEntries.fill(QStringLiteral("0"));
        project.hourEntries[static_cast<std::size_t>(level)] = QStringLiteral("24");
        const std::optional<AnalysisResult> result
            = analyseSavings(inputFor(project, AnalysisSettings {}));
        ASSERT_TRUE(result);
        const auto row = std::find_if(result->sensitivity.begin(), result->sensitivity.end(),
                                      [](const auto &r) { return r.factor == DutyCycle; });
        ASSERT_NE(row, result->sensitivity.end());
        EXPECT_EQ(side > 0 ? row->npvHigh : row->npvLow, result->lifetime.npv) << level;
        EXPECT_NE(side > 0 ? row->npvLow : row->npvHigh, result->lifetime.npv) << level;
    }
}

// The economics alone, on cases small enough to check on paper.
struct LifetimeCase
{
    const char *name;
    std::optional<double> yearlySaving;
    double netInvestment;
    AnalysisSettings settings;
    AnalysisFigure npv;
    AnalysisFigure irrPercent;
    AnalysisFigure discountedPayback;
    AnalysisFigure lifetimeNet;
};

const AnalysisFigure kNa = AnalysisFigure::notApplicable();
const AnalysisFigure kErr = AnalysisFigure::error();
AnalysisFigure n(double value)
{
    return AnalysisFigure::of(value);
}
AnalysisSettings life(int years, double discountPercent, double escalationPercent)
{
    return {.gridFactorKgPerKWh = 0.4,
            .serviceLifeYears = years,
            .discountRatePercent = discountPercent,
            .escalationPercent = escalationPercent};
}

const LifetimeCase kLifetimeCases[] = {
    // 3 x 500 against 1000, no discounting: NPV 500; paid back at the end of year 2 exactly; the
    // rate of return 23.375... % from the script's secant method.
    {.name = "annuity",
     .yearlySaving = 500.0,
     .netInvestment = 1000.0,
     .settings = life(3, 0, 0),
     .npv = n(500),
     .irrPercent = n(23.375192852825872),
     .discountedPayback = n(2),
     .lifetimeNet = n(500)},
    // Cumulative -600, -200, +200: paid back half-way through year 3.
    {.name = "interpolated",
     .yearlySaving = 400.0,
     .netInvestment = 1000.0,
     .settings = life(5, 0, 0),
     .npv = n(1000),
     .irrPercent = n(28.649290249767585),
     .discountedPayback = n(2.5),
     .lifetimeNet = n(1000)},
    // e = d = 10 %: every year is worth 100 / 1.1 today; 200 is reached at 2 + (200 - 181.82) /
    // 90.91 = 2.2 years; the plain sum is 100 + 110 + 121. Rates of return from the script.
    {.name = "escalation and discount cancel",
     .yearlySaving = 100.0,
     .netInvestment = 200.0,
     .settings = life(3, 10, 10),
     .npv = n(300 / 1.1 - 200),
     .irrPercent = n(28.995590313327007),
     .discountedPayback = n(2.2),
     .lifetimeNet = n(131)},
    {.name = "nothing to pay back",
     .yearlySaving = 100.0,
     .netInvestment = 0.0,
     .settings = life(2, 0, 0),
     .npv = n(200),
     .irrPercent = kNa,
     .discountedPayback = n(0),
     .lifetimeNet = n(200)},
    {.name = "rebate above the cost",
     .yearlySaving = 100.0,
     .netInvestment = -50.0,
     .settings = life(2, 0, 0),
     .npv = n(250),
     .irrPercent = kNa,
     .discountedPayback = n(0),
     .lifetimeNet = n(250)},
    {.name = "a loss",
     .yearlySaving = -100.0,
     .netInvestment = 1000.0,
     .settings = life(3, 0, 0),
     .npv = n(-1300),
     .irrPercent = kNa,
     .discountedPayback = kNa,
     .lifetimeNet = n(-1300)},
    // 15 years of 100 rising 2 % a year never reach 2000 at 5 %; it pays back at -1.69 %.
    {.name = "not within the life",
     .yearlySaving = 100.0,
     .netInvestment = 2000.0,
     .settings = life(15, 5, 2),
     .npv = n(-824.6189417106305),
     .irrPercent = n(-1.6907757567582906),
     .discountedPayback = kNa,
     .lifetimeNet = n(100 * (std::pow(1.02, 15) - 1) / 0.02 - 2000)},
    // One year: -100 + 5000 / (1 + r) = 0 gives r = 49, 4900 %; paid back after 100 / 5000 of it.
    {.name = "a rate of return above 1000 %",
     .yearlySaving = 5000.0,
     .netInvestment = 100.0,
     .settings = life(1, 0, 0),
     .npv = n(4900),
     .irrPercent = n(4900),
     .discountedPayback = n(0.02),
     .lifetimeNet = n(4900)},
    // Two years: with x = 1 / (1 + r), 5000 x^2 + 5000 x - 10 = 0, x = (-5000 + sqrt(5000^2 +
    // 4 * 5000 * 10)) / 10000, r = 1 / x - 1 = 499.998... (script: 49999.80079602 %).
    {.name = "far above 1000 % over two years",
     .yearlySaving = 5000.0,
     .netInvestment = 10.0,
     .settings = life(2, 0, 0),
     .npv = n(9990),
     .irrPercent = n(49999.80079602123),
     .discountedPayback = n(0.002),
     .lifetimeNet = n(9990)},
    // A rebate 1000 above the cost and a loss of 1000 a year: the cash flow starts above zero but
    // ends far below it; no payback beside the negative NPV (NPV and net from the script).
    {.name = "rebate above the cost and a loss",
     .yearlySaving = -1000.0,
     .netInvestment = -1000.0,
     .settings = life(15, 5, 2),
     .npv = n(-10753.810582893697),
     .irrPercent = kNa,
     .discountedPayback = kNa,
     .lifetimeNet = n(-16293.416916206479)},
    {.name = "overflowed saving",
     .yearlySaving = std::nullopt,
     .netInvestment = 1000.0,
     .settings = life(15, 5, 2),
     .npv = kErr,
     .irrPercent = kErr,
     .discountedPayback = kErr,
     .lifetimeNet = kErr},
    {.name = "sums beyond the double range",
     .yearlySaving = 1e307,
     .netInvestment = 1.0,
     .settings = life(15, 0, 100),
     .npv = kErr,
     .irrPercent = kErr,
     .discountedPayback = n(0.0),
     .lifetimeNet = kErr},
};

void PrintTo(const LifetimeCase &c, std::ostream *os)
{
    *os << c.name;
}

class LifetimeEconomics : public ::testing::TestWithParam<LifetimeCase>
{
};

void expectFigure(const AnalysisFigure &actual, const AnalysisFigure &expected, const char *what)
{
    ASSERT_EQ(actual.state, expected.state) << what;
    if (expected.isNumber()) {
        EXPECT_NEAR(actual.value, expected.value, 1e-7 * std::max(1.0, std::fabs(expected.value)))
            << what;
    }
}

TEST_P(LifetimeEconomics, followsTheDefinitions)
{
    const LifetimeCase &c = GetParam();
    const LifetimeAnalysis lifetime
        = lifetimeEconomics(c.yearlySaving, c.netInvestment, c.settings);
    expectFigure(lifetime.npv, c.npv, "NPV");
    expectFigure(lifetime.irrPercent, c.irrPercent, "IRR");
    expectFigure(lifetime.discountedPaybackYears, c.discountedPayback, "discounted payback");
    expectFigure(lifetime.lifetimeNetSaving, c.lifetimeNet, "lifetime net");
}

INSTANTIATE_TEST_SUITE_P(Cases, LifetimeEconomics, ::testing::ValuesIn(kLifetimeCases),
                         [](const auto &info) { return std::to_string(info.index); });

TEST(LifetimeEconomicsTest, paybackComesAfterTheLastYearBelowZero)
{
    // Escalation -300 %: savings 100, -200, 400 against 50. Cumulative -50, 50, -150, 250: the
    // first crossing (0.5 years) does not last; the flow stays above zero from 2 + 150 / 400.
    const LifetimeAnalysis lifetime = lifetimeEconomics(100.0, 50.0, life(3, 0, -300));
    expectFigure(lifetime.paybackYears, n(2.375), "payback");
    expectFigure(lifetime.discountedPaybackYears, n(2.375), "discounted payback");
}

TEST(LifetimeEconomicsTest, aPaybackIsShownExactlyWhenTheNpvIsNotNegative)
{
    for (const double saving : {-1000.0, -10.0, 0.0, 10.0, 150.0, 1000.0}) {
        for (const double investment : {-2000.0, -10.0, 0.0, 10.0, 1000.0, 20000.0}) {
            for (const AnalysisSettings &settings :
                 {life(1, 0, 0), life(15, 5, 2), life(50, 50, -20), life(10, 0, 50)}) {
                const LifetimeAnalysis lifetime = lifetimeEconomics(saving, investment, settings);
                SCOPED_TRACE(testing::Message() << "S1 " << saving << ", I " << investment << ", L "
                                                << settings.serviceLifeYears);
                ASSERT_TRUE(lifetime.npv.isNumber() && lifetime.lifetimeNetSaving.isNumber());
                EXPECT_EQ(lifetime.discountedPaybackYears.isNumber(), lifetime.npv.value >= 0.0);
                EXPECT_EQ(lifetime.paybackYears.isNumber(),
                          lifetime.lifetimeNetSaving.value >= 0.0);
            }
        }
    }
}

TEST(LifetimeEconomicsTest, findsVeryLargeRatesOfReturn)
{
    // 1,000,000 a year on 1: year 1 alone nearly gives 1 + r = 10^6; the script's regula falsi
    // finds 100,000,002 %.
    const LifetimeAnalysis lifetime = lifetimeEconomics(1e6, 1.0, life(15, 5, 2));
    ASSERT_TRUE(lifetime.irrPercent.isNumber());
    EXPECT_NEAR(lifetime.irrPercent.value, 100000002.0, 1e-3);
}

TEST(AnalysisTextTest, showsNumbersInTheUsersFormatAndTheReasonsOtherwise)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(analysisFigureText(n(26980.8011), 0, kUsEnglish), QStringLiteral("26,981"));
    EXPECT_EQ(analysisFigureText(n(34.4134), 1, german), QStringLiteral("34,4"));
    EXPECT_EQ(analysisMoneyText(n(29712.7225), QStringLiteral("€"), german),
              QStringLiteral("€ 29.712,72"));
    EXPECT_EQ(analysisMoneyText(n(-0.004), QStringLiteral("$"), kUsEnglish),
              QStringLiteral("$ 0.00"));
    EXPECT_EQ(analysisMoneyText(kNa, QStringLiteral("$"), kUsEnglish), QStringLiteral("N/A"));
    EXPECT_EQ(analysisFigureText(kErr, 2, kUsEnglish), QStringLiteral("ERR"));
}

// The entry checks of the four settings: the limits, both decimal separators, the reasons.
TEST(AnalysisSettingsTest, checksEntriesAgainstTheirLimits)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case
    {
        AnalysisSetting setting;
        const char *text;
        const QLocale &locale;
        std::variant<double, SettingRefusal> expected;
    };
    const Case cases[] = {
        {.setting = AnalysisSetting::GridFactor,
         .text = "0.4",
         .locale = kUsEnglish,
         .expected = 0.4},
        {.setting = AnalysisSetting::GridFactor, .text = "0,4", .locale = german, .expected = 0.4},
        {.setting = AnalysisSetting::GridFactor,
         .text = "0.4",
         .locale = german,
         .expected = 0.4}, // "." always works
        {.setting = AnalysisSetting::GridFactor,
         .text = " 2 ",
         .locale = kUsEnglish,
         .expected = 2.0},
        {.setting = AnalysisSetting::GridFactor,
         .text = "0,4",
         .locale = kUsEnglish,
         .expected = SettingRefusal::NotANumber},
        {.setting = AnalysisSetting::GridFactor,
         .text = "",
         .locale = kUsEnglish,
         .expected = SettingRefusal::NotANumber},
        {.setting = AnalysisSetting::GridFactor,
         .text = "0.4 kg",
         .locale = kUsEnglish,
         .expected = SettingRefusal::NotANumber},
        {.setting = AnalysisSetting::GridFactor,
         .text = "2.01",
         .locale = kUsEnglish,
         .expected = SettingRefusal::OutOfRange},
        {.setting = AnalysisSetting::GridFactor,
         .text = "-0.1",
         .locale = kUsEnglish,
         .expected = SettingRefusal::OutOfRange},
        {.setting = AnalysisSetting::ServiceLife,
         .text = "50",
         .locale = kUsEnglish,
         .expected = 50.0},
        {.setting = AnalysisSetting::ServiceLife,
         .text = "0",
         .locale = kUsEnglish,
         .expected = SettingRefusal::OutOfRange},
        {.setting = AnalysisSetting::ServiceLife,
         .text = "12.5",
         .locale = kUsEnglish,
         .expected = SettingRefusal::NotWhole},
        {.setting = AnalysisSetting::DiscountRate,
         .text = "0",
         .locale = kUsEnglish,
         .expected = 0.0},
        {.setting = AnalysisSetting::DiscountRate,
         .text = "50.5",
         .locale = kUsEnglish,
         .expected = SettingRefusal::OutOfRange},
        {.setting = AnalysisSetting::Escalation,
         .text = "-20",
         .locale = kUsEnglish,
         .expected = -20.0},
        {.setting = AnalysisSetting::Escalation,
         .text = "-20.5",
         .locale = kUsEnglish,
         .expected = SettingRefusal::OutOfRange},
        {.setting = AnalysisSetting::Escalation,
         .text = "1,000",
         .locale = kUsEnglish,
         .expected = SettingRefusal::NotANumber},
        {.setting = AnalysisSetting::Escalation,
         .text = "nan",
         .locale = kUsEnglish,
         .expected = SettingRefusal::NotANumber},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(checkAnalysisSetting(c.setting, QString::fromUtf8(c.text), c.locale), c.expected);
    }
}

TEST(AnalysisSettingsTest, storedTextsRoundTripAndUnusableOnesGiveTheDefaults)
{
    const AnalysisSettings chosen {.gridFactorKgPerKWh = 0.55,
                                   .serviceLifeYears = 20,
                                   .discountRatePercent = 7.5,
                                   .escalationPercent = -1.0};
    const auto texts = storedAnalysisSettings(chosen);
    EXPECT_EQ(
        texts,
        (std::array<QString, kAnalysisSettingCount> {QStringLiteral("0.55"), QStringLiteral("20"),
                                                     QStringLiteral("7.5"), QStringLiteral("-1")}));
    EXPECT_EQ(analysisSettingsFromStored(texts), chosen);
    // A database without these rows, or with texts out of their limits.
    EXPECT_EQ(analysisSettingsFromStored({}), AnalysisSettings {});
    const AnalysisSettings mixed = analysisSettingsFromStored(
        {QStringLiteral("9"), QStringLiteral("30"), QStringLiteral("x"), QStringLiteral("3")});
    EXPECT_EQ(mixed, (AnalysisSettings {0.4, 30, 5.0, 3.0}));
}

} // namespace

// The NPV and the IRR bisection written out as their definitions say, with pow() in every term
// and at every step: the analysis shares the pow() of a rate between its cases and tells most of
// the bisection's signs without pow(), and must land on the very same doubles.
namespace {

double plainPresentValue(double saving, double investment, const AnalysisSettings &settings,
                         double rate)
{
    double value = -investment;
    for (int year = 1; year <= settings.serviceLifeYears; ++year)
        value += saving * std::pow(1.0 + settings.escalationPercent / 100.0, year - 1)
            / std::pow(1.0 + rate, year);
    return value;
}

// -99 % .. 1000 %, to 1e-12, by halving; only for cases with a sign change inside that range and
// no zero at either end, where the search never needs to widen its range.
double plainIrrPercent(double saving, double investment, const AnalysisSettings &settings)
{
    double low = -0.99;
    double high = 10.0;
    const bool falls = plainPresentValue(saving, investment, settings, low) > 0.0;
    for (int step = 0; step < 200 && high - low > 1e-12; ++step) {
        const double middle = (low + high) / 2.0;
        if ((plainPresentValue(saving, investment, settings, middle) > 0.0) == falls)
            low = middle;
        else
            high = middle;
    }
    return (low + high) / 2.0 * 100.0;
}

} // namespace

TEST(LifetimeEconomicsTest, npvAndIrrAreTheDoublesOfThePlainDefinitions)
{
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> saving(1.0, 1e6);
    std::uniform_real_distribution<double> paybackYears(0.05, 40.0);
    std::uniform_int_distribution<int> years(1, 50);
    std::uniform_real_distribution<double> discount(0.0, 50.0);
    std::uniform_real_distribution<double> escalation(-20.0, 50.0);
    int withRate = 0;
    for (int i = 0; i < 2000; ++i) {
        const double s1 = saving(random);
        const double investment = s1 * paybackYears(random);
        const AnalysisSettings settings = life(years(random), discount(random), escalation(random));
        const LifetimeAnalysis lifetime = lifetimeEconomics(s1, investment, settings);
        ASSERT_TRUE(lifetime.npv.isNumber());
        ASSERT_EQ(
            lifetime.npv.value,
            plainPresentValue(s1, investment, settings, settings.discountRatePercent / 100.0));
        const double atLow = plainPresentValue(s1, investment, settings, -0.99);
        const double atHigh = plainPresentValue(s1, investment, settings, 10.0);
        if (atLow == 0.0 || atHigh == 0.0 || (atLow > 0.0) == (atHigh > 0.0)) {
            // No root inside -99 % .. 1000 %: a loss has no rate, and a saving that still leaves
            // money at 1000 % has its rate above it.
            if (atLow < 0.0) {
                EXPECT_FALSE(lifetime.irrPercent.isNumber());
            }
            if (atLow > 0.0 && atHigh > 0.0) {
                ASSERT_TRUE(lifetime.irrPercent.isNumber());
                EXPECT_GT(lifetime.irrPercent.value, 1000.0);
            }
            continue;
        }
        ++withRate;
        ASSERT_TRUE(lifetime.irrPercent.isNumber());
        ASSERT_EQ(lifetime.irrPercent.value, plainIrrPercent(s1, investment, settings))
            << s1 << " " << investment << " " << settings.serviceLifeYears;
    }
    EXPECT_GT(withRate, 1000); // the draw gives mostly cases with a rate of return
}

TEST(ProjectAnalysisTest, ownFiguresOnlyLeavesOutTheComparisonsAlone)
{
    AnalysisInput input = inputFor(test::pumpStationProject(), AnalysisSettings {});
    const std::optional<AnalysisResult> whole = analyseSavings(input);
    input.ownFiguresOnly = true;
    const std::optional<AnalysisResult> own = analyseSavings(input);
    ASSERT_TRUE(whole && own);
    EXPECT_TRUE(own->methods.empty());
    EXPECT_TRUE(own->sensitivity.empty());
    EXPECT_EQ(own->energy.savedYearlyKWh, whole->energy.savedYearlyKWh);
    EXPECT_EQ(own->co2SavedTonnesPerYear, whole->co2SavedTonnesPerYear);
    EXPECT_EQ(own->lifetime.npv, whole->lifetime.npv);
    EXPECT_EQ(own->lifetime.irrPercent, whole->lifetime.irrPercent);
    EXPECT_EQ(own->lifetime.discountedPaybackYears, whole->lifetime.discountedPaybackYears);
}
