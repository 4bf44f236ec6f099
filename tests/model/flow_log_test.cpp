// Logged flow to duty-cycle hours: reading the CSV (columns, bad rows, date-times) and binning
// (time weights, gaps, values out of range, the rounding that makes the hours add up to 24).
// Expected hours are worked out by hand from the sample times in each test; the epoch
// milliseconds come from Python's datetime.

#include "model/duty_cycle_bins.h"
#include "model/flow_log.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace zorvane;

namespace {

struct DateTimeCase
{
    const char *text;
    std::optional<qint64> ms;
};

void PrintTo(const DateTimeCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class IsoDateTimeTest : public ::testing::TestWithParam<DateTimeCase>
{
};

TEST_P(IsoDateTimeTest, readsTheIsoFormsAndNothingElse)
{
    EXPECT_EQ(parseIsoDateTime(QString::fromUtf8(GetParam().text)), GetParam().ms)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, IsoDateTimeTest,
    ::testing::Values(
        DateTimeCase {"1970-01-01T00:00:00Z", 0}, DateTimeCase {"1969-12-31T23:59:59", -1000},
        DateTimeCase {"2024-03-01T08:15:00", 1709280900000},
        DateTimeCase {" 2024-03-01 08:15 ", 1709280900000},
        DateTimeCase {"2024-03-01T08:15:00.250+01:00", 1709277300250},
        DateTimeCase {"2024-03-01T08:15:00,25+01", 1709277300250},
        DateTimeCase {"2024-03-01T08:15:00-0530", 1709300700000},
        DateTimeCase {"2024-02-29", 1709164800000},
        // The calendar's ends: year 0000 (-62167219200 s, proleptic Gregorian) and
        // 9999-12-31 (253402214400 s); 2000 is a leap year, 1900 is not.
        DateTimeCase {"0000-01-01", -62167219200000}, DateTimeCase {"0000-02-29", -62162121600000},
        DateTimeCase {"9999-12-31", 253402214400000}, DateTimeCase {"2000-02-29", 951782400000},
        DateTimeCase {"1900-02-29", std::nullopt}, DateTimeCase {"2023-02-29", std::nullopt},
        DateTimeCase {"2024-13-01T00:00", std::nullopt},
        DateTimeCase {"2024-03-01T24:00", std::nullopt},
        DateTimeCase {"2024-03-01T08:15:00+25:00", std::nullopt},
        DateTimeCase {"2024-03-01T08:15:00 CET", std::nullopt},
        DateTimeCase {"01/03/2024 08:15", std::nullopt}, DateTimeCase {"12.5", std::nullopt},
        DateTimeCase {"", std::nullopt}),
    [](const auto &info) { return std::to_string(info.index); });

FlowLog readOk(const std::variant<FlowLog, LogError> &reading)
{
    if (const auto *error = std::get_if<LogError>(&reading)) {
        ADD_FAILURE() << error->reason.toStdString();
        return {};
    }
    return std::get<FlowLog>(reading);
}

QString errorOf(const std::variant<FlowLog, LogError> &reading)
{
    const auto *error = std::get_if<LogError>(&reading);
    return error ? error->reason : QStringLiteral("(read)");
}

} // namespace

TEST(FlowLogTest, countsEveryRowItCannotUseWithItsLineAndReason)
{
    const auto reading = readFlowLog("time,flow,note\n"
                                     "2024-03-01T00:00:00,50,ok\n"
                                     "2024-03-01T00:10:00,abc,x\n"
                                     "\n"
                                     "not a date,40,\n"
                                     "2024-03-01T00:00:00,40\n"
                                     "\"2024-03-01T00:20:00,60\n"
                                     "2024-03-01T00:30:00\n"
                                     "2024-03-01T01:00:00,100,ok\n"
                                     "2024-03-01T01:10:00,,\n",
                                     QString());
    const FlowLog log = readOk(reading);
    EXPECT_EQ(log.timestampColumn, QStringLiteral("time"));
    EXPECT_EQ(log.valueColumn, QStringLiteral("flow"));
    ASSERT_EQ(log.samples.size(), 2u);
    EXPECT_EQ(log.samples[1].value, 100);
    EXPECT_EQ(log.badRowCount, 6);
    ASSERT_EQ(log.firstBadRows.size(), static_cast<std::size_t>(kReportedBadRows));
    const int lines[] = {3, 5, 6, 7, 8};
    for (int i = 0; i < kReportedBadRows; ++i)
        EXPECT_EQ(log.firstBadRows[static_cast<std::size_t>(i)].line, lines[i]);
    EXPECT_TRUE(log.firstBadRows[0].reason.contains(QStringLiteral("\"abc\"")));
    EXPECT_TRUE(log.firstBadRows[2].reason.contains(QStringLiteral("not after")));

    // The same reasons in parts, for a caller that words them in another language.
    const BadRowKind kinds[]
        = {BadRowKind::NoNumber, BadRowKind::NoDateTime, BadRowKind::NotAfterPrevious,
           BadRowKind::OpenQuote, BadRowKind::TooFewFields};
    for (int i = 0; i < kReportedBadRows; ++i)
        EXPECT_EQ(log.firstBadRows[static_cast<std::size_t>(i)].kind, kinds[i]) << i;
    EXPECT_EQ(log.firstBadRows[0].column, QStringLiteral("flow"));
    EXPECT_EQ(log.firstBadRows[0].text, QStringLiteral("\"abc\""));
    EXPECT_EQ(log.firstBadRows[1].column, QStringLiteral("time"));
    EXPECT_EQ(log.firstBadRows[1].text, QStringLiteral("\"not a date\""));
    EXPECT_EQ(log.firstBadRows[2].text, QStringLiteral("2024-03-01T00:00:00"));
    EXPECT_EQ(log.firstBadRows[4].fieldCount, 1);
    EXPECT_EQ(log.firstBadRows[4].expectedFieldCount, 2);
}

TEST(FlowLogTest, findsColumnsByContentOrByNameInSemicolonLogs)
{
    // A spreadsheet export: byte order mark, CR LF, semicolons, quoted names, the timestamp not
    // first, and a speed column before the flow column.
    const QByteArray data = "\xEF\xBB\xBF\"Pump; speed\";\"Zeit\";\"Flow m3/h\"\r\n"
                            "1450;2024-03-01 00:00;80\r\n"
                            "1480;2024-03-01 00:15;90\r\n";
    const FlowLog byContent = readOk(readFlowLog(data, QString()));
    EXPECT_EQ(byContent.timestampColumn, QStringLiteral("Zeit"));
    EXPECT_EQ(byContent.valueColumn, QStringLiteral("Pump; speed"));
    EXPECT_EQ(byContent.samples.size(), 2u);

    const FlowLog byName = readOk(readFlowLog(data, QStringLiteral("flow M3/H")));
    EXPECT_EQ(byName.valueColumn, QStringLiteral("Flow m3/h"));
    ASSERT_EQ(byName.samples.size(), 2u);
    EXPECT_EQ(byName.samples[0].value, 80);
    EXPECT_EQ(byName.samples[1].timeMs - byName.samples[0].timeMs, 15 * 60 * 1000);
}

// The samples of a reading whose timestamp column is named, or why it refuses the log.
std::variant<FlowLog, LogError> readWithTimestampColumn(QByteArrayView data,
                                                        const QString &timestampColumn,
                                                        const QString &valueColumn)
{
    FlowLog log;
    std::vector<LogSample> monthFirst;
    FlowLogReader reader(
        LogReadOptions {valueColumn, DateOrder::FromFile},
        [&](DateOrder order, const LogSample &sample) {
            (order == DateOrder::MonthFirst ? monthFirst : log.samples).push_back(sample);
        },
        timestampColumn);
    if (const auto error = reader.add(data))
        return *error;
    auto reading = reader.finish();
    if (const auto *error = std::get_if<LogError>(&reading))
        return *error;
    static_cast<LogSummary &>(log) = std::get<LogSummary>(reading);
    if (log.dateOrder == DateOrder::MonthFirst)
        log.samples = monthFirst;
    return log;
}

TEST(FlowLogTest, takesTheNamedTimestampColumnOverTheFirstOneHoldingADate)
{
    // Two date columns: the logger's own clock first, the plant's local time second. The rows
    // are 15 min apart by the local clock and one hour apart by the logger's.
    const QByteArray data = "logged,local,flow\n"
                            "2024-03-01 09:00,2024-03-01 08:00,80\n"
                            "2024-03-01 10:00,2024-03-01 08:15,90\n"
                            "2024-03-01 11:00,no time,95\n";
    const FlowLog local
        = readOk(readWithTimestampColumn(data, QStringLiteral("LOCAL"), QStringLiteral("flow")));
    EXPECT_EQ(local.timestampColumn, QStringLiteral("local"));
    ASSERT_EQ(local.samples.size(), 2u);
    EXPECT_EQ(local.samples[1].timeMs - local.samples[0].timeMs, 15 * 60 * 1000);
    EXPECT_EQ(local.badRowCount, 1); // the row without a local time, whatever the logger's says
    EXPECT_EQ(local.firstBadRows.at(0).line, 4);

    EXPECT_TRUE(errorOf(readWithTimestampColumn(data, QStringLiteral("clock"), QString()))
                    .contains(QStringLiteral("\"clock\"")));
    EXPECT_TRUE(
        errorOf(readWithTimestampColumn(data, QStringLiteral("flow"), QStringLiteral("flow")))
            .contains(QStringLiteral("one column")));
    EXPECT_TRUE(
        errorOf(readWithTimestampColumn(data, QStringLiteral("flow"), QStringLiteral("local")))
            .contains(QStringLiteral("date-time in column")));
    // The same refusals in parts, for a caller that words them in another language.
    const struct
    {
        const char *timestampColumn;
        const char *valueColumn;
        LogRefusal refusal;
        const char *column;
    } refusals[] = {{"clock", "", LogRefusal::NoColumn, "clock"},
                    {"flow", "flow", LogRefusal::SameColumn, "flow"},
                    {"FLOW", "local", LogRefusal::NoDateInColumn, "flow"}};
    for (const auto &c : refusals) {
        const auto reading = readWithTimestampColumn(data, QString::fromUtf8(c.timestampColumn),
                                                     QString::fromUtf8(c.valueColumn));
        ASSERT_TRUE(std::holds_alternative<LogError>(reading)) << c.timestampColumn;
        EXPECT_EQ(std::get<LogError>(reading).refusal, c.refusal) << c.timestampColumn;
        EXPECT_EQ(std::get<LogError>(reading).column, QString::fromUtf8(c.column));
    }
}

TEST(FlowLogTest, refusesLogsItCannotUseAtAll)
{
    EXPECT_TRUE(errorOf(readFlowLog("", QString())).contains(QStringLiteral("empty")));
    EXPECT_TRUE(errorOf(readFlowLog("time,flow\n", QString())).contains(QStringLiteral("no rows")));
    EXPECT_TRUE(
        errorOf(readFlowLog("flow\n2024-03-01,5\n", QString())).contains(QStringLiteral("header")));
    EXPECT_TRUE(
        errorOf(readFlowLog("a,b\n1,2\n3,4\n", QString())).contains(QStringLiteral("date-time")));
    const QString missing
        = errorOf(readFlowLog("time,flow\n2024-03-01,5\n", QStringLiteral("speed")));
    EXPECT_TRUE(missing.contains(QStringLiteral("\"speed\""))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("\"time\", \"flow\""))) << missing.toStdString();
}

