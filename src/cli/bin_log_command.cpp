#include "bin_log_command.h"

#include "cli/output_destination.h"
#include "cli/project_duty_cycle.h"
#include "model/duty_cycle_bins.h"
#include "model/flow_log.h"
#include "model/logged_days.h"
#include "model/number_text.h"

#include <QFile>

namespace zorvane::cli {

namespace {

QString durationText(qint64 ms)
{
    constexpr qint64 kMsPerSecond = 1000;
    constexpr qint64 kMsPerMinute = 60 * kMsPerSecond;
    constexpr qint64 kMsPerHour = 60 * kMsPerMinute;
    constexpr qint64 kMsPerDay = 24 * kMsPerHour;
    if (ms < kMsPerMinute)
        return numberText(double(ms) / kMsPerSecond) + QStringLiteral(" s");
    if (ms < kMsPerDay)
        return QStringLiteral("%1 h %2 min")
            .arg(ms / kMsPerHour)
            .arg(ms % kMsPerHour / kMsPerMinute);
    return QStringLiteral("%1 d %2 h").arg(ms / kMsPerDay).arg(ms % kMsPerDay / kMsPerHour);
}

QString plural(qsizetype count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// The rows of a log that could not be used, with the reasons of the first few.
QString badRowsReport(const LogSummary &log)
{
    QString report;
    for (const BadRow &row : log.firstBadRows)
        report += QStringLiteral("\n    line %1: %2").arg(row.line).arg(row.reason);
    const qsizetype more = log.badRowCount - qsizetype(log.firstBadRows.size());
    if (more > 0)
        report += QStringLiteral("\n    and %1 more").arg(more);
    return report;
}

// What was used of the log and what was not, for standard error.
QString logReport(const QString &file, const LogSummary &log, const DutyCycleBins &bins,
                  double flowMax)
{
    QString report
        = QStringLiteral("the log \"%1\": %2 of \"%3\" by \"%4\", typical "
                         "interval %5; the hours stand for %6 of logging")
              .arg(shownPath(file),
                   plural(bins.sampleCount, QStringLiteral("sample"), QStringLiteral("samples")),
                   log.valueColumn, log.timestampColumn, durationText(bins.typicalIntervalMs),
                   durationText(bins.countedMs));
    if (log.dateOrder != DateOrder::FromFile)
        report += log.dateOrder == DateOrder::DayFirst
            ? QStringLiteral("; dates with slashes read day first")
            : QStringLiteral("; dates with slashes read month first");
    if (log.badRowCount > 0)
        report += QStringLiteral("\n  %1 not used:")
                      .arg(plural(log.badRowCount, QStringLiteral("row"), QStringLiteral("rows")))
            + badRowsReport(log);
    if (bins.aboveMaximum > 0)
        report += QStringLiteral("\n  %1 above the maximum %2 counted as 100 %")
                      .arg(plural(bins.aboveMaximum, QStringLiteral("value"),
                                  QStringLiteral("values")),
                           numberText(flowMax));
    if (bins.belowZero > 0)
        report
            += QStringLiteral("\n  %1 below 0 counted as 0 %")
                   .arg(plural(bins.belowZero, QStringLiteral("value"), QStringLiteral("values")));
    if (bins.cappedGaps > 0)
        report += QStringLiteral("\n  %1 longer than %2 typical intervals counted as %2 "
                                 "(%3 left out)")
                      .arg(plural(bins.cappedGaps, QStringLiteral("gap"), QStringLiteral("gaps")))
                      .arg(kGapCapIntervals)
                      .arg(durationText(bins.leftOutMs));
    return report;
}

struct BinnedLog
{
    LogSummary log;
    DutyCycleBins bins;
    std::optional<LoggedDays> days; // with --day-types
};

// Both the day's bins and, with --day-types, the day types from the calendar, of one date order.
class LogAccumulator
{
public:
    explicit LogAccumulator(const BinLogOptions &options)
        : m_bins(options.flowMax), m_flowMax(options.flowMax), m_dayTypes(options.dayTypes)
    { }

    void add(const LogSample &sample)
    {
        m_bins.add(sample);
        // A time as the log gives it: without an offset its wall clock, which the calendar keeps.
        if (m_dayTypes)
            m_days.add(
                {QDateTime::fromMSecsSinceEpoch(sample.timeMs, Qt::UTC), sample.value / m_flowMax});
    }

    DutyCycleAccumulator &bins() { return m_bins; }
    LoggedDaysAccumulator &days() { return m_days; }
    bool dayTypes() const { return m_dayTypes; }

private:
    DutyCycleAccumulator m_bins;
    double m_flowMax;
    bool m_dayTypes;
    LoggedDaysAccumulator m_days;
};

// The day types of a log as --day-type takes them, one a line: NAME,DAYS,F0,...,F23.
QByteArray dayTypeLines(const DayTypes &dayTypes)
{
    constexpr int kPercentPerStep = 10;
    QByteArray lines;
    for (const DayType &dayType : dayTypes) {
        lines += dayType.name.toUtf8() + ',' + numberText(dayType.daysPerYear).toUtf8();
        for (const int step : dayType.flowSteps)
            lines += ',' + QByteArray::number(step * kPercentPerStep);
        lines += '\n';
    }
    return lines;
}

// What the calendar made of the log, for standard error.
QString daysReport(const LoggedDays &days)
{
    QString report
        = QStringLiteral("  day types from %1, %2 and %3 in the log")
              .arg(plural(days.daysInLog[0], QStringLiteral("weekday"), QStringLiteral("weekdays")),
                   plural(days.daysInLog[1], QStringLiteral("Saturday"),
                          QStringLiteral("Saturdays")),
                   plural(days.daysInLog[2], QStringLiteral("Sunday"), QStringLiteral("Sundays")));
    if (days.dayTypeHoursWithoutSample > 0)
        report += QStringLiteral("\n  %1 of the day types without a sample, taken as 0 %")
                      .arg(plural(days.dayTypeHoursWithoutSample, QStringLiteral("hour"),
                                  QStringLiteral("hours")));
    return report;
}

// Reads the log piece by piece and bins it on the way, so memory stays flat however long the
// log is. The reason of a failure follows "the log \"FILE\" ".
std::variant<BinnedLog, QString> readAndBin(QIODevice &device, const BinLogOptions &options)
{
    // Both date orders are binned while the log has not yet said which one it uses.
    LogAccumulator dayFirst(options);
    LogAccumulator monthFirst(options);
    FlowLogReader reader(LogReadOptions {options.column, options.dateOrder},
                         [&](DateOrder order, const LogSample &sample) {
                             (order == DateOrder::MonthFirst ? monthFirst : dayFirst).add(sample);
                         });
    constexpr qint64 kChunkBytes = 64 * 1024;
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = device.read(chunk.data(), kChunkBytes);
        if (read < 0)
            return QStringLiteral("cannot be read: %1").arg(device.errorString());
        if (read == 0)
            break;
        if (const auto error = reader.add(QByteArrayView(chunk.constData(), read)))
            return error->reason;
    }
    auto reading = reader.finish();
    if (const auto *error = std::get_if<LogError>(&reading))
        return error->reason;
    LogSummary &log = std::get<LogSummary>(reading);
    LogAccumulator &used = log.dateOrder == DateOrder::MonthFirst ? monthFirst : dayFirst;
    const auto binned = used.bins().finish();
    if (const auto *error = std::get_if<BinningError>(&binned)) {
        QString reason = error->reason;
        if (log.badRowCount > 0)
            reason
                += QStringLiteral("; %1 could not be used:")
                       .arg(plural(log.badRowCount, QStringLiteral("row"), QStringLiteral("rows")))
                + badRowsReport(log);
        return reason;
    }
    BinnedLog result {std::move(log), std::get<DutyCycleBins>(binned), std::nullopt};
    if (used.dayTypes()) {
        // The bins above found two usable samples, so the calendar has some as well.
        auto days = used.days().finish();
        if (auto *made = std::get_if<LoggedDays>(&days))
            result.days = std::move(*made);
        else
            return QStringLiteral("has no sample that can be used for day types");
    }
    return result;
}

} // namespace

ExitStatus binLog(const BinLogOptions &options, const CliEnvironment &environment)
{
    QFile file(options.logFile);
    if (!file.open(QIODevice::ReadOnly)) {
        message(environment,
                QStringLiteral("the log \"%1\" cannot be read: %2")
                    .arg(shownPath(options.logFile), file.errorString()));
        return ExitStatus::Refused;
    }
    const auto binned = readAndBin(file, options);
    if (const auto *reason = std::get_if<QString>(&binned)) {
        message(environment,
                QStringLiteral("the log \"%1\" %2").arg(shownPath(options.logFile), *reason));
        return ExitStatus::Refused;
    }
    const auto &[log, bins, days] = std::get<BinnedLog>(binned);
    if (!options.quiet)
        message(environment,
                logReport(options.logFile, log, bins, options.flowMax)
                    + (days ? u'\n' + daysReport(*days) : QString()));

    QByteArray hours;
    if (days) {
        hours = dayTypeLines(days->dayTypes);
    } else {
        for (int level = 0; level < kFlowLevels; ++level)
            hours += QByteArray::number(level * 10) + "%\t"
                + bins.hourTexts[static_cast<std::size_t>(level)].toUtf8() + '\n';
    }
    ExitStatus status = ExitStatus::Success;
    if (const auto failure = environment.out(hours)) {
        message(environment,
                QStringLiteral("the %1 could not be written to standard output: %2")
                    .arg(days ? QStringLiteral("day types") : QStringLiteral("hours"), *failure));
        status = ExitStatus::Refused;
    }

    if (!options.intoProject.isEmpty() && days) {
        if (const auto failure = replaceDayTypes(options.intoProject, days->dayTypes)) {
            message(environment, *failure);
            return ExitStatus::Refused;
        }
        if (!options.quiet)
            message(environment,
                    QStringLiteral("the day types of \"%1\" are replaced, and its "
                                   "hours, total and days show them")
                        .arg(shownPath(options.intoProject)));
    } else if (!options.intoProject.isEmpty()) {
        if (const auto failure = replaceDutyCycle(options.intoProject, bins.hourTexts)) {
            message(environment, *failure);
            return ExitStatus::Refused;
        }
        if (!options.quiet)
            message(environment,
                    QStringLiteral("the hours and the total of \"%1\" are replaced")
                        .arg(shownPath(options.intoProject)));
    }
    return status;
}

} // namespace zorvane::cli
