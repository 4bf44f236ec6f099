#pragma once

// Reading a logged flow (or speed) record for the duty-cycle binning of "zorvane-calc bin-log".
//
// A log is CSV text with a header row: a timestamp column and a value column, at any interval.
// Which columns, and which rows could not be used and why, is part of the reading's result, so
// that nothing is dropped without a word. Pure logic on bytes: no file access here.

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <variant>
#include <vector>

namespace zorvane::cli {

// Milliseconds since 1970-01-01 00:00 of an ISO 8601 date-time: "2024-03-01T08:15:00", a blank
// in place of the "T", minutes or seconds with fractions ("08:15", "08:15:00.250"), or a date
// alone (midnight). A trailing "Z" or offset ("+01:00", "-0500", "+01") is taken off, giving
// UTC; without one the time is taken as it stands, so a log in local time has no daylight-saving
// jumps. Nothing for anything else, including impossible dates such as 2023-02-29.
std::optional<qint64> parseIsoDateTime(QStringView text);

struct LogSample
{
    qint64 timeMs = 0;
    double value = 0;
};

struct BadRow
{
    int line = 0; // 1-based line of the log
    QString reason;
};

// How many bad rows a reading keeps with their reasons; the rest are only counted.
inline constexpr int kReportedBadRows = 5;

struct FlowLog
{
    QString timestampColumn;
    QString valueColumn;
    std::vector<LogSample> samples; // in time order, each later than the one before
    int badRowCount = 0;
    std::vector<BadRow> firstBadRows; // at most kReportedBadRows
};

// What makes a whole log unusable, worded to follow "the log ... ".
struct LogError
{
    QString reason;
};

// valueColumn: a header name (matched exactly, else ignoring letter case), or empty for the first
// column other than the timestamp that holds a number in the first row that has both.
std::variant<FlowLog, LogError> readFlowLog(QByteArrayView data, const QString &valueColumn);

} // namespace zorvane::cli
