// Feeds arbitrary bytes to the flow-log reader and the duty-cycle binning. Beyond never crashing
// or hanging:
// - the log read in two pieces, split anywhere, reads exactly as the log read whole;
// - the samples come in strictly increasing time;
// - binned, the eleven hour texts fit an hour box and add up to exactly 24.
//
// The first byte steers: its low two bits the date order, bit 2 a named value column "flow",
// the rest where the log is split.

#include "model/duty_cycle_bins.h"
#include "model/flow_log.h"
#include "model/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace zorvane;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The reading through the stream interface, in two pieces.
std::variant<FlowLog, LogError> readInPieces(QByteArrayView bytes, qsizetype split,
                                             const LogReadOptions &options)
{
    std::vector<LogSample> samples[2];
    FlowLogReader reader(options, [&](DateOrder order, const LogSample &sample) {
        samples[order == DateOrder::MonthFirst ? 1 : 0].push_back(sample);
    });
    if (auto error = reader.add(bytes.first(split)))
        return *error;
    if (auto error = reader.add(bytes.sliced(split)))
        return *error;
    auto reading = reader.finish();
    if (auto *error = std::get_if<LogError>(&reading))
        return *error;
    FlowLog log;
    static_cast<LogSummary &>(log) = std::get<LogSummary>(reading);
    log.samples = samples[log.dateOrder == DateOrder::MonthFirst ? 1 : 0];
    return log;
}

bool sameReading(const std::variant<FlowLog, LogError> &a, const std::variant<FlowLog, LogError> &b)
{
    if (a.index() != b.index())
        return false;
    if (const auto *error = std::get_if<LogError>(&a))
        return error->reason == std::get<LogError>(b).reason;
    const FlowLog &x = std::get<FlowLog>(a);
    const FlowLog &y = std::get<FlowLog>(b);
    if (x.samples.size() != y.samples.size() || x.badRowCount != y.badRowCount
        || x.firstBadRows.size() != y.firstBadRows.size() || x.valueColumn != y.valueColumn
        || x.timestampColumn != y.timestampColumn)
        return false;
    for (std::size_t i = 0; i < x.samples.size(); ++i) {
        if (x.samples[i].timeMs != y.samples[i].timeMs
            || std::memcmp(&x.samples[i].value, &y.samples[i].value, sizeof(double)) != 0)
            return false;
    }
    for (std::size_t i = 0; i < x.firstBadRows.size(); ++i) {
        if (x.firstBadRows[i].line != y.firstBadRows[i].line
            || x.firstBadRows[i].reason != y.firstBadRows[i].reason)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t steer = data[0];
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    static const DateOrder kOrders[]
        = {DateOrder::FromFile, DateOrder::DayFirst, DateOrder::MonthFirst, DateOrder::FromFile};
    const LogReadOptions options {(steer & 4) ? QStringLiteral("flow") : QString(),
                                  kOrders[steer & 3]};

    const auto whole = readFlowLog(bytes, options);
    const qsizetype split = bytes.size() * (steer >> 3) / 31;
    check(sameReading(whole, readInPieces(bytes, split, options)));

    const auto *log = std::get_if<FlowLog>(&whole);
    if (!log)
        return 0;
    check(log->sampleCount == int(log->samples.size()));
    check(log->firstBadRows.size() <= std::size_t(kReportedBadRows));
    for (std::size_t i = 1; i < log->samples.size(); ++i)
        check(log->samples[i].timeMs > log->samples[i - 1].timeMs);

    const auto binned = binDutyCycle(log->samples, 100);
    if (const auto *bins = std::get_if<DutyCycleBins>(&binned)) {
        double total = 0;
        for (const QString &text : bins->hourTexts) {
            check(text.size() <= 4);
            total += leadingNumber(text);
        }
        check(std::fabs(total - 24) < 1e-9);
    } else {
        check(log->samples.size() < 2);
    }
    return 0;
}
