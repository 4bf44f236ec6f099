// What a batch writes: the three formats for an evaluated and a refused project, their escaping,
// the summary's totals and combined payback, and the progress counter's timing.

#include "cli/batch_summary.h"
#include "cli/progress_counter.h"
#include "cli/result_format.h"
#include "cli/terminal_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zorvane::cli;

namespace {

// The formats use these names exactly as written: as text row names, JSON keys and CSV columns.
// Each one is paired with the entry of resultTexts at the same position.
const QStringList kLabels {QStringLiteral("lblDriveDailycostValue"),
                           QStringLiteral("LblPaybackDaysValue")};
// Fixes the text formatting so money reads "$ 37,230.00", with comma grouping and a point for
// decimals.
const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

// Only the two saving figures and the net investment are set. The status stays at its default,
// which the formats write as "evaluated".
ProjectOutcome evaluated(const QString &file, const QString &currency, double daily, double yearly,
                         double net)
{
    ProjectOutcome outcome;
    outcome.file = file;
    // These texts ignore the figures passed in, so every evaluated project shows "<currency>
    // 5,037.00" and "303" in its label columns.
    outcome.resultTexts = {currency + QStringLiteral(" 5,037.00"), QStringLiteral("303")};
    outcome.currency = currency;
    outcome.powerUnits = QStringLiteral("kW");
    outcome.figures[kDailySavingFigure] = daily;
    outcome.figures[kYearlySavingFigure] = yearly;
    outcome.netInvestment = net;
    return outcome;
}

// A refused project still has its currency and power units because its file was read. An
// unreadable one has neither, so JSON writes null and CSV an empty field.
ProjectOutcome refused(const QString &file, const QString &warning,
                       ProjectStatus status = ProjectStatus::Refused)
{
    ProjectOutcome outcome;
    outcome.file = file;
    outcome.status = status;
    outcome.warning = warning;
    if (status == ProjectStatus::Refused) {
        outcome.currency = QStringLiteral("$");
        outcome.powerUnits = QStringLiteral("Hp");
    }
    return outcome;
}

// Turns the output into a std::string so a failed EXPECT_EQ prints readable text.
std::string bytes(const QByteArray &data)
{
    return data.toStdString();
}

} // namespace

