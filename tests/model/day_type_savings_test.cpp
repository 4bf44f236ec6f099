// A project with day types and a tariff through the savings calculation and its analysis: the
// duty cycle the boxes show, the figures and texts, and the refusals that replace the days and
// hours checks.
//
// The figures come from the hand-worked tariff example of tariff_test.cpp (the same day types,
// prices, demand window and curves), put into a project: present 169860 and inverter 78410 a
// year, 365 days. The texts follow from those by the calculation's rules, worked out with a short
// Python script (15 significant digits per written figure): daily costs 169860 / 365 =
// 465.369863013699 and 78410 / 365 = 214.821917808219, daily saving 250.54794520548, payback
// 50000 / 250.54794520548 = 199.56 days and 50000 / 91450 = 0.5467 years.

#include "model/project_tariff.h"
#include "model/savings_analysis.h"
#include "model/savings_calculation.h"

#include "day_profiles.h"
#include "support/example_projects.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

using test::dayProfile;

const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

// As tariff_test.cpp: percent of the rated power at 0 %, 10 %, ..., 100 % flow.
const char *const kPresentCurve[kFlowLevels]
    = {"50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"};
const char *const kDriveCurve[kFlowLevels]
    = {"3", "4", "6", "10", "15", "22", "30", "42", "55", "75", "100"};

DayTypes handWorkedDayTypes()
{
    return {
        {.name = "Weekdays",
         .daysPerYear = 260,
         .flowSteps = dayProfile({{0, 6, 4}, {6, 18, 8}, {18, 24, 6}})},
        {.name = "Weekends", .daysPerYear = 105, .flowSteps = dayProfile({{0, 24, 4}})},
    };
}

SavingsInput handWorkedInput()
{
    SavingsInput input;
    ProjectRecord &p = input.project;
    p = test::workedExampleProject();
    p.energyRate = QStringLiteral("0.2"); // the hours no period covers
    p.loadPower = QStringLiteral("100");
    p.inverterCost = QStringLiteral("50000");
    p.utilityRebate = QStringLiteral("0");
    // What the boxes hold plays no part with day types: not the hours, not the days.
    p.operation = QStringLiteral("0");
    p.hourEntries.fill(QStringLiteral("1"));
    p.totalHours = QStringLiteral("11");
    p.dayTypes = handWorkedDayTypes();
    p.tariff.pricePeriods = {
        {.hours = {.fromHour = 8, .toHour = 20}, .pricePerKWh = 0.30},
        {.hours = {.fromHour = 22, .toHour = 6}, .pricePerKWh = 0.10},
    };
    p.tariff.demandCharge
        = DemandCharge {.chargePerKWMonth = 15, .hours = {.fromHour = 8, .toHour = 20}};
    input.captions = {
        QStringLiteral("Energy Rate (Cost)"),          QStringLiteral("Rated Load Power"),
        QStringLiteral("Present Flow Control Method"), QStringLiteral("Operation (Days per Year)"),
        QStringLiteral("Cost of Tarvo Inverter"),      QStringLiteral("Total Hours: ")};
    for (int i = 0; i < kFlowLevels; ++i)
        input.curveRows.push_back(
            {QString::fromLatin1(kDriveCurve[i]), QString::fromLatin1(kPresentCurve[i])});
    input.inverterTraceName = QStringLiteral("Tarvo Inverter");
    input.locale = kUsEnglish;
    return input;
}

QStringList textsOf(const SavingsResult &result)
{
    QStringList texts;
    for (const auto &[name, member] : kSavingsResultLabels)
        texts << result.*member;
    return texts;
}

} // namespace

TEST(DayTypeDutyCycle, boxesShowTheDayTypesRoundedToHundredths)
{
    // Step 4: (260 x 6 + 105 x 24) / 365 = 11.178 h; step 8: 260 x 12 / 365 = 8.548 h; step 6:
    // 260 x 6 / 365 = 4.274 h.
    ProjectRecord project = handWorkedInput().project;
    EXPECT_EQ(showDayTypeDutyCycle(project), std::nullopt);
    std::array<QString, kFlowLevels> expected;
    expected.fill(QStringLiteral("0"));
    expected[4] = QStringLiteral("11.18");
    expected[6] = QStringLiteral("4.27");
    expected[8] = QStringLiteral("8.55");
    EXPECT_EQ(project.hourEntries, expected);
    EXPECT_EQ(project.totalHours, QStringLiteral("24"));
    EXPECT_EQ(project.operation, QStringLiteral("365"));

    // Days with decimals, and a half of a hundredth that goes up: 100.5 + 0.125 = 100.625 days;
    // step 10 for 1 h of the second type: 0.125 / 100.625 = 0.00124 h, shown as 0.
    project.dayTypes = {
        {.name = "A", .daysPerYear = 100.5, .flowSteps = dayProfile({{0, 24, 3}})},
        {.name = "B", .daysPerYear = 0.125, .flowSteps = dayProfile({{0, 23, 3}, {23, 24, 10}})}};
    EXPECT_EQ(showDayTypeDutyCycle(project), std::nullopt);
    EXPECT_EQ(project.operation, QStringLiteral("100.63"));
    EXPECT_EQ(project.hourEntries[3], QStringLiteral("24"));
    EXPECT_EQ(project.hourEntries[10], QStringLiteral("0"));
}

