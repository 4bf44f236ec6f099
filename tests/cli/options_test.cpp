// The command line: what each form asks for, and the mistakes that end in a usage error.

#include "cli/cli_options.h"

#include <gtest/gtest.h>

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
    const Command command = parseArguments(args({"--db", "x.mdb", "a.QRX", "--language=Deutsch",
                                                 "--format", "csv", "--summary", "--", "--b.QRX"}));
    const auto *options = std::get_if<EvaluateOptions>(&command);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->projectFiles, args({"a.QRX", "--b.QRX"}));
    EXPECT_EQ(options->databasePath, QStringLiteral("x.mdb"));
    EXPECT_EQ(options->language, QStringLiteral("Deutsch"));
    EXPECT_EQ(options->format, OutputFormat::Csv);
    EXPECT_TRUE(options->summary);
    EXPECT_TRUE(options->pdfPath.isEmpty());

    const Command defaults = parseArguments(args({"a.QRX"}));
    ASSERT_TRUE(std::holds_alternative<EvaluateOptions>(defaults));
    EXPECT_EQ(std::get<EvaluateOptions>(defaults).format, OutputFormat::Text);
    EXPECT_FALSE(std::get<EvaluateOptions>(defaults).language.has_value());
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

TEST(CliOptionsTest, helpWinsAnywhereBeforeTheEndOfOptions)
{
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(parseArguments(args({"a.QRX", "--help"}))));
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(parseArguments(args({"bin-log", "-h"}))));
    EXPECT_FALSE(std::holds_alternative<HelpRequest>(parseArguments(args({"--", "--help"}))));
    for (const char *name : {"--db", "--language", "--format", "--pdf", "--summary", "bin-log",
                             "--column", "--flow-max", "--into", "Exit status"})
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
        list << QString::fromUtf8(a);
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
                      CommandLine {{"bin-log", "a.csv", "--day-first", "--month-first"}}),
    [](const auto &info) { return std::to_string(info.index); });