// The good project covers each figure type, the bad one a refusal after loading, and the
// unreadable one a refusal before loading, so every format shows how it treats a missing value.
TEST(CliResultFormatTest, writesEachFormatForEvaluatedAndRefusedProjects)
{
    ProjectOutcome good = evaluated(QStringLiteral("a,b.QRX"), QStringLiteral("€"), 1, 1, 1);
    // The figures as the texts show them; none for "N/A" and "ERR".
    good.figures = {13.8, 20.4, 5037, 7446, -6.6, 2409.01, 303, std::nullopt};
    // Eleven steps that sum to 24.
    good.hoursPerFlowStep = {0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 12};
    ProjectOutcome bad = refused(QStringLiteral("c.QRX"), QStringLiteral("! Total Hours:  <> 24"));
    // These hours sum to 23.75. They are still written because the file loaded.
    bad.hoursPerFlowStep = {0.25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 23.5};
    const ProjectOutcome unreadable
        = refused(QStringLiteral("d.QRX"), QStringLiteral("The project file ... cannot be loaded"),
                  ProjectStatus::Unreadable);

    // Text has no header. Each project gets its file line, then rows indented by two spaces whose
    // values start at column 26 (a 24-wide name field plus the indent), then a blank line. A
    // refused project gets one warning row in place of the label rows.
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

    // Each JSON project is one line ending in "\n". The "warning" key appears only when there is a
    // warning, the eight figures go under fixed names in "values", and a missing figure becomes
    // null.
    const auto json = makeResultFormat(OutputFormat::Json, kLabels, kUsEnglish);
    EXPECT_EQ(bytes(json->project(good)),
              "{\"file\":\"a,b.QRX\",\"lblDriveDailycostValue\":\"€ 5,037.00\","
              "\"LblPaybackDaysValue\":\"303\",\"status\":\"evaluated\",\"currency\":\"€\","
              "\"powerUnits\":\"kW\",\"values\":{\"driveDailyCost\":13.8,\"presentDailyCost\":20.4,"
              "\"driveYearlyCost\":5037,\"presentYearlyCost\":7446,\"dailySaving\":-6.6,"
              "\"yearlySaving\":2409.01,\"paybackDays\":303,\"paybackYears\":null},"
              "\"hoursPerFlowStep\":[0,0,0,0,0,12,0,0,0,0,12]}\n");
    const std::string nullValues
        = "\"values\":{\"driveDailyCost\":null,\"presentDailyCost\":null,"
          "\"driveYearlyCost\":null,\"presentYearlyCost\":null,\"dailySaving\":null,"
          "\"yearlySaving\":null,\"paybackDays\":null,\"paybackYears\":null}";
    // A refused project that loaded has its hours; an unreadable one has none.
    EXPECT_EQ(bytes(json->project(bad)),
              "{\"file\":\"c.QRX\",\"lblDriveDailycostValue\":null,\"LblPaybackDaysValue\":null,"
              "\"warning\":\"! Total Hours:  <> 24\",\"status\":\"refused\",\"currency\":\"$\","
              "\"powerUnits\":\"Hp\","
                  + nullValues + ",\"hoursPerFlowStep\":[0.25,0,0,0,0,0,0,0,0,0,23.5]}\n");
    // Unlike the refused project, this one leaves currency, power units and hours null.
    EXPECT_EQ(bytes(json->project(unreadable)),
              "{\"file\":\"d.QRX\",\"lblDriveDailycostValue\":null,\"LblPaybackDaysValue\":null,"
              "\"warning\":\"The project file ... cannot be loaded\",\"status\":\"unreadable\","
              "\"currency\":null,\"powerUnits\":null,"
                  + nullValues + ",\"hoursPerFlowStep\":null}\n");

    // CSV quotes a field only when it needs to. "a,b.QRX" and "€ 5,037.00" carry commas, while
    // "303" does not. Figures are written plain, without grouping, and a missing one, like
    // paybackYears here, leaves the row ending in a comma.
    const auto csv = makeResultFormat(OutputFormat::Csv, kLabels, kUsEnglish);
    EXPECT_EQ(bytes(csv->header()),
              "file,lblDriveDailycostValue,LblPaybackDaysValue,warning,status,currency,powerUnits,"
              "driveDailyCost,presentDailyCost,driveYearlyCost,presentYearlyCost,dailySaving,"
              "yearlySaving,paybackDays,paybackYears\n");
    EXPECT_EQ(bytes(csv->project(good)),
              "\"a,b.QRX\",\"€ 5,037.00\",303,,evaluated,€,kW,13.8,20.4,5037,7446,-6.6,2409.01,"
              "303,\n");
    // The two label columns and all eight figure columns stay empty, so the row keeps the header's
    // fifteen fields.
    EXPECT_EQ(bytes(csv->project(bad)), "c.QRX,,,! Total Hours:  <> 24,refused,$,Hp,,,,,,,,\n");
    EXPECT_EQ(bytes(csv->project(unreadable)),
              "d.QRX,,,The project file ... cannot be loaded,unreadable,,,,,,,,,,\n");
}