TEST(DayTypeDutyCycle, refusedDayTypesLeaveTheBoxesAsTheyWere)
{
    ProjectRecord project = handWorkedInput().project;
    project.dayTypes[1].name = QStringLiteral("  ");
    const ProjectRecord before = project;
    EXPECT_EQ(showDayTypeDutyCycle(project),
              (DayTypeProblem {.reason = DayTypeRefusal::EmptyName, .dayType = 1}));
    EXPECT_EQ(project, before);
}

TEST(DayTypeSavings, handWorkedTariffProjectComesOutTextForText)
{
    const SavingsOutcome outcome = calculateSavings(handWorkedInput());
    ASSERT_NE(outcome.result(), nullptr) << outcome.warning()->text.toStdString();
    const SavingsResult &result = *outcome.result();
    EXPECT_EQ(textsOf(result),
              (QStringList {"$ 214.82", "$ 465.37", "$ 78,410.00", "$ 169,860.00", "$ 250.55",
                            "$ 91,450.00", "200", "0.55"}));
    // The tariff's own figures travel with the result for the screens that show them.
    ASSERT_TRUE(result.tariff.has_value());
    EXPECT_NEAR(result.tariff->yearlyDemandSaving, 6300, 1e-6);
    EXPECT_NEAR(result.tariff->present.peakKW, 90, 1e-9);
    EXPECT_NEAR(result.tariff->drive.peakKW, 55, 1e-9);
    ASSERT_EQ(result.tariff->present.costPerPeriod.size(), 2u);
    EXPECT_NEAR(result.tariff->present.costPerPeriod[0], 109140, 1e-6);
}

TEST(DayTypeSavings, dayTypesWithoutPricesGiveTheWorkedExampleOfTheHourBoxes)
{
    // One day type of 365 days, 12 h at 50 % and 12 h at 100 %, priced at the energy rate, is the
    // reference example of the calculation: $ 13.80, $ 20.40, ..., 303 days, 0.83 years.
    SavingsInput input = handWorkedInput();
    input.project = test::workedExampleProject();
    input.project.hourEntries.fill(QStringLiteral("0"));
    input.project.operation = QStringLiteral("12");
    input.project.dayTypes = {{.name = "Every day",
                               .daysPerYear = 365,
                               .flowSteps = dayProfile({{0, 12, 5}, {12, 24, 10}})}};
    input.curveRows.assign(kFlowLevels, CurveRow {QStringLiteral("0"), QStringLiteral("0")});
    input.curveRows[5] = {QStringLiteral("15"), QStringLiteral("70")};
    input.curveRows[10] = {QStringLiteral("100"), QStringLiteral("100")};

    const SavingsOutcome outcome = calculateSavings(input);
    ASSERT_NE(outcome.result(), nullptr) << outcome.warning()->text.toStdString();
    EXPECT_EQ(textsOf(*outcome.result()),
              (QStringList {"$ 13.80", "$ 20.40", "$ 5,037.00", "$ 7,446.00", "$ 6.60",
                            "$ 2,409.00", "303", "0.83"}));
    // Without a price period or a demand charge: nothing billed on demand.
    ASSERT_TRUE(outcome.result()->tariff.has_value());
    EXPECT_EQ(outcome.result()->tariff->present.demandCost, 0);
}

