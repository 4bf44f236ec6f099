#include "duty_cycle_bins.h"

#include "model/number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zorvane {

namespace {

constexpr int kLevelsPerFullFlow = kFlowLevels - 1; // 10 steps of 10 %
constexpr double kHundredthsPerHour = 100.0;

} // namespace

int nearestFlowLevel(double value, double flowMax)
{
    if (value >= flowMax)
        return kLevelsPerFullFlow;
    if (value <= 0)
        return 0;
    // value * 10 / flowMax keeps halfway shares such as 35 of 100 exact.
    const double level = std::floor(value * kLevelsPerFullFlow / flowMax + 0.5);
    return std::clamp(static_cast<int>(level), 0, kLevelsPerFullFlow);
}

std::array<int, kFlowLevels> hundredthsOfDay(const std::array<qint64, kFlowLevels> &weightsMs)
{
    std::array<int, kFlowLevels> hundredths {};
    qint64 total = 0;
    for (const qint64 weight : weightsMs)
        total += weight;
    if (total <= 0)
        return hundredths;
    // An hour box takes four characters: below 10 hours "9.99" fits, from 10 hours on only
    // "12.3". When the largest share reaches 10 hours every share is rounded to tenths, so the
    // remainder that lands on the largest one is in tenths too.
    const qint64 largestWeight = *std::max_element(weightsMs.begin(), weightsMs.end());
    const qint64 unit = largestWeight * kHundredthsPerDay >= kHundredthsTenHours * total ? 10 : 1;
    int sum = 0;
    for (int i = 0; i < kFlowLevels; ++i) {
        // round(2400 * w / total / unit) * unit, half up, in integers: no binary fraction can
        // tip a half. Weights are milliseconds, so 2 * 2400 * w stays far inside 64 bits.
        const qint64 twice = 2 * kHundredthsPerDay * weightsMs[static_cast<std::size_t>(i)];
        hundredths[static_cast<std::size_t>(i)]
            = static_cast<int>((twice + unit * total) / (2 * unit * total) * unit);
        sum += hundredths[static_cast<std::size_t>(i)];
    }
    const auto largest = std::max_element(hundredths.begin(), hundredths.end());
    *largest += kHundredthsPerDay - sum;
    return hundredths;
}

qint64 IntervalSketch::foldedKey(qint64 intervalMs)
{
    // The top seven bits of the interval: its octave and 1/64 steps within it. Intervals below
    // 64 ms keep their own class.
    const int octave = std::bit_width(static_cast<quint64>(intervalMs)) - 1;
    constexpr int kStepBits = std::countr_zero(unsigned(kClassesPerOctave));
    if (octave < kStepBits)
        return intervalMs;
    return qint64(octave) * kClassesPerOctave
        + ((intervalMs >> (octave - kStepBits)) & (kClassesPerOctave - 1));
}

void IntervalSketch::add(qint64 intervalMs, int level)
{
    const qint64 key = m_folded ? foldedKey(intervalMs) : intervalMs;
    IntervalClass &entry = m_classes[key];
    ++entry.counts[static_cast<std::size_t>(level)];
    entry.sumsMs[static_cast<std::size_t>(level)] += intervalMs;
    if (m_folded || m_classes.size() <= kExactIntervalClasses)
        return;
    // Too many distinct intervals to keep each: fold them into their classes from now on.
    std::map<qint64, IntervalClass> folded;
    for (const auto &[interval, exactClass] : m_classes) {
        IntervalClass &target = folded[foldedKey(interval)];
        for (std::size_t i = 0; i < exactClass.counts.size(); ++i) {
            target.counts[i] += exactClass.counts[i];
            target.sumsMs[i] += exactClass.sumsMs[i];
        }
    }
    m_classes = std::move(folded);
    m_folded = true;
}

void DutyCycleAccumulator::add(const LogSample &sample)
{
    if (m_sampleCount > 0)
        m_intervals.add(sample.timeMs - m_last.timeMs, nearestFlowLevel(m_last.value, m_flowMax));
    if (sample.value > m_flowMax)
        ++m_aboveMaximum;
    else if (sample.value < 0)
        ++m_belowZero;
    m_last = sample;
    ++m_sampleCount;
}

std::variant<DutyCycleBins, BinningError> DutyCycleAccumulator::finish() const
{
    if (m_sampleCount < 2)
        return BinningError {QStringLiteral("has %1 usable sample%2; at least two are needed")
                                 .arg(m_sampleCount)
                                 .arg(m_sampleCount == 1 ? QString() : QStringLiteral("s"))};
    DutyCycleBins bins;
    bins.sampleCount = m_sampleCount;
    bins.aboveMaximum = m_aboveMaximum;
    bins.belowZero = m_belowZero;

    // A class stands for its intervals by their mean: exactly the interval while the sketch is
    // exact.
    const auto meanMs = [](const IntervalSketch::IntervalClass &entry) {
        qint64 count = 0;
        qint64 sum = 0;
        for (std::size_t i = 0; i < entry.counts.size(); ++i) {
            count += entry.counts[i];
            sum += entry.sumsMs[i];
        }
        return count > 0 ? sum / count : 0;
    };

    // The median interval (the lower one of an even count).
    const qint64 middle = (m_sampleCount - 2) / 2;
    qint64 seen = 0;
    for (const auto &[key, entry] : m_intervals.classes()) {
        for (const qint64 count : entry.counts)
            seen += count;
        if (seen > middle) {
            bins.typicalIntervalMs = meanMs(entry);
            break;
        }
    }
    const qint64 capMs = kGapCapIntervals * bins.typicalIntervalMs;

    std::array<qint64, kFlowLevels> weightsMs {};
    for (const auto &[key, entry] : m_intervals.classes()) {
        const bool capped = meanMs(entry) > capMs;
        for (std::size_t level = 0; level < entry.counts.size(); ++level) {
            const qint64 count = entry.counts[level];
            if (capped) {
                weightsMs[level] += capMs * count;
                bins.cappedGaps += count;
                bins.leftOutMs += entry.sumsMs[level] - capMs * count;
            } else {
                weightsMs[level] += entry.sumsMs[level];
            }
        }
    }
    // The last sample holds for the typical interval.
    weightsMs[static_cast<std::size_t>(nearestFlowLevel(m_last.value, m_flowMax))]
        += bins.typicalIntervalMs;
    for (const qint64 weight : weightsMs)
        bins.countedMs += weight;

    const std::array<int, kFlowLevels> hundredths = hundredthsOfDay(weightsMs);
    for (int i = 0; i < kFlowLevels; ++i)
        bins.hourTexts[static_cast<std::size_t>(i)]
            = numberText(hundredths[static_cast<std::size_t>(i)] / kHundredthsPerHour);
    return bins;
}

std::variant<DutyCycleBins, BinningError> binDutyCycle(const std::vector<LogSample> &samples,
                                                       double flowMax)
{
    DutyCycleAccumulator accumulator(flowMax);
    for (const LogSample &sample : samples)
        accumulator.add(sample);
    return accumulator.finish();
}

} // namespace zorvane
