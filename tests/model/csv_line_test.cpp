// Splitting CSV lines: quoting as spreadsheets write it, and a time linear in the line whatever
// its quotes. Expected fields are read off the lines by hand.

#include "model/csv_line.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

struct SplitCase
{
    const char *line;
    std::optional<QStringList> fields;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << '"' << c.line << '"';
}

class CsvLineTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(CsvLineTest, splitsQuotedAndPlainFields)
{
    EXPECT_EQ(splitCsvLine(QString::fromUtf8(GetParam().line), u','), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvLineTest,
    ::testing::Values(
        SplitCase {.line = " a , b ,c", .fields = QStringList {"a", "b", "c"}},
        SplitCase {.line = "\"a, b\",\" c \"", .fields = QStringList {"a, b", " c "}},
        SplitCase {.line = "\"say \"\"hi\"\"\",x", .fields = QStringList {"say \"hi\"", "x"}},
        // A quote after text is an ordinary character; after blanks it opens a quoted field.
        SplitCase {.line = "ab\"c\"d,  \"e,f\"", .fields = QStringList {"ab\"c\"d", "e,f"}},
        // After an empty quoted field and a blank, a quote opens the field anew.
        SplitCase {.line = "\"\" \"x,y\"", .fields = QStringList {"x,y"}},
        SplitCase {.line = "", .fields = QStringList {""}},
        SplitCase {.line = "a,\"open", .fields = std::nullopt}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(CsvLineTest, takesTheDelimiterTheHeaderUsesMost)
{
    EXPECT_EQ(detectCsvDelimiter(u"time;flow;\"a,b\""), u';');
    EXPECT_EQ(detectCsvDelimiter(u"time\tflow"), u'\t');
    EXPECT_EQ(detectCsvDelimiter(u"time,flow;x"), u','); // a tie goes to the comma
    EXPECT_EQ(detectCsvDelimiter(u"time"), u',');
}

// A field of text followed by 300,000 quotes: each character is an ordinary one. A splitter that
// looks back over the field at every quote copies about 9e10 characters here (minutes); a linear
// one reads the line once.
TEST(CsvLineTest, splitsAFieldOfManyQuotesInOnePass)
{
    constexpr qsizetype kQuotes = 300'000;
    const QString field = QStringLiteral("x") + QString(kQuotes, u'"');
    const auto fields = splitCsvLine(field + QStringLiteral(",1"), u',');
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->size(), 2);
    EXPECT_EQ(fields->at(0), field);
    EXPECT_EQ(fields->at(1), QStringLiteral("1"));
}

} // namespace
