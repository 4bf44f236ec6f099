#include "log_reading.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace zorvane {

namespace {

std::size_t binOf(DateOrder order)
{
    return order == DateOrder::MonthFirst ? 1 : 0;
}

} // namespace

LogReading::LogReading(QIODevice &device, const LogImportOptions &options)
    : m_device(device)
    , m_fullFlowValue(options.fullFlowValue)
    , m_days {LoggedDaysAccumulator(options.names), LoggedDaysAccumulator(options.names)}
{
    m_reader = std::make_unique<FlowLogReader>(
        LogReadOptions {options.flowColumn, options.dateOrder},
        [this](DateOrder order, const LogSample &sample) {
            // The reader's times are the log's calendar written as UTC (log_date_time.h): read
            // back as UTC they give the logged day and hour, with no daylight-saving shift.
            m_days[binOf(order)].add(
                FlowSample {QDateTime::fromMSecsSinceEpoch(sample.timeMs, QTimeZone::utc()),
                            sample.value / m_fullFlowValue});
        },
        options.timestampColumn);
}

LogReading::~LogReading() = default;

bool LogReading::readSome(qint64 maxBytes)
{
    if (m_outcome)
        return true;
    constexpr qint64 kPieceBytes = 64 * 1024;
    char piece[kPieceBytes];
    qint64 readNow = 0;
    while (readNow < maxBytes) {
        const qint64 read = m_device.read(piece, std::min(kPieceBytes, maxBytes - readNow));
        if (read < 0) {
            m_outcome
                = LogImportFailure {LogImportFailure::Kind::CannotRead, m_device.errorString(), {}};
            return true;
        }
        if (read == 0) {
            finish();
            return true;
        }
        readNow += read;
        m_bytesRead += read;
        if (const auto error = m_reader->add(QByteArrayView(piece, read))) {
            m_outcome = LogImportFailure {LogImportFailure::Kind::Refused, {}, *error};
            return true;
        }
    }
    return false;
}

void LogReading::finish()
{
    auto reading = m_reader->finish();
    if (const auto *error = std::get_if<LogError>(&reading)) {
        m_outcome = LogImportFailure {LogImportFailure::Kind::Refused, {}, *error};
        return;
    }
    LogSummary &log = std::get<LogSummary>(reading);
    auto days = m_days[binOf(log.dateOrder)].finish();
    if (!std::holds_alternative<LoggedDays>(days)) {
        m_outcome = LogImportFailure {LogImportFailure::Kind::NoSamples, {}, {}, std::move(log)};
        return;
    }
    m_outcome = LogImportResult {std::move(log), std::get<LoggedDays>(std::move(days))};
}

LogImportOutcome readLogDayTypes(QIODevice &device, const LogImportOptions &options)
{
    LogReading reading(device, options);
    while (!reading.readSome(std::numeric_limits<qint64>::max())) { }
    return reading.outcome();
}

} // namespace zorvane
