// The savings calculation as plain logic: entry checks, the curve walk, the texts it produces.
//
// Expected texts come from the calculation's reference example (made-up curves 15/70 at 50 % flow
// and 100/100 at 100 % flow, worked out by hand), from hand computation where noted, and otherwise
// from the independent script tests/model/expected_values.py, which redoes the arithmetic
// in Python (doubles, struct-packed 32-bit sums, decimal rounding).

#include "model/savings_calculation.h"

#include "support/example_projects.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace zorvane;

namespace zorvane {
// Readable failures.
void PrintTo(const SavingsResult &r, std::ostream *os)
{
    for (const auto &[name, text] : kSavingsResultLabels)
        *os << "\n  " << name << " = \"" << (r.*text).toStdString() << '"';
}
} // namespace zorvane

namespace {

const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

// Fan - Outlet Damper (alternate) and Fan - Inverter (drive) as the database holds them.
const char *const kDamper[kFlowLevels]
    = {"63", "66", "69", "72", "76", "79", "83", "87", "91", "95", "100"};
const char *const kFanInverter[kFlowLevels]
    = {"0.5", "0.8", "1.8", "3.9", "7.9", "14.2", "23.5", "36.5", "53.6", "75.7", "103.2"};

std::vector<CurveRow> curves(const char *const drive[], const char *const alternate[])
{
    std::vector<CurveRow> rows;
    for (int i = 0; i < kFlowLevels; ++i)
        rows.push_back({QString::fromLatin1(drive[i]), QString::fromLatin1(alternate[i])});
    return rows;
}

// The reference example: rate 0.1, 10 kW, method 4, 365 days, cost 2000, no rebate, 12 h at 50 %
// and 12 h at 100 % flow, with its made-up curves.
SavingsInput workedExample()
{
    SavingsInput input;
    input.project = test::workedExampleProject();
    input.captions = {
        QStringLiteral("Energy Rate (Cost)"),          QStringLiteral("Rated Load Power"),
        QStringLiteral("Present Flow Control Method"), QStringLiteral("Operation (Days per Year)"),
        QStringLiteral("Cost of Tarvo Inverter"),      QStringLiteral("Total Hours: ")};
    input.curveRows.assign(kFlowLevels, CurveRow {QStringLiteral("0"), QStringLiteral("0")});
    input.curveRows[5] = {QStringLiteral("15"), QStringLiteral("70")};
    input.curveRows[10] = {QStringLiteral("100"), QStringLiteral("100")};
    input.inverterTraceName = QStringLiteral("Tarvo Inverter");
    input.locale = kUsEnglish;
    return input;
}

// Exactly 1 kWh a day on the present method (50 % of 1 kW for 2 h), none on the inverter, so the
// present method's daily cost equals the rate. One operating day a year unless a case says other.
void oneKWhPerDay(SavingsInput &input)
{
    ProjectRecord &p = input.project;
    p.loadPower = QStringLiteral("1");
    p.operation = QStringLiteral("1");
    p.inverterCost = QStringLiteral("1");
    p.hourEntries.fill(QStringLiteral("0"));
    p.hourEntries[0] = QStringLiteral("2");
    p.hourEntries[1] = QStringLiteral("22");
    input.curveRows.assign(kFlowLevels, CurveRow {QStringLiteral("0"), QStringLiteral("0")});
    input.curveRows[0].alternate = QStringLiteral("50");
}

SavingsResult texts(const char *driveDaily, const char *altDaily, const char *driveYearly,
                    const char *altYearly, const char *dailySaving, const char *yearlySaving,
                    const char *paybackDays, const char *paybackYears)
{
    const char *const shown[] {driveDaily,  altDaily,     driveYearly, altYearly,
                               dailySaving, yearlySaving, paybackDays, paybackYears};
    SavingsResult result;
    for (std::size_t i = 0; i < kSavingsResultLabels.size(); ++i)
        result.*kSavingsResultLabels[i].second = QString::fromUtf8(shown[i]);
    return result;
}

// The eight texts alone, for comparing with texts().
SavingsResult textsOf(const SavingsResult &result)
{
    SavingsResult texts;
    for (const auto &[name, member] : kSavingsResultLabels)
        texts.*member = result.*member;
    return texts;
}

} // namespace