TEST(CliResultFormatTest, writesTheTariffWhereTheProjectHasOne)
{
    // The demand penalty case of tariff_test.cpp: energy 37230 and 26980.8, peaks 50 and 51.6 kW,
    // demand saving -192. A peak is written to the watt (51.6004 kW: 51.6), money to the cent.
    ProjectOutcome priced = evaluated(QStringLiteral("p.QRX"), QStringLiteral("$"), 1, 1, 1);
    priced.hoursPerFlowStep = {0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 12};
    zorvane::TariffResult tariff;
    tariff.present.energyCost = 37230;
    tariff.drive.energyCost = 26980.8;
    tariff.present.peakKW = 50;
    tariff.drive.peakKW = 51.6004;
    tariff.yearlyDemandSaving = -192.004;
    priced.tariff = tariff;

    const auto json = makeResultFormat(OutputFormat::Json, kLabels, kUsEnglish);
    // The "tariff" object follows "hoursPerFlowStep" only when the project has a tariff set.
    EXPECT_TRUE(json->project(priced).endsWith(
        "\"hoursPerFlowStep\":[0,0,0,0,0,12,0,0,0,0,12],\"tariff\":{\"presentEnergyCost\":37230,"
        "\"driveEnergyCost\":26980.8,\"presentPeakKW\":50,\"drivePeakKW\":51.6,"
        "\"yearlyDemandSaving\":-192}}\n"))
        << bytes(json->project(priced));

    // CSV carries the columns when prices are given for the batch; a project without a tariff
    // (refused) leaves them empty.
    const auto csv = makeResultFormat(OutputFormat::Csv, kLabels, kUsEnglish, false, false, true);
    EXPECT_TRUE(csv->header().endsWith(
        ",presentEnergyCost,driveEnergyCost,presentPeakKW,drivePeakKW,yearlyDemandSaving\n"));
    EXPECT_TRUE(csv->project(priced).endsWith(",37230,26980.8,50,51.6,-192\n"))
        << bytes(csv->project(priced));
    const QByteArray refusedRow
        = csv->project(refused(QStringLiteral("r.QRX"), QStringLiteral("!")));
    // An equal comma count means the refused row has as many fields as the header, so later
    // columns stay aligned.
    EXPECT_EQ(refusedRow.count(','), csv->header().count(','));
    EXPECT_TRUE(refusedRow.endsWith(",,,,,\n"));

    // Text adds a row for each tariff value. Money takes the currency and two decimals (-192.004
    // becomes "$ -192.00"), and peaks take three decimals (51.6004 becomes "51.600 kW").
    const auto text = makeResultFormat(OutputFormat::Text, kLabels, kUsEnglish);
    EXPECT_EQ(bytes(text->project(priced)),
              "p.QRX\n"
              "  lblDriveDailycostValue  $ 5,037.00\n"
              "  LblPaybackDaysValue     303\n"
              "  presentEnergyCost       $ 37,230.00\n"
              "  driveEnergyCost         $ 26,980.80\n"
              "  presentPeakKW           50.000 kW\n"
              "  drivePeakKW             51.600 kW\n"
              "  yearlyDemandSaving      $ -192.00\n"
              "\n");
}

TEST(CliResultFormatTest, escapesWhatEachFormatMust)
{
    // A text with no quote, comma or line break stays as it is. Otherwise it is wrapped in quotes,
    // inner quotes are doubled, and the line break is kept inside them.
    EXPECT_EQ(csvField(QStringLiteral("plain $ 1.00")), QStringLiteral("plain $ 1.00"));
    EXPECT_EQ(csvField(QStringLiteral("say \"hi\", then\nleave")),
              QStringLiteral("\"say \"\"hi\"\", then\nleave\""));
    EXPECT_EQ(jsonString(QStringLiteral("C:\\a \"b\"\n\t") + QChar(1)),
              QStringLiteral("\"C:\\\\a \\\"b\\\"\\n\\t\\u0001\""));
}

TEST(CliResultFormatTest, showsControlCharactersEscapedInTextAndJsonAndKeepsThemInCsv)
{
    // A project text that would set a terminal's title (ESC ] ... BEL) and colour (CSI, both as
    // ESC [ and as the C1 control U+009B).
    const QString file = QStringLiteral("p\x1b]0;owned\x07.QRX");
    const QString warning = QStringLiteral("\"\x1b[31mkW\u009b0m\" is not a power unit");
    const ProjectOutcome outcome = refused(file, warning);

    const auto text = makeResultFormat(OutputFormat::Text, kLabels, kUsEnglish);
    // Text shows each control character as \xNN, the C1 U+009B included, so nothing reaches the
    // terminal raw.
    EXPECT_EQ(bytes(text->project(outcome)),
              "p\\x1b]0;owned\\x07.QRX\n"
              "  warning                 \"\\x1b[31mkW\\x9b0m\" is not a power unit\n"
              "\n");
    const auto json = makeResultFormat(OutputFormat::Json, kLabels, kUsEnglish);
    const std::string line = bytes(json->project(outcome));
    EXPECT_NE(line.find("\"file\":\"p\\u001b]0;owned\\u0007.QRX\""), std::string::npos) << line;
    EXPECT_NE(line.find("\\\"\\u001b[31mkW\\u009b0m\\\""), std::string::npos) << line;
    const auto csv = makeResultFormat(OutputFormat::Csv, kLabels, kUsEnglish);
    // CSV writes the file's bytes unchanged and unquoted, since the name has no comma, quote or
    // line break.
    EXPECT_EQ(csv->project(outcome).left(file.toUtf8().size()), file.toUtf8());
    EXPECT_TRUE(csv->project(outcome).contains(QStringLiteral("\x1b[31mkW\u009b0m").toUtf8()));
}

