// The command line: what each form asks for, and the mistakes that end in a usage error.

#include "cli/cli_options.h"
#include "cli/file_names.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zorvane;
using namespace zorvane::cli;

namespace {

QStringList args(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *a : list)
        out << QString::fromUtf8(a);
    return out;
}

} // namespace

TEST(CliOptionsTest, readsEveryEvaluateOptionInBothForms)
{
    const Command command
        = parseArguments(args({"--db", "x.mdb", "a.QRX", "--language=Deutsch", "--format", "json",
                               "--summary", "--", "--b.QRX"}));
    const auto *options = std::get_if<EvaluateOptions>(&command);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->projectFiles, args({"a.QRX", "--b.QRX"}));
    EXPECT_EQ(options->databasePath, QStringLiteral("x.mdb"));
    EXPECT_EQ(options->language, QStringLiteral("Deutsch"));
    EXPECT_EQ(options->format, OutputFormat::Json);
    EXPECT_TRUE(options->summary);
    EXPECT_TRUE(options->pdfPath.isEmpty());

    const Command defaults = parseArguments(args({"a.QRX"}));
    ASSERT_TRUE(std::holds_alternative<EvaluateOptions>(defaults));
    EXPECT_EQ(std::get<EvaluateOptions>(defaults).format, OutputFormat::Text);
    EXPECT_FALSE(std::get<EvaluateOptions>(defaults).language.has_value());
    EXPECT_FALSE(std::get<EvaluateOptions>(defaults).quiet);
}

TEST(CliOptionsTest, readsShortFormsBundledOrWithTheirValueAttached)
{
    const Command command
        = parseArguments(args({"-sq0", "-fjson", "-l", "Deutsch", "-T", "list.txt", "-o",
                               "out.json", "--summary-file", "sum.json", "-", "b.QRX"}));
    const auto *options = std::get_if<EvaluateOptions>(&command);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->summary);
    EXPECT_TRUE(options->quiet);
    EXPECT_TRUE(options->nullSeparated);
    EXPECT_EQ(options->format, OutputFormat::Json);
    EXPECT_EQ(options->language, QStringLiteral("Deutsch"));
    EXPECT_EQ(options->filesFrom, QStringLiteral("list.txt"));
    EXPECT_EQ(options->outputPath, QStringLiteral("out.json"));
    EXPECT_EQ(options->summaryPath, QStringLiteral("sum.json"));
    // "-" alone is a project: the one on standard input.
    EXPECT_EQ(options->projectFiles, args({"-", "b.QRX"}));

    // A summary file alone asks for the summary; csv may have one when it has a place of its own.
    const Command csv = parseArguments(args({"-f", "csv", "--summary-file=s.csv", "a.QRX"}));
    ASSERT_TRUE(std::holds_alternative<EvaluateOptions>(csv));
    EXPECT_TRUE(std::get<EvaluateOptions>(csv).summary);
    EXPECT_TRUE(std::holds_alternative<EvaluateOptions>(
        parseArguments(args({"-f", "csv", "-s", "-o", "r.csv", "a.QRX"}))));
    // The list alone is enough.
    EXPECT_TRUE(std::holds_alternative<EvaluateOptions>(parseArguments(args({"-T", "l.txt"}))));
}

TEST(CliOptionsTest, readsTheAnalysisAndTheSettingsItTakes)
{
    const Command command = parseArguments(
        args({"-a", "--life=10", "--discount-rate", "8", "--escalation", "-1.5", "a.QRX"}));
    const auto *options = std::get_if<EvaluateOptions>(&command);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->analysis);
    const auto &given = options->analysisSettings;
    EXPECT_FALSE(given[std::size_t(AnalysisSetting::GridFactor)].has_value());
    EXPECT_EQ(given[std::size_t(AnalysisSetting::ServiceLife)], 10.0);
    EXPECT_EQ(given[std::size_t(AnalysisSetting::DiscountRate)], 8.0);
    EXPECT_EQ(given[std::size_t(AnalysisSetting::Escalation)], -1.5);
    EXPECT_FALSE(std::get<EvaluateOptions>(parseArguments(args({"a.QRX"}))).analysis);
}

