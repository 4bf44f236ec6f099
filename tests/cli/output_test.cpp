// What a batch writes: the three formats for an evaluated and a refused project, their escaping,
// the summary's totals and combined payback, and the progress counter's timing.

#include "cli/batch_summary.h"
#include "cli/progress_counter.h"
#include "cli/result_format.h"

#include <gtest/gtest.h>

using namespace zorvane::cli;

namespace {

const QStringList kLabels {QStringLiteral("lblDriveDailycostValue"),
                           QStringLiteral("LblPaybackDaysValue")};
const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

ProjectOutcome evaluated(const QString &file, const QString &currency, double daily, double yearly,
                         double net)
{
    ProjectOutcome outcome;
    outcome.file = file;
    outcome.resultTexts = {currency + QStringLiteral(" 5,037.00"), QStringLiteral("303")};
    outcome.currency = currency;
    outcome.dailySaving = daily;
    outcome.yearlySaving = yearly;
    outcome.netInvestment = net;
    return outcome;
}

ProjectOutcome refused(const QString &file, const QString &warning)
{
    ProjectOutcome outcome;
    outcome.file = file;
    outcome.warning = warning;
    return outcome;
}

std::string bytes(const QByteArray &data)
{
    return data.toStdString();
}

} // namespace

TEST(CliResultFormatTest, writesEachFormatForEvaluatedAndRefusedProjects)
{
    const ProjectOutcome good = evaluated(QStringLiteral("a,b.QRX"), QStringLiteral("€"), 1, 1, 1);
    const ProjectOutcome bad
        = refused(QStringLiteral("c.QRX"), QStringLiteral("! Total Hours:  <> 24"));

    const auto text = makeResultFormat(OutputFormat::Text, kLabels, kUsEnglish);
    EXPECT_EQ(bytes(text->header()), "");
    EXPECT_EQ(bytes(text->project(good)),
              "a,b.QRX\n"
              "  lblDriveDailycostValue  € 5,037.00\n"
              "  LblPaybackDaysValue     303\n"
              "\n");
    EXPECT_EQ(bytes(text->project(bad)),
              "c.QRX\n"
              "  warning                 ! Total Hours:  <> 24\n"
              "\n");

    const auto json = makeResultFormat(OutputFormat::Json, kLabels, kUsEnglish);
    EXPECT_EQ(bytes(json->project(good)),
              "{\"file\":\"a,b.QRX\",\"lblDriveDailycostValue\":\"€ 5,037.00\","
              "\"LblPaybackDaysValue\":\"303\"}\n");
    EXPECT_EQ(bytes(json->project(bad)),
              "{\"file\":\"c.QRX\",\"lblDriveDailycostValue\":null,\"LblPaybackDaysValue\":null,"
              "\"warning\":\"! Total Hours:  <> 24\"}\n");

    const auto csv = makeResultFormat(OutputFormat::Csv, kLabels, kUsEnglish);
    EXPECT_EQ(bytes(csv->header()), "file,lblDriveDailycostValue,LblPaybackDaysValue,warning\n");
    EXPECT_EQ(bytes(csv->project(good)), "\"a,b.QRX\",\"€ 5,037.00\",303,\n");
    EXPECT_EQ(bytes(csv->project(bad)), "c.QRX,,,! Total Hours:  <> 24\n");
}

TEST(CliResultFormatTest, escapesWhatEachFormatMust)
{
    EXPECT_EQ(csvField(QStringLiteral("plain $ 1.00")), QStringLiteral("plain $ 1.00"));
    EXPECT_EQ(csvField(QStringLiteral("say \"hi\", then\nleave")),
              QStringLiteral("\"say \"\"hi\"\", then\nleave\""));
    EXPECT_EQ(jsonString(QStringLiteral("C:\\a \"b\"\n\t") + QChar(1)),
              QStringLiteral("\"C:\\\\a \\\"b\\\"\\n\\t\\u0001\""));
}

