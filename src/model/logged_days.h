#pragma once

// Day types made from the calendar of a logged flow series: one for weekdays, one for Saturdays
// and one for Sundays, each hour's flow step being the mean logged flow of that kind of day and
// hour, rounded to the nearest step. The flow-log reader turns a file into samples; this part
// only sees the samples, in the log's order, and keeps nothing but a sum and a count per day kind
// and hour, so a log of any length takes the same memory.
//
// Rules, so that the screen and zorvane-calc can say what was done:
// - A sample's day and hour are those of its date-time as given (a log in local time keeps its
//   local calendar).
// - Flow is a fraction of full flow. Above 1 counts as 1 and below 0 as 0; both are counted.
//   A sample without a valid time, with a flow that is not a number, or earlier than the sample
//   before it is not used, and counted.
// - The mean is the plain mean of the samples of that day kind and hour; halfway between two steps
//   goes up. An hour of a day kind in the log that has no sample at all runs at step 0, and is
//   counted.
// - Days per year: each calendar date with at least one sample used is one day of its kind, a
//   date only partly logged included. The 365 days of the year are shared out in proportion to
//   those counts: each kind gets the whole part of 365 x its days / all days, and the days left
//   over go one each to the kinds with the largest remainders, ties to the earlier kind
//   (weekdays, then Saturdays, then Sundays). So a week gives 261, 52 and 52, and the days always
//   add up to 365.

#include "model/day_types.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <span>
#include <variant>

namespace zorvane {

enum class DayKind { Weekday, Saturday, Sunday };
inline constexpr int kDayKindCount = 3;

// The names the three day types get, in the order of DayKind; the screen passes its own words.
struct LoggedDayNames
{
    QString weekdays = QStringLiteral("Weekdays");
    QString saturdays = QStringLiteral("Saturdays");
    QString sundays = QStringLiteral("Sundays");
};

struct FlowSample
{
    QDateTime time;
    double flowFraction = 0; // logged flow / full flow
};

struct LoggedDays
{
    DayTypes dayTypes; // three, in the order of DayKind
    std::array<int, kDayKindCount> daysInLog {}; // dates of each kind with a sample used
    qint64 samplesUsed = 0;
    qint64 samplesAboveFullFlow = 0; // used, as full flow
    qint64 samplesBelowZero = 0; // used, as no flow
    qint64 samplesInvalid = 0; // no valid time, or a flow that is not a number: not used
    qint64 samplesOutOfOrder = 0; // earlier than the sample before: not used
    // Clock hours between the first and the last sample used that have no sample (logger gaps).
    qint64 hoursWithoutSample = 0;
    // Hours of the day types (of the kinds the log has days of) that no sample fell in: step 0.
    int dayTypeHoursWithoutSample = 0;
};

enum class LoggedDaysRefusal {
    NoSamples, // not one sample could be used
};

class LoggedDaysAccumulator
{
public:
    explicit LoggedDaysAccumulator(LoggedDayNames names = {});

    void add(const FlowSample &sample);
    std::variant<LoggedDays, LoggedDaysRefusal> finish() const;

private:
    struct HourSum
    {
        double flowSum = 0;
        qint64 samples = 0;
    };
    using DayProfile = std::array<HourSum, kHoursInDay>;

    LoggedDayNames m_names;
    std::array<DayProfile, kDayKindCount> m_sums {};
    std::array<int, kDayKindCount> m_days {};
    LoggedDays m_counts; // the counters only; the day types are made by finish()
    qint64 m_lastMs = 0;
    qint64 m_lastJulianDay = 0;
    qint64 m_lastHourSlot = 0; // Julian day x 24 + hour of the last sample used
};

std::variant<LoggedDays, LoggedDaysRefusal> loggedDayTypes(std::span<const FlowSample> samples,
                                                           const LoggedDayNames &names = {});

// The 365 days shared out in proportion to the days of each kind in the log (see above).
std::array<int, kDayKindCount> daysPerYearFromLog(const std::array<int, kDayKindCount> &daysInLog);

} // namespace zorvane