TEST(CliOptionsTest, readsThePlantModelsFigures)
{
    const Command command = parseArguments(
        args({"--static-head", "35", "--units=3", "--drive-load-loss", "2.5", "a.QRX"}));
    const auto *options = std::get_if<EvaluateOptions>(&command);
    ASSERT_TRUE(options);
    const PlantOverrides &plant = options->plant;
    EXPECT_EQ(plant[std::size_t(PlantParameter::StaticHead)], 35.0);
    EXPECT_EQ(plant[std::size_t(PlantParameter::Units)], 3.0);
    EXPECT_EQ(plant[std::size_t(PlantParameter::DriveLoadLoss)], 2.5);
    EXPECT_FALSE(plant[std::size_t(PlantParameter::ShutoffHead)].has_value());
    EXPECT_TRUE(anyPlantOverride(plant));
    EXPECT_FALSE(
        anyPlantOverride(std::get<EvaluateOptions>(parseArguments(args({"a.QRX"}))).plant));

    // Each option's limits, at and beyond them.
    struct Case
    {
        const char *option;
        const char *value;
        bool accepted;
    };
    for (const Case &c :
         {Case {"--static-head", "95", true}, Case {"--static-head", "95.5", false},
          Case {"--shutoff-head", "100", false}, Case {"--shutoff-head", "200", true},
          Case {"--motor-efficiency", "49", false}, Case {"--motor-fixed-loss", "100", true},
          Case {"--drive-standby-loss", "5.1", false}, Case {"--drive-load-loss", "-1", false},
          Case {"--units", "1.5", false}, Case {"--units", "8", true},
          Case {"--units", "1e1", false}}) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        const Command parsed = parseArguments(args({c.option, c.value, "a.QRX"}));
        EXPECT_EQ(std::holds_alternative<EvaluateOptions>(parsed), c.accepted);
    }
}

TEST(CliOptionsTest, readsBinLog)
{
    const Command command = parseArguments(
        args({"bin-log", "log.csv", "--column", "Flow m3/h", "--flow-max=250", "--into", "p.QRX"}));
    const auto *options = std::get_if<BinLogOptions>(&command);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->logFile, QStringLiteral("log.csv"));
    EXPECT_EQ(options->column, QStringLiteral("Flow m3/h"));
    EXPECT_EQ(options->flowMax, 250);
    EXPECT_EQ(options->intoProject, QStringLiteral("p.QRX"));
    EXPECT_EQ(options->dateOrder, DateOrder::FromFile);
    EXPECT_EQ(std::get<BinLogOptions>(parseArguments(args({"bin-log", "l.csv"}))).flowMax,
              kDefaultFlowMax);
    EXPECT_EQ(std::get<BinLogOptions>(parseArguments(args({"bin-log", "--day-first", "l.csv"})))
                  .dateOrder,
              DateOrder::DayFirst);
    EXPECT_EQ(std::get<BinLogOptions>(parseArguments(args({"bin-log", "l.csv", "--month-first"})))
                  .dateOrder,
              DateOrder::MonthFirst);
}

namespace {

// A day type as --day-type takes it: NAME,DAYS and 24 flows, `low` % but for `high` % from 8:00
// to 20:00.
std::string dayTypeArgument(const char *name, const char *days, const char *low, const char *high)
{
    std::string text = std::string(name) + ',' + days;
    for (int hour = 0; hour < 24; ++hour)
        text += std::string(",") + (hour >= 8 && hour < 20 ? high : low);
    return text;
}

} // namespace