TEST(CliTerminalTextTest, escapesEveryControlCharacterButTheKeptLineBreaks)
{
    // Each case pairs an input and a line-break mode with the exact text expected.
    const struct
    {
        QString text;
        LineBreaks lineBreaks;
        QString shown;
    } cases[] = {
        {.text = QStringLiteral("plain € text"),
         .lineBreaks = LineBreaks::Escape,
         .shown = QStringLiteral("plain € text")},
        {.text = QStringLiteral("a\x1b[2Jb\x07"),
         .lineBreaks = LineBreaks::Escape,
         .shown = QStringLiteral("a\\x1b[2Jb\\x07")},
        {.text = QStringLiteral("tab\tcr\rnul") + QChar(0) + QStringLiteral("del\x7f"),
         .lineBreaks = LineBreaks::Escape,
         .shown = QStringLiteral("tab\\x09cr\\x0dnul\\x00del\\x7f")},
        {.text = QStringLiteral("c1 \u0085\u009f, not \u00a0"),
         .lineBreaks = LineBreaks::Escape,
         .shown = QStringLiteral("c1 \\x85\\x9f, not \u00a0")},
        {.text = QStringLiteral("line 1\nline 2"),
         .lineBreaks = LineBreaks::Keep,
         .shown = QStringLiteral("line 1\nline 2")},
        {.text = QStringLiteral("line 1\nline 2"),
         .lineBreaks = LineBreaks::Escape,
         .shown = QStringLiteral("line 1\\x0aline 2")},
    };
    // The input is streamed with a failure so the failing case can be named.
    for (const auto &c : cases)
        EXPECT_EQ(terminalText(c.text, c.lineBreaks), c.shown) << c.text.toStdString();
}