TEST(SavingsCalculation, workedExampleComesOutTextForText)
{
    const SavingsOutcome outcome = calculateSavings(workedExample());

    ASSERT_NE(outcome.result(), nullptr);
    EXPECT_EQ(textsOf(*outcome.result()),
              texts("$ 13.80", "$ 20.40", "$ 5,037.00", "$ 7,446.00", "$ 6.60", "$ 2,409.00", "303",
                    "0.83"));
    EXPECT_EQ(outcome.closing.utilityRebateText, QStringLiteral("0"));
    EXPECT_EQ(outcome.closing.graphFileName, QStringLiteral("Power Graph 4.jpg"));
    EXPECT_EQ(outcome.closing.graphTitle, QStringLiteral("Tarvo Inverter vrs Fan - Outlet Damper"));
    EXPECT_EQ(outcome.closing.inverterLegend, QStringLiteral("Tarvo Inverter"));
    EXPECT_EQ(outcome.closing.alternateLegend, QStringLiteral("Fan - Outlet Damper"));
}

TEST(SavingsCalculation, closingStepsRunAfterARefusalAndKeepAGivenRebate)
{
    SavingsInput input = workedExample();
    input.project.energyRate.clear();
    input.project.utilityRebate = QStringLiteral("150");
    input.project.flowControlIndex = 7;

    const SavingsOutcome outcome = calculateSavings(input);

    ASSERT_NE(outcome.warning(), nullptr);
    EXPECT_FALSE(outcome.closing.utilityRebateText.has_value());
    EXPECT_EQ(outcome.closing.graphFileName, QStringLiteral("Power Graph 7.jpg"));
    EXPECT_EQ(outcome.closing.graphTitle, QStringLiteral("Tarvo Inverter vrs Fan - Outlet Damper"));
}

TEST(SavingsCalculation, blankMethodChoosesNoGraphPicture)
{
    SavingsInput input = workedExample();
    input.project.flowControlIndex = 0;
    input.project.flowControlText = QStringLiteral("     ");

    EXPECT_FALSE(calculateSavings(input).closing.graphFileName.has_value());
}

// --- entry checks -------------------------------------------------------------------------------