TEST(CliOptionsTest, readsDayTypesHourPricesAndTheDemandCharge)
{
    const std::string weekdays = dayTypeArgument("Weekdays", "250", "50", "100");
    const std::string weekends = dayTypeArgument("Weekends", "114.5", "0", "50");
    // Off-peak 0.08 until 8:00 and from 20:00, peak 0.2 between: three runs, three periods.
    const char *prices = "0.08,0.08,0.08,0.08,0.08,0.08,0.08,0.08,0.2,0.2,0.2,0.2,0.2,0.2,0.2,0.2,"
                         "0.2,0.2,0.2,0.2,0.08,0.08,0.08,0.08";
    const Command command = parseArguments(
        args({"--day-type", weekdays.c_str(), "a.QRX", "--day-type", weekends.c_str(),
              "--hour-prices", prices, "--demand-charge", "12,20,6"}));
    const auto *options = std::get_if<EvaluateOptions>(&command);
    ASSERT_TRUE(options) << std::get<UsageError>(command).message.toStdString();
    const DayTariffOverrides &given = options->dayTariff;
    ASSERT_TRUE(given.dayTypes.has_value());
    ASSERT_EQ(given.dayTypes->size(), 2u);
    EXPECT_EQ(given.dayTypes->at(0).name, QStringLiteral("Weekdays"));
    EXPECT_EQ(given.dayTypes->at(1).daysPerYear, 114.5);
    EXPECT_EQ(given.dayTypes->at(0).flowSteps[7], 5);
    EXPECT_EQ(given.dayTypes->at(0).flowSteps[8], 10);
    EXPECT_EQ(given.dayTypes->at(1).flowSteps[19], 5);
    EXPECT_EQ(given.dayTypes->at(1).flowSteps[20], 0);
    EXPECT_EQ(given.pricePeriods,
              (std::vector<PricePeriod> {{.hours = {0, 8}, .pricePerKWh = 0.08},
                                         {.hours = {8, 20}, .pricePerKWh = 0.2},
                                         {.hours = {20, 24}, .pricePerKWh = 0.08}}));
    EXPECT_EQ(given.demandCharge, (DemandCharge {.chargePerKWMonth = 12, .hours = {20, 6}}));

    // The rate alone bills the whole day; nothing given leaves the project's own.
    EXPECT_EQ(std::get<EvaluateOptions>(parseArguments(args({"--demand-charge", "7.5", "a.QRX"})))
                  .dayTariff.demandCharge,
              (DemandCharge {.chargePerKWMonth = 7.5, .hours = {0, 24}}));
    const DayTariffOverrides none
        = std::get<EvaluateOptions>(parseArguments(args({"a.QRX"}))).dayTariff;
    EXPECT_FALSE(none.dayTypes || none.pricePeriods || none.demandCharge);
    EXPECT_TRUE(std::get<BinLogOptions>(parseArguments(args({"bin-log", "l.csv", "--day-types"})))
                    .dayTypes);
}

TEST(CliOptionsTest, refusesBadDayTypesPricesAndDemandChargesSayingWhy)
{
    const std::string good = dayTypeArgument("Weekdays", "250", "50", "100");
    const std::string fiveFlows = "Weekdays,250,50,50,50,50,50";
    const std::string noName = dayTypeArgument(" ", "250", "50", "100");
    const std::string steppy = dayTypeArgument("Weekdays", "250", "55", "100");
    const std::string over = dayTypeArgument("Weekdays", "250", "50", "110");
    const std::string manyDays = dayTypeArgument("Weekdays", "366", "50", "100");
    const std::string sixMonths = dayTypeArgument("Half", "200", "50", "100");
    struct Refusal
    {
        std::vector<const char *> arguments;
        const char *message;
    };
    const Refusal cases[] = {
        {{"--day-type", fiveFlows.c_str()},
         "--day-type takes NAME,DAYS and 24 flows in %, not 7 values: \"Weekdays,250,50,50,50,50,"
         "50\""},
        {{"--day-type", noName.c_str()}, "the name is empty"},
        {{"--day-type", steppy.c_str()}, "the flow at 0:00 is not one of 0, 10, ..., 100"},
        {{"--day-type", over.c_str()}, "the flow at 8:00 is not one of 0, 10, ..., 100"},
        {{"--day-type", manyDays.c_str()}, "the days are no number from 0 to 365"},
        {{"--day-type", sixMonths.c_str(), "--day-type", sixMonths.c_str()},
         "the days of the --day-type options add up to 400, not 1 to 365"},
        {{"--day-type", good.c_str(), "--day-type", good.c_str(), "--day-type", good.c_str(),
          "--day-type", good.c_str(), "--day-type", good.c_str()},
         "--day-type is given at most 4 times"},
        {{"--hour-prices", "0.1,0.2"}, "--hour-prices takes 24 prices, not 2: \"0.1,0.2\""},
        {{"--hour-prices",
          "0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,-0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,"
          "0.1,0.1,0.1"},
         "--hour-prices takes prices of 0 or more, not \"-0.1\" at 13:00"},
        {{"--demand-charge", "12,8"}, "--demand-charge takes RATE (0 or more) or RATE,FROM,TO"},
        {{"--demand-charge", "-1"}, "not \"-1\""},
        {{"--demand-charge", "12,8,8"}, "not \"12,8,8\""},
        {{"--demand-charge", "12,8,25"}, "not \"12,8,25\""},
        {{"--demand-charge", "12,7.5,20"}, "not \"12,7.5,20\""},
        {{"--demand-charge", "nan"}, "not \"nan\""},
    };
    for (const Refusal &c : cases) {
        std::vector<const char *> arguments = c.arguments;
        arguments.push_back("a.QRX");
        QStringList list;
        for (const char *a : arguments)
            list << QString::fromUtf8(a);
        SCOPED_TRACE(list.join(u' ').toStdString());
        const Command command = parseArguments(list);
        const auto *error = std::get_if<UsageError>(&command);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->message.contains(QString::fromUtf8(c.message)))
            << error->message.toStdString();
    }
}