TEST(FlowLogTest, refusesRowsWithMoreFieldsThanTheHeader)
{
    // An empty field shifts the only number past the header: no column to name, no crash.
    EXPECT_TRUE(errorOf(readFlowLog("time,flow\n2024-03-01T00:00:00,,50\n", QString()))
                    .contains(QStringLiteral("date-time and a number")));

    // A decimal comma in a comma-separated log splits the value into two fields.
    const FlowLog log = readOk(readFlowLog("time,flow\n"
                                           "2024-03-01T00:00:00,5,5\n"
                                           "2024-03-01T00:10:00,5\n"
                                           "2024-03-01T00:20:00,6\n",
                                           QString()));
    ASSERT_EQ(log.samples.size(), 2u);
    EXPECT_EQ(log.samples[0].value, 5);
    EXPECT_EQ(log.badRowCount, 1);
    ASSERT_EQ(log.firstBadRows.size(), 1u);
    EXPECT_EQ(log.firstBadRows[0].line, 2);
    EXPECT_EQ(log.firstBadRows[0].reason, QStringLiteral("3 fields, the header has 2"));
    EXPECT_EQ(log.firstBadRows[0].kind, BadRowKind::TooManyFields);
    EXPECT_EQ(log.firstBadRows[0].fieldCount, 3);
    EXPECT_EQ(log.firstBadRows[0].expectedFieldCount, 2);
}

