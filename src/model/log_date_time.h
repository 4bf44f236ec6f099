#pragma once

// The date-times of a flow log: ISO 8601 as loggers write it, and the regional forms that
// spreadsheets export ("01.03.2024 08:15", "01/03/2024 08:15"). QDate does the calendar; the
// rest is reading fixed digit groups.

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace zorvane {

// Milliseconds since 1970-01-01 00:00 of an ISO 8601 date-time: "2024-03-01T08:15:00", a blank
// in place of the "T", minutes or seconds with fractions ("08:15", "08:15:00.250"), or a date
// alone (midnight). A trailing "Z" or offset ("+01:00", "-0500", "+01") is taken off, giving
// UTC; without one the time is taken as it stands, so a log in local time has no daylight-saving
// jumps. Nothing for anything else, including impossible dates such as 2023-02-29.
std::optional<qint64> parseIsoDateTime(QStringView text);

// How a date written with slashes ("01/03/2024") is read. Dotted dates ("01.03.2024") are
// always day first; ISO dates are unaffected.
enum class DateOrder {
    FromFile, // whichever order the log's own dates allow; a log that allows both is refused
    DayFirst,
    MonthFirst,
};

// parseIsoDateTime, and beside it the regional forms "01.03.2024 08:15" and "01/03/2024 08:15"
// (day and month of one or two digits, seconds and fractions optional, no offset). A slash date
// needs DayFirst or MonthFirst; with FromFile it reads as nothing. *orderDependent (when given)
// tells whether the text was a slash date, whose reading depends on the order.
std::optional<qint64> parseLogDateTime(QStringView text, DateOrder order,
                                       bool *orderDependent = nullptr);

} // namespace zorvane