TEST(CliBatchSummaryTest, addsUpPerCurrencyAndPaysBackTheTotals)
{
    BatchSummary summary;
    // Two dollar projects: 6.60 + 3.40 = 10 a day, 2409 + 1241 = 3650 a year, 2000 + 1000 net.
    summary.add(evaluated(QStringLiteral("a"), QStringLiteral("$"), 6.6, 2409, 2000));
    summary.add(refused(QStringLiteral("b"), QStringLiteral("! x")));
    summary.add(evaluated(QStringLiteral("c"), QStringLiteral("€"), -1, -365, 500));
    summary.add(evaluated(QStringLiteral("d"), QStringLiteral("$"), 3.4, 1241, 1000));
    ProjectOutcome err = evaluated(QStringLiteral("e"), QStringLiteral("$"), 0, 0, 99);
    err.yearlySaving.reset();
    summary.add(err);

    EXPECT_EQ(summary.evaluated(), 4);
    EXPECT_EQ(summary.refused(), 1);
    ASSERT_EQ(summary.currencies().size(), 2u);
    const CurrencyTotals &dollars = summary.currencies()[0];
    EXPECT_EQ(dollars.currency, QStringLiteral("$"));
    EXPECT_EQ(dollars.projects, 2);
    EXPECT_EQ(dollars.leftOut, 1);
    EXPECT_DOUBLE_EQ(dollars.dailySaving, 10);
    EXPECT_DOUBLE_EQ(dollars.netInvestment, 3000);
    // 3000 / 10 = 300 days; 3000 / 3650 = 0.8219 years.
    EXPECT_EQ(combinedPaybackDays(dollars), QStringLiteral("300"));
    EXPECT_EQ(combinedPaybackYears(dollars), QStringLiteral("0.82"));
    // A negative saving never pays back.
    EXPECT_EQ(combinedPaybackDays(summary.currencies()[1]), QStringLiteral("N/A"));

    const auto csv = makeResultFormat(OutputFormat::Csv, kLabels, kUsEnglish);
    EXPECT_EQ(bytes(csv->summary(summary)),
              "\ncurrency,evaluated,refused,left_out,daily_saving,yearly_saving,net_investment,"
              "payback_days,payback_years\n"
              "all,4,1,,,,,,\n"
              "$,2,,1,10,3650,3000,300,0.82\n"
              "€,1,,0,-1,-365,500,N/A,N/A\n");
    const auto text = makeResultFormat(OutputFormat::Text, kLabels, kUsEnglish);
    const std::string written = bytes(text->summary(summary));
    EXPECT_NE(written.find("  yearly saving         $ 3,650.00\n"), std::string::npos) << written;
    EXPECT_NE(written.find("2 projects (1 left out: a saving shows ERR)"), std::string::npos);

    // In a region that writes decimal commas the years take the comma, like the money above
    // them; the CSV stays plain for other programs.
    const auto german
        = makeResultFormat(OutputFormat::Text, kLabels, QLocale(QLocale::German, QLocale::Germany));
    const std::string regional = bytes(german->summary(summary));
    EXPECT_NE(regional.find("  yearly saving         $ 3.650,00\n"), std::string::npos) << regional;
    EXPECT_NE(regional.find("  payback years         0,82\n"), std::string::npos) << regional;
}

TEST(CliBatchSummaryTest, zeroSavingOrZeroInvestment)
{
    CurrencyTotals totals {QStringLiteral("$"), 1, 0, 0, 100, 0};
    EXPECT_EQ(combinedPaybackYears(totals), QStringLiteral("N/A"));
    totals = {QStringLiteral("$"), 1, 5, 1825, 0, 0};
    EXPECT_EQ(combinedPaybackDays(totals), QStringLiteral("0"));
}

TEST(CliProgressCounterTest, staysQuietForASecondThenCountsAFewTimesASecond)
{
    qint64 now = 0;
    QByteArray shown;
    ProgressCounter counter(
        5, true, [&](const QByteArray &b) { shown += b; }, [&] { return now; });
    now = 999;
    counter.step();
    EXPECT_TRUE(shown.isEmpty());
    now = 1000;
    counter.step();
    EXPECT_EQ(shown, "\r2/5");
    now = 1050;
    counter.step(); // too soon to redraw
    EXPECT_EQ(shown, "\r2/5");
    now = 1100;
    counter.step();
    EXPECT_EQ(shown, "\r2/5\r4/5");
    counter.step(); // the last one is always drawn
    counter.clear();
    EXPECT_EQ(shown, "\r2/5\r4/5\r5/5\r   \r");

    QByteArray quiet;
    ProgressCounter off(
        5, false, [&](const QByteArray &b) { quiet += b; }, [&] { return now; });
    now = 5000;
    off.step();
    off.clear();
    EXPECT_TRUE(quiet.isEmpty());
}