struct RefusalCase
{
    const char *name;
    QByteArray data;
    const char *valueColumn = "";
    LogRefusal refusal = LogRefusal::Other;
    const char *column = "";
    qint64 line = 0;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class LogRefusalTest : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(LogRefusalTest, namesWhatMadeTheLogUnusableBesideTheReason)
{
    const RefusalCase &c = GetParam();
    const auto reading = readFlowLog(c.data, QString::fromUtf8(c.valueColumn));
    const auto *error = std::get_if<LogError>(&reading);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->refusal, c.refusal) << error->reason.toStdString();
    EXPECT_EQ(error->column, QString::fromUtf8(c.column));
    EXPECT_EQ(error->line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    FlowLogTest, LogRefusalTest,
    ::testing::Values(
        RefusalCase {.name = "empty", .data = "", .refusal = LogRefusal::Empty},
        RefusalCase {.name = "header only", .data = "time,flow\n", .refusal = LogRefusal::NoRows},
        RefusalCase {.name = "one-column header",
                     .data = "\nflow\n2024-03-01,5\n",
                     .refusal = LogRefusal::NoHeader,
                     .line = 2},
        RefusalCase {.name = "no such column",
                     .data = "time,flow\n2024-03-01,5\n",
                     .valueColumn = "speed",
                     .refusal = LogRefusal::NoColumn,
                     .column = "speed"},
        RefusalCase {.name = "no date beside the named column",
                     .data = "a,b\n1,2\n",
                     .valueColumn = "B",
                     .refusal = LogRefusal::NoDateBesideColumn,
                     .column = "b"},
        RefusalCase {.name = "no date and number",
                     .data = "a,b\n1,2\n",
                     .refusal = LogRefusal::NoDateAndNumber},
        RefusalCase {.name = "slash dates either way",
                     .data = "time,flow\n01/02/2024,5\n03/02/2024,6\n",
                     .refusal = LogRefusal::AmbiguousDateOrder},
        RefusalCase {.name = "no line end",
                     .data = "time,flow\n" + QByteArray(kMaxLineBytes + 1, 'x'),
                     .refusal = LogRefusal::NoLineEnd,
                     .line = 2}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(FlowLogTest, readsTheSameInPiecesOfAnySizeAsWhole)
{
    // Line ends of every kind, a CR LF and the byte order mark to be split between pieces.
    const QByteArray data = "\xEF\xBB\xBFtime;flow\r\n"
                            "2024-03-01 00:00;1\r"
                            "2024-03-01 00:10;oops\n"
                            "\r\n"
                            "2024-03-01 00:20;3\r\n"
                            "2024-03-01 00:30;4";
    const FlowLog whole = readOk(readFlowLog(data, QString()));
    ASSERT_EQ(whole.samples.size(), 3u);
    ASSERT_EQ(whole.firstBadRows.size(), 1u);
    EXPECT_EQ(whole.firstBadRows[0].line, 3);
    for (const qsizetype piece : {1, 2, 3, 7}) {
        std::vector<LogSample> samples;
        // One date order: the reader then reads the log once, and each sample comes once.
        FlowLogReader reader(LogReadOptions {QString(), DateOrder::DayFirst},
                             [&](DateOrder, const LogSample &s) { samples.push_back(s); });
        for (qsizetype at = 0; at < data.size(); at += piece)
            ASSERT_FALSE(reader.add(
                QByteArrayView(data).sliced(at).first(std::min(piece, data.size() - at))));
        const auto summary = reader.finish();
        ASSERT_TRUE(std::holds_alternative<LogSummary>(summary)) << piece;
        EXPECT_EQ(std::get<LogSummary>(summary).firstBadRows[0].line, 3) << piece;
        ASSERT_EQ(samples.size(), whole.samples.size()) << piece;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            EXPECT_EQ(samples[i].timeMs, whole.samples[i].timeMs) << piece;
            EXPECT_EQ(samples[i].value, whole.samples[i].value) << piece;
        }
    }
}

TEST(FlowLogTest, refusesInputWithoutLineEndsBeforeReadingMuchOfIt)
{
    // Endless zeros (/dev/zero) are no log: the reading stops one line's length in.
    FlowLogReader reader({}, [](DateOrder, const LogSample &) {});
    const QByteArray zeros(1024, '\0');
    qsizetype fed = 0;
    std::optional<LogError> error;
    while (!error && fed < 100 * kMaxLineBytes) {
        error = reader.add(zeros);
        fed += zeros.size();
    }
    ASSERT_TRUE(error);
    EXPECT_LE(fed, kMaxLineBytes + zeros.size());
    EXPECT_TRUE(error->reason.contains(QStringLiteral("no line end")))
        << error->reason.toStdString();

    // A long line after good ones says which line.
    const QByteArray log = "time,flow\n2024-03-01,5\n" + QByteArray(kMaxLineBytes + 1, 'x');
    EXPECT_TRUE(errorOf(readFlowLog(log, QString())).contains(QStringLiteral("line 3")));
}

struct RegionalCase
{
    const char *text;
    DateOrder order;
    std::optional<qint64> ms;
};

void PrintTo(const RegionalCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" " << int(c.order);
}

class RegionalDateTimeTest : public ::testing::TestWithParam<RegionalCase>
{
};

TEST_P(RegionalDateTimeTest, readsDottedDatesDayFirstAndSlashedOnesInTheGivenOrder)
{
    EXPECT_EQ(parseLogDateTime(QString::fromUtf8(GetParam().text), GetParam().order),
              GetParam().ms);
}

// Epoch milliseconds from Python's datetime (UTC).
INSTANTIATE_TEST_SUITE_P(
    Forms, RegionalDateTimeTest,
    ::testing::Values(
        RegionalCase {
            .text = "01.03.2024 00:00", .order = DateOrder::FromFile, .ms = 1709251200000},
        RegionalCase {
            .text = "1.3.2024 8:05:30", .order = DateOrder::MonthFirst, .ms = 1709280330000},
        RegionalCase {
            .text = " 13.03.2024  08:15 ", .order = DateOrder::DayFirst, .ms = 1710317700000},
        RegionalCase {.text = "01/03/2024", .order = DateOrder::DayFirst, .ms = 1709251200000},
        RegionalCase {.text = "01/03/2024", .order = DateOrder::MonthFirst, .ms = 1704240000000},
        RegionalCase {.text = "01/03/2024", .order = DateOrder::FromFile, .ms = std::nullopt},
        RegionalCase {
            .text = "13/03/2024 08:15", .order = DateOrder::MonthFirst, .ms = std::nullopt},
        RegionalCase {.text = "30.02.2024", .order = DateOrder::DayFirst, .ms = std::nullopt},
        RegionalCase {.text = "01.03.24 00:00", .order = DateOrder::DayFirst, .ms = std::nullopt},
        RegionalCase {.text = "01.03.2024T00:00", .order = DateOrder::DayFirst, .ms = std::nullopt},
        RegionalCase {.text = "01.03/2024", .order = DateOrder::DayFirst, .ms = std::nullopt},
        RegionalCase {.text = "01.03.2024 24:00", .order = DateOrder::DayFirst, .ms = std::nullopt},
        RegionalCase {
            .text = "2024-03-01T00:00Z", .order = DateOrder::MonthFirst, .ms = 1709251200000}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(FlowLogTest, readsSemicolonExportsWithDecimalCommasAndDottedDates)
{
    const FlowLog log = readOk(readFlowLog("Zeit;Durchfluss\n"
                                           "01.03.2024 00:00;12,5\n"
                                           "01.03.2024 00:15;\"13,25\"\n"
                                           "01.03.2024 00:30;1.234,5\n"
                                           "01.03.2024 00:45;7.5\n",
                                           QString()));
    ASSERT_EQ(log.samples.size(), 3u);
    EXPECT_EQ(log.samples[0].timeMs, 1709251200000);
    EXPECT_EQ(log.samples[0].value, 12.5);
    EXPECT_EQ(log.samples[1].value, 13.25);
    EXPECT_EQ(log.samples[2].value, 7.5);
    ASSERT_EQ(log.firstBadRows.size(), 1u); // digit grouping is no number
    EXPECT_EQ(log.firstBadRows[0].line, 4);

    // Where the comma separates fields, a quoted decimal comma is still no number.
    EXPECT_EQ(
        readOk(readFlowLog("t,f\n2024-03-01,\"12,5\"\n2024-03-02,1\n2024-03-03,2\n", QString()))
            .badRowCount,
        1);
}

TEST(FlowLogTest, takesTheOrderOfSlashedDatesFromTheOptionOrFromTheLog)
{
    // 12/03 reads either way; 13/03 only day first, which then holds for the whole log.
    const QByteArray dayFirst = "date,flow\n12/03/2024 00:00,1\n13/03/2024 00:00,2\n";
    const FlowLog byLog = readOk(readFlowLog(dayFirst, QString()));
    EXPECT_EQ(byLog.dateOrder, DateOrder::DayFirst);
    ASSERT_EQ(byLog.samples.size(), 2u);
    EXPECT_EQ(byLog.samples[1].timeMs - byLog.samples[0].timeMs, 24 * 3600 * 1000);

    const QByteArray monthFirst = "date,flow\n03/12/2024 00:00,1\n03/13/2024 00:00,2\n";
    EXPECT_EQ(readOk(readFlowLog(monthFirst, QString())).dateOrder, DateOrder::MonthFirst);
    // Told otherwise, the row that cannot be read so is a bad row.
    const FlowLog told = readOk(readFlowLog(monthFirst + "03/14/2024 00:00,3\n",
                                            LogReadOptions {QString(), DateOrder::DayFirst}));
    EXPECT_EQ(told.samples.size(), 1u);
    EXPECT_EQ(told.badRowCount, 2);

    // Timestamps without slashes leave no order to settle: a slash date further on is no date.
    const FlowLog iso
        = readOk(readFlowLog("date,flow\n2024-03-01,1\n2024-03-02,2\n03/03/2024,3\n", QString()));
    EXPECT_EQ(iso.dateOrder, DateOrder::FromFile);
    EXPECT_EQ(iso.samples.size(), 2u);
    EXPECT_EQ(iso.badRowCount, 1);

    const QByteArray either = "date,flow\n01/03/2024 00:00,1\n02/03/2024 00:00,2\n";
    EXPECT_TRUE(errorOf(readFlowLog(either, QString())).contains(QStringLiteral("--day-first")));
    const FlowLog withOption
        = readOk(readFlowLog(either, LogReadOptions {QString(), DateOrder::MonthFirst}));
    ASSERT_EQ(withOption.samples.size(), 2u);
    EXPECT_EQ(withOption.samples[0].timeMs, 1704240000000);
}

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;

std::vector<LogSample> samplesAt(std::initializer_list<std::pair<qint64, double>> minutesAndValues)
{
    std::vector<LogSample> samples;
    for (const auto &[minute, value] : minutesAndValues)
        samples.push_back({minute * kMinuteMs, value});
    return samples;
}

DutyCycleBins binned(const std::vector<LogSample> &samples, double flowMax)
{
    const auto result = binDutyCycle(samples, flowMax);
    if (const auto *error = std::get_if<BinningError>(&result)) {
        ADD_FAILURE() << error->reason.toStdString();
        return {};
    }
    return std::get<DutyCycleBins>(result);
}

std::array<QString, kFlowLevels> hours(std::initializer_list<std::pair<int, const char *>> set)
{
    std::array<QString, kFlowLevels> texts;
    texts.fill(QStringLiteral("0"));
    for (const auto &[level, text] : set)
        texts[static_cast<std::size_t>(level)] = QString::fromLatin1(text);
    return texts;
}

} // namespace

TEST(DutyCycleBinsTest, weighsEachSampleByTheTimeToTheNextAndTheLastByTheTypicalInterval)
{
    // Intervals 10, 20 and 30 minutes: median 20, which the last sample (level 0) gets.
    // Level 5: 10 + 20, level 10: 30, level 0: 20; of 80 minutes that is 9, 9 and 6 hours.
    const DutyCycleBins bins = binned(samplesAt({{0, 50}, {10, 52}, {30, 100}, {60, 0}}), 100);
    EXPECT_EQ(bins.hourTexts, hours({{0, "6"}, {5, "9"}, {10, "9"}}));
    EXPECT_EQ(bins.typicalIntervalMs, 20 * kMinuteMs);
    EXPECT_EQ(bins.countedMs, 80 * kMinuteMs);
    EXPECT_EQ(bins.cappedGaps, 0);
}

TEST(DutyCycleBinsTest, capsLongGapsAtThreeTypicalIntervalsAndReportsThem)
{
    // Every 10 minutes but one gap of 60: it counts as 30. Level 10: 20 minutes, level 0:
    // 30 + 10, level 5: 10 (the last); 24 h x 20/70, 40/70, 10/70 = 6.857, 13.714, 3.429, in
    // tenths since the largest reaches 10 h: 6.9, 13.7, 3.4 (sum 24.0).
    const DutyCycleBins bins
        = binned(samplesAt({{0, 100}, {10, 100}, {20, 0}, {80, 0}, {90, 50}}), 100);
    EXPECT_EQ(bins.hourTexts, hours({{0, "13.7"}, {5, "3.4"}, {10, "6.9"}}));
    EXPECT_EQ(bins.cappedGaps, 1);
    EXPECT_EQ(bins.leftOutMs, 30 * kMinuteMs);
}

TEST(DutyCycleBinsTest, takesFlowAgainstTheMaximumAndClampsValuesOutsideIt)
{
    // Of 250: 300 is above (level 10), -5 below (level 0), 125 is level 5, 112.5 halfway
    // between 4 and 5 goes up; one hour each, so 4.8 hours per sample.
    const DutyCycleBins bins
        = binned(samplesAt({{0, 300}, {60, -5}, {120, 125}, {180, 112.5}, {240, 250}}), 250);
    EXPECT_EQ(bins.hourTexts, hours({{0, "4.8"}, {5, "9.6"}, {10, "9.6"}}));
    EXPECT_EQ(bins.aboveMaximum, 1);
    EXPECT_EQ(bins.belowZero, 1);
}

TEST(DutyCycleBinsTest, needsTwoSamples)
{
    EXPECT_TRUE(std::holds_alternative<BinningError>(binDutyCycle(samplesAt({{0, 50}}), 100)));
    EXPECT_TRUE(std::holds_alternative<BinningError>(binDutyCycle({}, 100)));
}

struct RoundingCase
{
    std::array<qint64, kFlowLevels> weights;
    std::array<int, kFlowLevels> hundredths;
};

void PrintTo(const RoundingCase &c, std::ostream *os)
{
    for (const qint64 weight : c.weights)
        *os << weight << ' ';
}

class HundredthsTest : public ::testing::TestWithParam<RoundingCase>
{
};

TEST_P(HundredthsTest, roundsEachShareAndPutsTheRemainderOnTheLargest)
{
    EXPECT_EQ(hundredthsOfDay(GetParam().weights), GetParam().hundredths);
}

// 2400/7 = 342.86 rounds to 343, seven of them 2401: the first (largest of equals) gives one.
// 2400/11 = 218.18 rounds to 218, eleven of them 2398: the first takes two more.
// 2400 x 2/5 = 960 exactly; 2400 x 1/3 = 800 exactly.
INSTANTIATE_TEST_SUITE_P(
    Weights, HundredthsTest,
    ::testing::Values(
        RoundingCase {.weights = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
                      .hundredths = {342, 343, 343, 343, 343, 343, 343, 0, 0, 0, 0}},
        RoundingCase {.weights = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                      .hundredths = {220, 218, 218, 218, 218, 218, 218, 218, 218, 218, 218}},
        RoundingCase {.weights = {0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 2},
                      .hundredths = {0, 480, 0, 960, 0, 0, 0, 0, 0, 0, 960}},
        RoundingCase {.weights = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      .hundredths = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Largest share 2400 x 13/30 = 1040 (10.4 h): tenths throughout. 2400/30 = 80 and
        // 2400 x 7/30 = 560 are whole tenths; 2400 x 3/30 = 240; 13 + 7 + 3 + 1 + 6 = 30.
        RoundingCase {.weights = {13, 7, 3, 1, 6, 0, 0, 0, 0, 0, 0},
                      .hundredths = {1040, 560, 240, 80, 480, 0, 0, 0, 0, 0, 0}},
        // 2400 x 10/21 = 1142.86 -> 1140; 2400 x 11/21 = 1257.14 -> 1260: sum 2400 in tenths.
        RoundingCase {.weights = {10, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      .hundredths = {1140, 1260, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // 2400 x 100/301 = 797.34 (below 10 h) keeps hundredths: 797, 797, 805 -> remainder +1.
        RoundingCase {.weights = {100, 100, 101, 0, 0, 0, 0, 0, 0, 0, 0},
                      .hundredths = {797, 797, 806, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(DutyCycleBinsTest, hourTextsAddUpToExactly24TheWayTheDayTotalIsKept)
{
    // The day total is kept as text: numberText(leadingNumber(total) + leadingNumber(hours)),
    // box by box. Irregular, awkward weights must still come to "24".
    std::vector<LogSample> samples;
    qint64 time = 0;
    for (int i = 0; i < 500; ++i) {
        samples.push_back({time, (i * 37 % 101) * 1.0});
        time += 1000 + (i * 7919 % 3001);
    }
    const DutyCycleBins bins = binned(samples, 100);
    QString total = QStringLiteral("0");
    for (const QString &text : bins.hourTexts) {
        if (text.contains(u'.')) {
            EXPECT_LE(text.size() - text.indexOf(u'.') - 1, 2) << text.toStdString();
        }
        EXPECT_LE(text.size(), 4) << text.toStdString(); // fits an hour box
        total = numberText(leadingNumber(total) + leadingNumber(text));
    }
    EXPECT_EQ(total, QStringLiteral("24"));
}

// Memory stays flat in the length of a log: a million samples whose intervals all differ (1 ms,
// 2 ms, 3 ms, ...) leave the interval sketch within its bound, and the typical interval is still
// the median's class. The median of 1..999,999 ms is 500,000 ms; its class (1/64 of an octave
// around it: 2^18 = 262,144 ms per octave, 4096 ms per class) has a mean within 4096 ms of it.
TEST(DutyCycleBinsTest, keepsTheIntervalsOfALongLogInBoundedMemory)
{
    DutyCycleAccumulator accumulator(100);
    qint64 timeMs = 0;
    constexpr qint64 kSamples = 1'000'000;
    for (qint64 i = 0; i < kSamples; ++i) {
        timeMs += i;
        accumulator.add({timeMs, 50});
        ASSERT_LE(accumulator.intervals().classCount(), IntervalSketch::kMaxIntervalClasses);
    }
    EXPECT_FALSE(accumulator.intervals().exact());
    const auto bins = std::get<DutyCycleBins>(accumulator.finish());
    EXPECT_EQ(bins.sampleCount, kSamples);
    EXPECT_NEAR(double(bins.typicalIntervalMs), 500'000.0, 4096.0);
    EXPECT_EQ(bins.hourTexts[5], QStringLiteral("24"));
}

// A log with a handful of distinct intervals stays exact: 1,100 intervals of 60 s and one of
// 1,000 distinct lengths each (61..1060 s, all above the 180 s cap but 120 of them). Worked out
// by hand: typical 60 s; the 880 intervals above 180 s are capped.
TEST(DutyCycleBinsTest, staysExactWhileTheIntervalsAreFew)
{
    DutyCycleAccumulator accumulator(100);
    qint64 timeMs = 0;
    accumulator.add({timeMs, 0});
    for (int i = 0; i < 1100; ++i)
        accumulator.add({timeMs += 60'000, 0});
    for (int i = 61; i <= 1060; ++i)
        accumulator.add({timeMs += i * 1000, 0});
    EXPECT_TRUE(accumulator.intervals().exact());
    const auto bins = std::get<DutyCycleBins>(accumulator.finish());
    EXPECT_EQ(bins.typicalIntervalMs, 60'000);
    EXPECT_EQ(bins.cappedGaps, 880);
    // Above the cap: 181..1060 s, sum (181 + 1060) * 880 / 2 = 546,040 s, less 880 * 180 s.
    EXPECT_EQ(bins.leftOutMs, (546'040 - 880 * 180) * qint64(1000));
}

// Lines, samples and bad rows are counted in 64 bits: a log can hold more than 2^31 of them
// (about 2 GB of blank lines), which an int counter turns negative.
TEST(FlowLogTest, countsLinesSamplesAndBadRowsIn64Bits)
{
    static_assert(std::numeric_limits<decltype(BadRow::line)>::digits >= 63);
    static_assert(std::numeric_limits<decltype(LogSummary::sampleCount)>::digits >= 63);
    static_assert(std::numeric_limits<decltype(LogSummary::badRowCount)>::digits >= 63);
    static_assert(std::numeric_limits<decltype(DutyCycleBins::sampleCount)>::digits >= 63);
    static_assert(std::numeric_limits<decltype(DutyCycleBins::aboveMaximum)>::digits >= 63);
    static_assert(std::numeric_limits<decltype(DutyCycleBins::belowZero)>::digits >= 63);
    static_assert(std::numeric_limits<decltype(DutyCycleBins::cappedGaps)>::digits >= 63);
    SUCCEED();
}
