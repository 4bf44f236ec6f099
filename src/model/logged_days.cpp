#include "logged_days.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvane {

namespace {

constexpr int kDaysPerYear = 365;

DayKind dayKindOf(const QDate &date)
{
    switch (date.dayOfWeek()) {
    case Qt::Saturday:
        return DayKind::Saturday;
    case Qt::Sunday:
        return DayKind::Sunday;
    default:
        return DayKind::Weekday;
    }
}

std::size_t indexOf(DayKind kind)
{
    return static_cast<std::size_t>(kind);
}

// The step nearest to a mean flow fraction in 0..1; halfway goes up.
int nearestStep(double meanFraction)
{
    const double step = std::floor(meanFraction * kTopFlowStep + 0.5);
    return std::clamp(static_cast<int>(step), 0, kTopFlowStep);
}

} // namespace

LoggedDaysAccumulator::LoggedDaysAccumulator(LoggedDayNames names) : m_names(std::move(names)) { }

void LoggedDaysAccumulator::add(const FlowSample &sample)
{
    if (!sample.time.isValid() || std::isnan(sample.flowFraction)) {
        ++m_counts.samplesInvalid;
        return;
    }
    const qint64 timeMs = sample.time.toMSecsSinceEpoch();
    const bool first = m_counts.samplesUsed == 0;
    if (!first && timeMs < m_lastMs) {
        ++m_counts.samplesOutOfOrder;
        return;
    }

    double fraction = sample.flowFraction;
    if (fraction > 1) {
        fraction = 1;
        ++m_counts.samplesAboveFullFlow;
    } else if (fraction < 0) {
        fraction = 0;
        ++m_counts.samplesBelowZero;
    }

    const QDate date = sample.time.date();
    const int hour = sample.time.time().hour();
    const qint64 julianDay = date.toJulianDay();
    const qint64 hourSlot = julianDay * kHoursInDay + hour;
    const std::size_t kind = indexOf(dayKindOf(date));

    // In time order the dates never go back, so a date differing from the last one is new. The
    // hours may repeat (a local clock going back an hour in autumn): only a step forward by more
    // than one leaves hours out.
    if (first || julianDay != m_lastJulianDay)
        ++m_days[kind];
    if (!first && hourSlot > m_lastHourSlot + 1)
        m_counts.hoursWithoutSample += hourSlot - m_lastHourSlot - 1;

    HourSum &sum = m_sums[kind][static_cast<std::size_t>(hour)];
    sum.flowSum += fraction;
    ++sum.samples;
    ++m_counts.samplesUsed;
    m_lastMs = timeMs;
    m_lastJulianDay = julianDay;
    m_lastHourSlot = hourSlot;
}

std::variant<LoggedDays, LoggedDaysRefusal> LoggedDaysAccumulator::finish() const
{
    if (m_counts.samplesUsed == 0)
        return LoggedDaysRefusal::NoSamples;

    LoggedDays result = m_counts;
    result.daysInLog = m_days;
    const std::array<int, kDayKindCount> daysPerYear = daysPerYearFromLog(m_days);
    const std::array<const QString *, kDayKindCount> names {&m_names.weekdays, &m_names.saturdays,
                                                            &m_names.sundays};
    for (std::size_t kind = 0; kind < kDayKindCount; ++kind) {
        DayType dayType;
        dayType.name = *names[kind];
        dayType.daysPerYear = daysPerYear[kind];
        for (std::size_t hour = 0; hour < kHoursInDay; ++hour) {
            const HourSum &sum = m_sums[kind][hour];
            if (sum.samples > 0)
                dayType.flowSteps[hour] = nearestStep(sum.flowSum / double(sum.samples));
            else if (m_days[kind] > 0)
                ++result.dayTypeHoursWithoutSample;
        }
        result.dayTypes.push_back(std::move(dayType));
    }
    return result;
}

std::variant<LoggedDays, LoggedDaysRefusal> loggedDayTypes(std::span<const FlowSample> samples,
                                                           const LoggedDayNames &names)
{
    LoggedDaysAccumulator accumulator(names);
    for (const FlowSample &sample : samples)
        accumulator.add(sample);
    return accumulator.finish();
}

std::array<int, kDayKindCount> daysPerYearFromLog(const std::array<int, kDayKindCount> &daysInLog)
{
    // Largest remainder, worked in whole numbers so that equal remainders compare equal.
    qint64 totalDays = 0;
    for (const int days : daysInLog)
        totalDays += days;
    std::array<int, kDayKindCount> shares {};
    if (totalDays <= 0)
        return shares;

    std::array<qint64, kDayKindCount> remainders {};
    int given = 0;
    for (std::size_t kind = 0; kind < kDayKindCount; ++kind) {
        const qint64 scaled = qint64(kDaysPerYear) * daysInLog[kind];
        shares[kind] = static_cast<int>(scaled / totalDays);
        remainders[kind] = scaled % totalDays;
        given += shares[kind];
    }
    for (; given < kDaysPerYear; ++given) {
        // max_element returns the first of equals: ties go to the earlier kind.
        const auto largest = std::max_element(remainders.begin(), remainders.end());
        const auto kind = static_cast<std::size_t>(largest - remainders.begin());
        ++shares[kind];
        *largest = -1; // one extra day each at most
    }
    return shares;
}

} // namespace zorvane