TEST(CliBatchSummaryTest, addsUpPerCurrencyAndPaysBackTheTotals)
{
    // Totals are kept per currency, and projects that are refused or lack a figure are counted
    // separately.
    BatchSummary summary;
    // Two dollar projects: 6.60 + 3.40 = 10 a day, 2409 + 1241 = 3650 a year, 2000 + 1000 net.
    summary.add(evaluated(QStringLiteral("a"), QStringLiteral("$"), 6.6, 2409, 2000));
    // Counts as refused and adds to no currency's totals.
    summary.add(refused(QStringLiteral("b"), QStringLiteral("! x")));
    // A negative saving with a positive net starts the euro totals.
    summary.add(evaluated(QStringLiteral("c"), QStringLiteral("€"), -1, -365, 500));
    summary.add(evaluated(QStringLiteral("d"), QStringLiteral("$"), 3.4, 1241, 1000));
    ProjectOutcome err = evaluated(QStringLiteral("e"), QStringLiteral("$"), 0, 0, 99);
    // With its yearly saving unset, this project counts as evaluated but is left out of the dollar
    // sums. That is why the net investment stays 3000 and not 3099.
    err.figures[kYearlySavingFigure].reset();
    summary.add(err);

    // The left-out project still counts here: a, c, d and e make 4.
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
    // 0.8219 is rounded to two decimals.
    EXPECT_EQ(combinedPaybackYears(dollars), QStringLiteral("0.82"));
    // A negative saving never pays back.
    EXPECT_EQ(combinedPaybackDays(summary.currencies()[1]), QStringLiteral("N/A"));

    // The "all" row carries only the counts. Currency rows leave "refused" empty, and the euro row
    // writes its left_out of 0 and N/A for both paybacks.
    const auto csv = makeResultFormat(OutputFormat::Csv, kLabels, kUsEnglish);
    // A table of its own: no blank line before it, since it is never appended to the results.
    EXPECT_EQ(bytes(csv->summary(summary)),
              "currency,evaluated,refused,left_out,daily_saving,yearly_saving,net_investment,"
              "payback_days,payback_years\n"
              "all,4,1,,,,,,\n"
              "$,2,,1,10,3650,3000,300,0.82\n"
              "€,1,,0,-1,-365,500,N/A,N/A\n");
    // Text writes money with the currency and locale grouping, and it gives the reason a project
    // was left out.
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

TEST(CliBatchSummaryTest, anInvestmentBeyondEveryNumberIsAnErrorAndTheJsonStaysValid)
{
    // An inverter cost of "1e309" reads as infinity; with a rebate of "1e309" too, the net is
    // not a number at all.
    for (const double net :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // Built fresh on each pass so the totals hold only these two projects: daily 6.6 + 1 = 7.6
        // and yearly 2409 + 365 = 2774.
        BatchSummary summary;
        summary.add(evaluated(QStringLiteral("a"), QStringLiteral("$"), 6.6, 2409, 2000));
        // 2000 + infinity stays infinite, and 2000 + NaN stays NaN. Either way both paybacks
        // become ERR.
        summary.add(evaluated(QStringLiteral("b"), QStringLiteral("$"), 1, 365, net));
        EXPECT_EQ(combinedPaybackDays(summary.currencies()[0]), QStringLiteral("ERR"));
        EXPECT_EQ(combinedPaybackYears(summary.currencies()[0]), QStringLiteral("ERR"));

        const auto json = makeResultFormat(OutputFormat::Json, kLabels, kUsEnglish);
        // JSON has no number for infinity or NaN, so the net is written as null and the paybacks
        // as the string "ERR". That keeps the line parseable.
        EXPECT_EQ(bytes(json->summary(summary)),
                  "{\"summary\":{\"evaluated\":2,\"refused\":0,\"currencies\":[{\"currency\":\"$\","
                  "\"evaluated\":2,\"leftOut\":0,\"dailySaving\":7.6,\"yearlySaving\":2774,"
                  "\"netInvestment\":null,\"paybackDays\":\"ERR\",\"paybackYears\":\"ERR\"}]}}\n");
        const auto csv = makeResultFormat(OutputFormat::Csv, kLabels, kUsEnglish);
        // CSV puts ERR in the net column itself, beside both paybacks.
        EXPECT_NE(bytes(csv->summary(summary)).find("\n$,2,,0,7.6,2774,ERR,ERR,ERR\n"),
                  std::string::npos);
        const auto text = makeResultFormat(OutputFormat::Text, kLabels, kUsEnglish);
        const std::string written = bytes(text->summary(summary));
        EXPECT_NE(written.find("  net investment        ERR\n"), std::string::npos) << written;
        EXPECT_EQ(written.find("inf"), std::string::npos) << written;
        EXPECT_EQ(written.find("nan"), std::string::npos) << written;
    }
}

TEST(CliBatchSummaryTest, zeroSavingOrZeroInvestment)
{
    // Per the test's name, these totals stand for a zero saving. Like a negative one, it never
    // pays back, so the years read N/A.
    CurrencyTotals totals {QStringLiteral("$"), 1, 0, 0, 100, 0};
    EXPECT_EQ(combinedPaybackYears(totals), QStringLiteral("N/A"));
    // These stand for zero investment with a saving, which has nothing to pay back, so the days
    // read "0".
    totals = {QStringLiteral("$"), 1, 5, 1825, 0, 0};
    EXPECT_EQ(combinedPaybackDays(totals), QStringLiteral("0"));
}

TEST(CliProgressCounterTest, staysQuietForASecondThenCountsAFewTimesASecond)
{
    qint64 now = 0;
    QByteArray shown;
    // The arguments are the total, whether to draw at all, the writer, and a clock in milliseconds
    // that the test sets by hand.
    ProgressCounter counter(
        5, true, [&](const QByteArray &b) { shown += b; }, [&] { return now; });
    now = 999;
    // Each step counts even when it is not drawn, so the first draw at 1000 ms already shows 2.
    counter.step();
    EXPECT_TRUE(shown.isEmpty());
    now = 1000;
    counter.step();
    // Each draw starts with a carriage return so it writes over the previous count on the same
    // line.
    EXPECT_EQ(shown, "\r2/5");
    now = 1050;
    counter.step(); // too soon to redraw
    EXPECT_EQ(shown, "\r2/5");
    now = 1100;
    counter.step();
    EXPECT_EQ(shown, "\r2/5\r4/5");
    counter.step(); // the last one is always drawn
    counter.clear();
    // The clear writes spaces as wide as the last count "5/5", three characters, and then returns
    // to the line start.
    EXPECT_EQ(shown, "\r2/5\r4/5\r5/5\r   \r");

    // While the total is not known (a list read as it goes), the count stands alone.
    QByteArray counted;
    ProgressCounter unknown(
        0, true, [&](const QByteArray &b) { counted += b; }, [&] { return now; });
    // Long past the first second, so the first step is drawn.
    now = 7000;
    unknown.step();
    EXPECT_EQ(counted, "\r1");

    QByteArray quiet;
    // A counter set not to draw writes nothing, past the delay or on clear.
    ProgressCounter off(
        5, false, [&](const QByteArray &b) { quiet += b; }, [&] { return now; });
    now = 5000;
    off.step();
    off.clear();
    EXPECT_TRUE(quiet.isEmpty());
}