TEST(CliOptionsTest, helpAndVersionWinAnywhereBeforeTheEndOfOptions)
{
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(parseArguments(args({"a.QRX", "--help"}))));
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(parseArguments(args({"bin-log", "-h"}))));
    EXPECT_FALSE(std::holds_alternative<HelpRequest>(parseArguments(args({"--", "--help"}))));
    EXPECT_TRUE(std::holds_alternative<VersionRequest>(parseArguments(args({"-V"}))));
    EXPECT_TRUE(std::holds_alternative<VersionRequest>(
        parseArguments(args({"--format", "x", "--version"}))));
    EXPECT_EQ(versionLine(), QStringLiteral("zorvane-calc 1.04\n"));
    for (const char *name : {"--db",
                             "--language",
                             "--format",
                             "--pdf",
                             "--summary",
                             "--summary-file",
                             "--output",
                             "--files-from",
                             "--null",
                             "--quiet",
                             "--version",
                             "bin-log",
                             "--column",
                             "--flow-max",
                             "--into",
                             "Exit status",
                             "\"status\"",
                             "\"values\"",
                             "presentYearlyCost",
                             "paybackYears",
                             "powerUnits",
                             "payback_years"})
        EXPECT_TRUE(helpText().contains(QString::fromUtf8(name))) << name;
}

struct CommandLine
{
    std::vector<const char *> arguments;
};

void PrintTo(const CommandLine &line, std::ostream *os)
{
    for (const char *argument : line.arguments)
        *os << argument << ' ';
}

class CliUsageErrorTest : public ::testing::TestWithParam<CommandLine>
{
};