TEST(DayTypeSavings, refusalsReplaceTheDaysAndHoursChecks)
{
    using Change = void (*)(ProjectRecord &);
    struct RefusalCase
    {
        const char *what;
        Change change;
        const char *warning;
        const char *focus;
    };
    const RefusalCase cases[] = {
        {.what = "prices without day types (the days box checked before them)",
         .change =
             [](ProjectRecord &p) {
                 p.dayTypes.clear();
                 p.operation = QStringLiteral("365");
             },
         .warning = "The hourly prices and the demand charge need day types: add day types to the "
                    "project, or remove its prices and demand charge.",
         .focus = ""},
        {.what = "a demand charge alone without day types",
         .change =
             [](ProjectRecord &p) {
                 p.dayTypes.clear();
                 p.tariff.pricePeriods.clear();
                 p.hourEntries.fill(QStringLiteral("0"));
                 p.hourEntries[0] = QStringLiteral("24");
                 p.totalHours = QStringLiteral("24");
                 p.operation = QStringLiteral("365");
             },
         .warning = "The hourly prices and the demand charge need day types: add day types to the "
                    "project, or remove its prices and demand charge.",
         .focus = ""},
        {.what = "a day type without a name",
         .change = [](ProjectRecord &p) { p.dayTypes[1].name.clear(); },
         .warning = "The day types cannot be used: day type 2 has no name.",
         .focus = ""},
        {.what = "more days than a year",
         .change = [](ProjectRecord &p) { p.dayTypes[1].daysPerYear = 106; },
         .warning = "The day types cannot be used: their days per year add up to more than 365.",
         .focus = ""},
        {.what = "a flow step beyond 100 %",
         .change = [](ProjectRecord &p) { p.dayTypes[0].flowSteps[7] = 11; },
         .warning = "The day types cannot be used: day type 1 has no flow of 0 % to 100 % at 7:00.",
         .focus = ""},
        {.what = "overlapping periods",
         .change
         = [](ProjectRecord &p) { p.tariff.pricePeriods[1].hours = {.fromHour = 19, .toHour = 6}; },
         .warning = "The hourly prices cannot be used: price period 2 shares hours with an "
                    "earlier one.",
         .focus = ""},
        {.what = "an empty demand window",
         .change
         = [](ProjectRecord &p) { p.tariff.demandCharge->hours = {.fromHour = 9, .toHour = 9}; },
         .warning = "The hourly prices cannot be used: the demand charge's hours start and end at "
                    "the same hour.",
         .focus = ""},
        {.what = "the entries' checks still come first",
         .change =
             [](ProjectRecord &p) {
                 p.energyRate = QStringLiteral("0");
                 p.dayTypes[0].name.clear();
             },
         .warning = "! Energy Rate (Cost) = 0",
         .focus = "TxtEnergyRate"},
        {.what = "a negative curve value, which only the tariff sees",
         .change = [](ProjectRecord &p) { p.loadPower = QStringLiteral("-5"); },
         .warning = "The hourly prices cannot be used: the energy rate, the load power or a value "
                    "of the power curves is below zero.",
         .focus = ""},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.what);
        SavingsInput input = handWorkedInput();
        c.change(input.project);
        const SavingsOutcome outcome = calculateSavings(input);
        ASSERT_NE(outcome.warning(), nullptr);
        EXPECT_EQ(outcome.warning()->text.toStdString(), c.warning);
        EXPECT_EQ(outcome.warning()->focusControl.toStdString(), c.focus);
    }
}

TEST(DayTypeSavings, analysisTakesTheYearOfTheDayTypes)
{
    AnalysisInput input;
    input.savings = handWorkedInput();
    input.methodCurves.fill(input.savings.curveRows);
    const std::optional<AnalysisResult> analysis = analyseSavings(input);
    ASSERT_TRUE(analysis.has_value());
    // tariff_test.cpp: 691200 kWh and 279600 kWh a year, over 365 days (not the box's 0). The
    // daily present figure is held in 32 bits, which leaves a few hundredths on the year.
    EXPECT_NEAR(analysis->energy.presentYearlyKWh.value, 691200, 0.1);
    EXPECT_NEAR(analysis->energy.driveYearlyKWh.value, 279600, 1e-6);
    EXPECT_NEAR(analysis->energy.driveDailyKWh.value, 279600.0 / 365, 1e-9);
    EXPECT_NEAR(analysis->lifetime.yearlySaving.value, 91450, 1e-9);

    // The duty cycle's sensitivity moves every hour of every day type one step, as a project whose
    // day types were written that way would be calculated.
    for (const int steps : {-1, 1}) {
        SCOPED_TRACE(steps);
        AnalysisInput moved = input;
        for (DayType &dayType : moved.savings.project.dayTypes) {
            for (int &step : dayType.flowSteps)
                step += steps; // the steps used are 4, 6 and 8: no end is reached
        }
        moved.ownFiguresOnly = true;
        const std::optional<AnalysisResult> expected = analyseSavings(moved);
        ASSERT_TRUE(expected.has_value());
        const auto row = std::find_if(
            analysis->sensitivity.begin(), analysis->sensitivity.end(),
            [](const SensitivityAnalysis &s) { return s.factor == SensitivityFactor::DutyCycle; });
        ASSERT_NE(row, analysis->sensitivity.end());
        EXPECT_NEAR((steps < 0 ? row->npvLow : row->npvHigh).value, expected->lifetime.npv.value,
                    1e-6);
    }
}