struct CheckCase
{
    const char *name;
    std::function<void(ProjectRecord &)> spoil;
    const char *warning;
    const char *focus;
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class SavingsEntryCheckTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(SavingsEntryCheckTest, refusesWithTheFieldCaptionAndFocusesTheField)
{
    SavingsInput input = workedExample();
    GetParam().spoil(input.project);

    const SavingsOutcome outcome = calculateSavings(input);

    ASSERT_NE(outcome.warning(), nullptr);
    EXPECT_EQ(outcome.warning()->text, QString::fromUtf8(GetParam().warning));
    EXPECT_EQ(outcome.warning()->focusControl, QString::fromUtf8(GetParam().focus));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, SavingsEntryCheckTest,
    ::testing::Values(CheckCase {.name = "emptyRate",
                                 .spoil = [](ProjectRecord &p) { p.energyRate.clear(); },
                                 .warning = "! Energy Rate (Cost) = 0",
                                 .focus = "TxtEnergyRate"},
                      CheckCase {.name = "zeroRate",
                                 .spoil = [](ProjectRecord &p) { p.energyRate = "0"; },
                                 .warning = "! Energy Rate (Cost) = 0",
                                 .focus = "TxtEnergyRate"},
                      CheckCase {.name = "zeroLoad",
                                 .spoil = [](ProjectRecord &p) { p.loadPower = "0"; },
                                 .warning = "! Rated Load Power = 0",
                                 .focus = "TxtLoadPower"},
                      CheckCase {.name = "blankMethod",
                                 .spoil = [](ProjectRecord &p) { p.flowControlText = "     "; },
                                 .warning = "! Present Flow Control Method = Null",
                                 .focus = "CboFlowControl"},
                      CheckCase {.name = "noMethod",
                                 .spoil = [](ProjectRecord &p) { p.flowControlText.clear(); },
                                 .warning = "! Present Flow Control Method = Null",
                                 .focus = "CboFlowControl"},
                      CheckCase {.name = "emptyOperation",
                                 .spoil = [](ProjectRecord &p) { p.operation.clear(); },
                                 .warning = "! Operation (Days per Year) = 0",
                                 .focus = "TxtOperation"},
                      CheckCase {.name = "zeroCost",
                                 .spoil = [](ProjectRecord &p) { p.inverterCost = "0"; },
                                 .warning = "! Cost of Tarvo Inverter = 0",
                                 .focus = "TxtInverterCost"},
                      // The caption's trailing blank gives two blanks before the condition.
                      CheckCase {.name = "hoursShort",
                                 .spoil = [](ProjectRecord &p) { p.totalHours = "23.5"; },
                                 .warning = "! Total Hours:  <> 24",
                                 .focus = "TxtHourEntry0"},
                      CheckCase {.name = "hoursEmpty",
                                 .spoil = [](ProjectRecord &p) { p.totalHours.clear(); },
                                 .warning = "! Total Hours:  <> 24",
                                 .focus = "TxtHourEntry0"},
                      CheckCase {.name = "hoursJustOver",
                                 .spoil = [](ProjectRecord &p) { p.totalHours = "24.0000001"; },
                                 .warning = "! Total Hours:  <> 24",
                                 .focus = "TxtHourEntry0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SavingsEntryChecks, reportOnlyTheFirstFailureInCheckOrder)
{
    SavingsInput input = workedExample();
    ProjectRecord &p = input.project;
    p.energyRate = "0";
    p.loadPower.clear();
    p.flowControlText = "     ";
    p.operation = "0";
    p.inverterCost.clear();
    p.totalHours = "12";

    // Put each refused field right in turn: the next one in order is reported.
    const std::pair<const char *, std::function<void()>> order[] = {
        {"TxtEnergyRate", [&] { p.energyRate = "0.1"; }},
        {"TxtLoadPower", [&] { p.loadPower = "10"; }},
        {"CboFlowControl", [&] { p.flowControlText = "Fan - Outlet Damper"; }},
        {"TxtOperation", [&] { p.operation = "365"; }},
        {"TxtInverterCost", [&] { p.inverterCost = "2000"; }},
        {"TxtHourEntry0", [&] { p.totalHours = "24"; }},
    };
    for (const auto &[focus, putRight] : order) {
        const SavingsOutcome outcome = calculateSavings(input);
        ASSERT_NE(outcome.warning(), nullptr) << focus;
        EXPECT_EQ(outcome.warning()->focusControl, QString::fromLatin1(focus));
        putRight();
    }
    EXPECT_NE(calculateSavings(input).result(), nullptr);
}

TEST(SavingsEntryChecks, captionsFollowTheChosenLanguage)
{
    SavingsInput input = workedExample();
    input.captions.loadPower = QStringLiteral("Nennleistung");
    input.project.loadPower.clear();

    EXPECT_EQ(calculateSavings(input).warning()->text, QStringLiteral("! Nennleistung = 0"));
}

TEST(SavingsEntryChecks, zeroTextsOtherThanAPlainZeroPass)
{
    SavingsInput input = workedExample();
    input.project.loadPower = QStringLiteral("00");
    input.project.operation = QStringLiteral("0.0");
    input.project.inverterCost = QStringLiteral(" 0");
    input.project.totalHours = QStringLiteral("24.0");

    EXPECT_NE(calculateSavings(input).result(), nullptr);
}

TEST(SavingsCurveTable, fewerThanElevenRowsIsRefusedWithoutAResult)
{
    SavingsInput input = workedExample();
    input.curveRows.resize(10);

    const SavingsOutcome outcome = calculateSavings(input);

    ASSERT_NE(outcome.warning(), nullptr);
    EXPECT_EQ(outcome.warning()->text,
              QStringLiteral("! The power curve table has fewer than 11 rows."));
    EXPECT_TRUE(outcome.warning()->focusControl.isEmpty());
    EXPECT_EQ(outcome.closing.utilityRebateText, QStringLiteral("0"));
}

TEST(SavingsCurveTable, rowsAfterTheEleventhAreIgnored)
{
    SavingsInput input = workedExample();
    input.curveRows.push_back({QStringLiteral("999"), QStringLiteral("999")});

    EXPECT_EQ(calculateSavings(input).result()->lblDriveDailycostValue, QStringLiteral("$ 13.80"));
}

// --- results ------------------------------------------------------------------------------------

struct ResultCase
{
    const char *name;
    std::function<void(SavingsInput &)> change;
    SavingsResult expected;
};

void PrintTo(const ResultCase &c, std::ostream *os)
{
    *os << c.name;
}

class SavingsResultTest : public ::testing::TestWithParam<ResultCase>
{
};

TEST_P(SavingsResultTest, writesTheExpectedTexts)
{
    SavingsInput input = workedExample();
    GetParam().change(input);

    const SavingsOutcome outcome = calculateSavings(input);

    ASSERT_NE(outcome.result(), nullptr) << outcome.warning()->text.toStdString();
    EXPECT_EQ(textsOf(*outcome.result()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, SavingsResultTest,
    ::testing::Values(
        // By hand: every cost is 0, so both savings are 0 and neither payback exists.
        ResultCase {.name = "rateZeroPointZero",
                    .change = [](SavingsInput &in) { in.project.energyRate = "0.0"; },
                    .expected = texts("$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00",
                                      "N/A", "N/A")},
        // By hand: equal curves, 138 kWh a day both ways.
        ResultCase {.name = "equalCurves",
                    .change = [](SavingsInput &in) { in.curveRows[5].alternate = "15"; },
                    .expected = texts("$ 13.80", "$ 13.80", "$ 5,037.00", "$ 5,037.00", "$ 0.00",
                                      "$ 0.00", "N/A", "N/A")},
        // Script: the database's damper and fan-inverter curves, load in hp.
        ResultCase {.name = "horsepower",
                    .change =
                        [](SavingsInput &in) {
                            in.project.powerUnits = "Hp";
                            in.curveRows = curves(kFanInverter, kDamper);
                        },
                    .expected = texts("$ 10.51", "$ 16.02", "$ 3,834.48", "$ 5,846.44", "$ 5.51",
                                      "$ 2,011.96", "363", "0.99")},
        // Script: hours in tenths at every level. A 64-bit present sum would give
        // $ 389,106.06, $ 680.99 and $ 248,559.53 instead.
        ResultCase {.name = "presentSumIn32Bits",
                    .change =
                        [](SavingsInput &in) {
                            in.project.energyRate = "1";
                            in.project.loadPower = "55.5";
                            const char *hours[] = {"2.1", "2.2", "2.3", "2.1", "2.2", "2.3",
                                                   "2.1", "2.2", "2.3", "2.1", "2.1"};
                            for (int i = 0; i < kFlowLevels; ++i)
                                in.project.hourEntries[static_cast<std::size_t>(i)] = hours[i];
                            in.curveRows = curves(kFanInverter, kDamper);
                        },
                    .expected = texts("$ 385.06", "$ 1,066.04", "$ 140,546.54", "$ 389,106.04",
                                      "$ 680.98", "$ 248,559.51", "3", "0.01")},
        ResultCase {.name = "presentMethodUsesLess",
                    .change =
                        [](SavingsInput &in) {
                            in.curveRows[5] = {QStringLiteral("70"), QStringLiteral("15")};
                        },
                    .expected = texts("$ 20.40", "$ 13.80", "$ 7,446.00", "$ 5,037.00", "$ -6.60",
                                      "$ -2,409.00", "N/A", "N/A")},
        // Hand: -660 / -6.6 = 100 days, -660 / -2409 = 0.274 years.
        ResultCase {.name = "rebateAboveCostWithANegativeSaving",
                    .change =
                        [](SavingsInput &in) {
                            in.curveRows[5] = {QStringLiteral("70"), QStringLiteral("15")};
                            in.project.utilityRebate = "2660";
                        },
                    .expected = texts("$ 20.40", "$ 13.80", "$ 7,446.00", "$ 5,037.00", "$ -6.60",
                                      "$ -2,409.00", "100", "0.27")},
        ResultCase {.name = "rebateEqualsCost",
                    .change = [](SavingsInput &in) { in.project.utilityRebate = "2000"; },
                    .expected = texts("$ 13.80", "$ 20.40", "$ 5,037.00", "$ 7,446.00", "$ 6.60",
                                      "$ 2,409.00", "0", "0")},
        // Lengths: "$ 123,456.78" is 12 characters, "$ 1,234,567.89" 14,
        // "$ 12,345,678.90" 15.
        ResultCase {.name = "dailyLimitReached",
                    .change =
                        [](SavingsInput &in) {
                            oneKWhPerDay(in);
                            in.project.energyRate = "123456.78";
                        },
                    .expected = texts("$ 0.00", "$ 123,456.78", "$ 0.00", "$ 123,456.78",
                                      "$ 123,456.78", "$ 123,456.78", "0", "0")},
        ResultCase {.name = "dailyLimitPassed",
                    .change =
                        [](SavingsInput &in) {
                            oneKWhPerDay(in);
                            in.project.energyRate = "1234567.89";
                        },
                    .expected = texts("$ 0.00", "ERR", "$ 0.00", "$ 1,234,567.89", "$ 1,234,567.89",
                                      "$ 1,234,567.89", "0", "0")},
        ResultCase {.name = "yearlyLimitPassed",
                    .change =
                        [](SavingsInput &in) {
                            oneKWhPerDay(in);
                            in.project.energyRate = "12345678.9";
                        },
                    .expected = texts("$ 0.00", "ERR", "$ 0.00", "ERR", "ERR", "ERR", "0", "0")},
        // Hand: 10 / 4 = 2.5 days and 10 / 16 = 0.625 years go to the even neighbour;
        // 14 / 4 = 3.5 and 14 / 16 = 0.875 likewise go up.
        ResultCase {.name = "paybackTiesToEvenDown",
                    .change =
                        [](SavingsInput &in) {
                            oneKWhPerDay(in);
                            in.project.energyRate = "4";
                            in.project.operation = "4";
                            in.project.inverterCost = "10";
                        },
                    .expected = texts("$ 0.00", "$ 4.00", "$ 0.00", "$ 16.00", "$ 4.00", "$ 16.00",
                                      "2", "0.62")},
        ResultCase {.name = "paybackTiesToEvenUp",
                    .change =
                        [](SavingsInput &in) {
                            oneKWhPerDay(in);
                            in.project.energyRate = "4";
                            in.project.operation = "4";
                            in.project.inverterCost = "14";
                        },
                    .expected = texts("$ 0.00", "$ 4.00", "$ 0.00", "$ 16.00", "$ 4.00", "$ 16.00",
                                      "4", "0.88")},
        // Hand: half a cent rounds away from zero on both sides of zero.
        ResultCase {.name = "moneyHalfCentAwayFromZero",
                    .change =
                        [](SavingsInput &in) {
                            oneKWhPerDay(in);
                            std::swap(in.curveRows[0].drive, in.curveRows[0].alternate);
                            in.project.energyRate = "0.125";
                        },
                    .expected = texts("$ 0.13", "$ 0.00", "$ 0.13", "$ 0.00", "$ -0.13", "$ -0.13",
                                      "N/A", "N/A")},
        // Hand: 20000 / 0.000001 = 2E10 days ("20000000000", 11 characters) and
        // 20000 / 0.000365 = 54794520.55 years (11 characters).
        ResultCase {.name = "paybackTooLong",
                    .change =
                        [](SavingsInput &in) {
                            oneKWhPerDay(in);
                            in.project.energyRate = "0.000001";
                            in.project.operation = "365";
                            in.project.inverterCost = "20000";
                        },
                    .expected = texts("$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00",
                                      "ERR", "ERR")},
        // Hand: cost minus rebate overflows; the money figures are untouched.
        ResultCase {.name = "netCostOverflows",
                    .change =
                        [](SavingsInput &in) {
                            in.project.inverterCost = "1e308";
                            in.project.utilityRebate = "-1e308";
                        },
                    .expected = texts("$ 13.80", "$ 20.40", "$ 5,037.00", "$ 7,446.00", "$ 6.60",
                                      "$ 2,409.00", "ERR", "ERR")},
        // Hand: 1E39 kWh a day is beyond the 32-bit range, so the present method's
        // figures and all that depend on them fail, while the inverter's
        // 1E39 * 1E-38 = 10 stands.
        ResultCase {.name = "presentSumOverflows32Bits",
                    .change =
                        [](SavingsInput &in) {
                            oneKWhPerDay(in);
                            in.curveRows[0].drive = "50";
                            in.project.loadPower = "1e39";
                            in.project.energyRate = "1e-38";
                        },
                    .expected
                    = texts("$ 10.00", "ERR", "$ 10.00", "ERR", "ERR", "ERR", "ERR", "ERR")},
        ResultCase {.name = "everythingOverflows",
                    .change =
                        [](SavingsInput &in) {
                            in.project.loadPower = "1e300";
                            in.project.energyRate = "1e300";
                        },
                    .expected = texts("ERR", "ERR", "ERR", "ERR", "ERR", "ERR", "ERR", "ERR")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SavingsCalculation, moneyAndPaybackYearsFollowTheUsersNumberFormat)
{
    SavingsInput input = workedExample();
    input.locale = QLocale(QLocale::German, QLocale::Germany);
    input.project.currencyUnits = QStringLiteral("€");

    const SavingsResult result = *calculateSavings(input).result();

    EXPECT_EQ(result.lblDriveYearlycostValue, QStringLiteral("€ 5.037,00"));
    EXPECT_EQ(result.lblDailySavingValue, QStringLiteral("€ 6,60"));
    // The years take the same decimal separator as the money beside them, without grouping.
    EXPECT_EQ(result.lblPaybackYearsValue, QStringLiteral("0,83"));
    EXPECT_EQ(result.lblPaybackDaysValue, QStringLiteral("303"));
}

// Beside each text the figure it shows, so that nothing reads a text back: money to the cent,
// paybacks as rounded, and for "N/A" and "ERR" which of the two. The worked example's numbers are
// those of expected_values.py (as in workedExampleComesOutTextForText); a German number format
// changes the texts, never the figures.
TEST(SavingsCalculation, carriesTheFiguresItShowsBesideTheTexts)
{
    const auto number = [](double value) { return Figure::of(value); };
    const std::array<Figure, kResultFigureCount> worked {number(13.8), number(20.4), number(5037),
                                                         number(7446), number(6.6),  number(2409),
                                                         number(303),  number(0.83)};
    for (const QLocale &locale : {kUsEnglish, QLocale(QLocale::German, QLocale::Germany)}) {
        SavingsInput input = workedExample();
        input.locale = locale;
        const SavingsResult result = *calculateSavings(input).result();
        EXPECT_EQ(result.figures, worked) << locale.name().toStdString();
        EXPECT_EQ(result.netInvestment, 2000.0);
    }

    // By hand: the rate 0.0 makes every cost 0, and a saving of 0 never pays back.
    SavingsInput free = workedExample();
    free.project.energyRate = QStringLiteral("0.0");
    free.project.utilityRebate = QStringLiteral("500");
    const SavingsResult nothing = *calculateSavings(free).result();
    EXPECT_EQ(nothing.figures[0], number(0));
    EXPECT_EQ(nothing.figures[5], number(0));
    EXPECT_EQ(nothing.figures[6], Figure::notApplicable());
    EXPECT_EQ(nothing.figures[7], Figure::notApplicable());
    EXPECT_EQ(nothing.netInvestment, 1500.0);

    // "$ 1,234,567.89" fits a yearly label (14 characters) but not a daily one (12): the daily
    // figure is an error although its amount is finite.
    SavingsInput tooLong = workedExample();
    oneKWhPerDay(tooLong);
    tooLong.project.energyRate = QStringLiteral("1234567.89");
    const SavingsResult wide = *calculateSavings(tooLong).result();
    EXPECT_EQ(wide.figures[1], Figure::error());
    EXPECT_EQ(wide.figures[3], number(1234567.89));
    EXPECT_EQ(wide.figures[7], number(0));
}