TEST_P(CliUsageErrorTest, isRefused)
{
    QStringList list;
    for (const char *a : GetParam().arguments)
        list << decodeFileName(a);
    const Command command = parseArguments(list);
    const auto *error = std::get_if<UsageError>(&command);
    ASSERT_TRUE(error) << list.join(u' ').toStdString();
    EXPECT_FALSE(error->message.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliUsageErrorTest,
    ::testing::Values(CommandLine {{}}, CommandLine {{"--summary"}},
                      CommandLine {{"--format", "xml", "a.QRX"}}, CommandLine {{"a.QRX", "--db"}},
                      CommandLine {{"--db=", "a.QRX"}}, CommandLine {{"--verbose", "a.QRX"}},
                      CommandLine {{"--summary=yes", "a.QRX"}},
                      CommandLine {{"--pdf", "r.pdf", "a.QRX", "b.QRX"}}, CommandLine {{"bin-log"}},
                      CommandLine {{"bin-log", "a.csv", "b.csv"}},
                      CommandLine {{"bin-log", "a.csv", "--flow-max", "0"}},
                      CommandLine {{"bin-log", "a.csv", "--flow-max", "lots"}},
                      CommandLine {{"bin-log", "a.csv", "--summary"}},
                      // Short forms: unknown, missing their value, or a flag given a value.
                      CommandLine {{"-x", "a.QRX"}}, CommandLine {{"-sx", "a.QRX"}},
                      CommandLine {{"a.QRX", "-f"}}, CommandLine {{"--quiet=yes", "a.QRX"}},
                      // Standard input holds one thing once.
                      CommandLine {{"-", "-"}}, CommandLine {{"-T", "-", "-"}},
                      CommandLine {{"--null", "a.QRX"}},
                      CommandLine {{"--pdf", "r.pdf", "-T", "list.txt", "a.QRX"}},
                      // A csv summary is never appended to the results.
                      CommandLine {{"-f", "csv", "--summary", "a.QRX"}},
                      CommandLine {{"-o", "r", "--summary-file", "r", "a.QRX"}},
                      // Only a project is opened by name bytes that are not UTF-8.
                      CommandLine {{"--db", "latin1_\xe9.mdb", "a.QRX"}},
                      CommandLine {{"bin-log", "log_\xe9.csv"}},
                      // Analysis settings outside their limits, or without the analysis.
                      CommandLine {{"-a", "--life", "0", "a.QRX"}},
                      CommandLine {{"-a", "--life", "2.5", "a.QRX"}},
                      CommandLine {{"-a", "--grid-factor", "-0.1", "a.QRX"}},
                      CommandLine {{"-a", "--discount-rate", "5%", "a.QRX"}},
                      CommandLine {{"-a", "--escalation", "1,5", "a.QRX"}},
                      CommandLine {{"--life", "10", "a.QRX"}},
                      CommandLine {{"bin-log", "a.csv", "--day-first", "--month-first"}}),
    [](const auto &info) { return std::to_string(info.index); });

namespace {

QString sourceText(const char *path)
{
    QFile file(QStringLiteral(ZORVANE_SOURCE_DIR "/") + QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The words of a list in the completion script: `local NAME="--a --b ..."`.
QStringList completionList(const QString &script, const char *name)
{
    const QRegularExpression list(QStringLiteral("%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    return list.match(script).captured(1).split(QRegularExpression(QStringLiteral("\\s+")),
                                                Qt::SkipEmptyParts);
}

// An option as the manual page writes it: every "-" escaped ("\-\-day\-first", "\-q").
QString inManualPage(const QString &option)
{
    return QString(option).replace(u'-', QStringLiteral("\\-"));
}

} // namespace

// Every option of the option tables is in the help text, the manual page and the bash completion
// of its command, so that an option added to the program is not forgotten in one of them.
TEST(CliOptionsTest, everyOptionIsInTheHelpTheManualPageAndTheCompletion)
{
    const QString help = helpText();
    const QString manual = sourceText("assets/man/zorvane-calc.1");
    const QString completion = sourceText("assets/completion/zorvane-calc");
    const struct
    {
        const char *command;
        QList<OptionName> options;
        QStringList completed;
    } commands[] {
        {"evaluate", evaluateOptionNames(), completionList(completion, "evaluate_options")},
        {"bin-log", binLogOptionNames(), completionList(completion, "binlog_options")},
    };
    for (const auto &command : commands) {
        ASSERT_FALSE(command.options.isEmpty());
        for (const OptionName &option : command.options) {
            const std::string shown = command.command + (" " + option.longName.toStdString());
            EXPECT_TRUE(help.contains(option.longName)) << shown;
            EXPECT_TRUE(manual.contains(inManualPage(option.longName))) << shown;
            EXPECT_TRUE(command.completed.contains(option.longName)) << shown;
            if (option.shortName.isNull())
                continue;
            const QString shortName = QStringLiteral("-") + option.shortName;
            EXPECT_TRUE(help.contains(shortName + QStringLiteral(", ") + option.longName)) << shown;
            // "\-q" standing alone, not the start of "\-\-quiet".
            const QRegularExpression manualShort(
                QStringLiteral("(?<!-)") + QRegularExpression::escape(inManualPage(shortName))
                + QStringLiteral("(?![\\w\\\\])"));
            EXPECT_TRUE(manualShort.match(manual).hasMatch()) << shown;
        }
    }
}
