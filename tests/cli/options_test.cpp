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
