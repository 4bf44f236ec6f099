#pragma once

// Reading a logged flow (or speed) record for its duty-cycle binning (duty_cycle_bins.h).
//
// A log is CSV text with a header row: a timestamp column and a value column, at any interval.
// Which columns, and which rows could not be used and why, is part of the reading's result, so
// that nothing is dropped without a word. Pure logic on bytes: no file access here.
//
// The reading is a stream: bytes go in in pieces of any size and samples come out one by one,
// so a log of any length is read in the same memory. Only a line is held at a time, and input
// without a line end within kMaxLineBytes is refused as no log at all.

#include "model/log_date_time.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace zorvane {

struct LogSample
{
    qint64 timeMs = 0;
    double value = 0;
};

// Why a row could not be used, for a caller that words it in its own language.
enum class BadRowKind {
    OpenQuote,
    TooManyFields, // more than the header has
    TooFewFields, // fewer than the timestamp and value columns need
    NoDateTime,
    NoNumber,
    NotAfterPrevious, // a time not after the row before
};

struct BadRow
{
    qint64 line = 0; // 1-based line of the log
    QString reason; // in English, as zorvane-calc reports it
    BadRowKind kind = BadRowKind::NoNumber;
    // What the reason names: the column and the field as quoted in the reason (NoDateTime,
    // NoNumber), the time (NotAfterPrevious, in text); the fields found and the header's or the
    // needed number of them (TooManyFields, TooFewFields).
    QString column {};
    QString text {};
    qsizetype fieldCount = 0;
    qsizetype expectedFieldCount = 0;
};

// How many bad rows a reading keeps with their reasons; the rest are only counted.
inline constexpr int kReportedBadRows = 5;

// A line longer than this is no line of a log; the reading stops there.
inline constexpr qsizetype kMaxLineBytes = 64 * 1024;

// What was read besides the samples.
struct LogSummary
{
    QString timestampColumn;
    QString valueColumn;
    // 64 bits: a log may hold more rows than an int counts.
    qint64 sampleCount = 0;
    qint64 badRowCount = 0;
    std::vector<BadRow> firstBadRows; // at most kReportedBadRows
    // The order slash dates were read in; FromFile when the log has none. The samples are those
    // that the sink was given with this order.
    DateOrder dateOrder = DateOrder::FromFile;
};

struct FlowLog : LogSummary
{
    std::vector<LogSample> samples; // in time order, each later than the one before
};

// What makes a whole log unusable, for a caller that words it in its own language.
enum class LogRefusal {
    Other,
    Empty,
    NoRows, // nothing below the header
    NoHeader, // line: the header's line
    NoColumn, // column: the name asked for; columns: the header's names
    SameColumn, // column: named for both the times and the values
    NoDateInColumn, // column: the timestamp column named
    NoDateBesideColumn, // column: the value column named
    NoDateAndNumber,
    NoLineEnd, // line: the line without an end within kMaxLineBytes
    AmbiguousDateOrder, // slash dates that read either way
};

// What makes a whole log unusable, worded (in English) to follow "the log ... ".
struct LogError
{
    QString reason;
    LogRefusal refusal = LogRefusal::Other;
    QString column {};
    QString columns {}; // quoted and comma separated, as in the reason
    qint64 line = 0;
};

struct LogReadOptions
{
    // A header name (matched exactly, else ignoring letter case), or empty for the first column
    // other than the timestamp that holds a number in the first row that has both.
    QString valueColumn;
    DateOrder dateOrder = DateOrder::FromFile;
};

// One reading of a log, fed with its bytes in any pieces. Each sample goes to the sink of the
// date order it was read in: with DateOrder::FromFile the log is read both ways at once until a
// date that only one order allows settles it, so that nothing has to be held back.
class FlowLogReader
{
public:
    using Sink = std::function<void(DateOrder, const LogSample &)>;

    // timestampColumn: a header name as for the value column, or empty for the first column
    // (other than the value column) that holds a date-time in that row.
    FlowLogReader(LogReadOptions options, Sink sink, const QString &timestampColumn = {});
    ~FlowLogReader();
    FlowLogReader(const FlowLogReader &) = delete;
    FlowLogReader &operator=(const FlowLogReader &) = delete;

    // The next bytes of the log. An error means the input is no log; feed nothing more.
    std::optional<LogError> add(QByteArrayView bytes);
    // The end of the log: what was read, or why the log cannot be used. summary.dateOrder says
    // whose sink holds the samples.
    std::variant<LogSummary, LogError> finish();

private:
    class Reading;
    void readLine(QByteArrayView bytes);

    Sink m_sink;
    LogReadOptions m_options;
    std::vector<std::unique_ptr<Reading>> m_readings;
    QByteArray m_pending; // the unfinished line
    qint64 m_lineNumber = 1;
    bool m_afterCarriageReturn = false;
    std::optional<LogError> m_error; // the input is no log
};

// The whole log at once, its samples kept: for logs already in memory.
std::variant<FlowLog, LogError> readFlowLog(QByteArrayView data, const LogReadOptions &options);
std::variant<FlowLog, LogError> readFlowLog(QByteArrayView data, const QString &valueColumn);

} // namespace zorvane
