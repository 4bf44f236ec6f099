#include "duty_cycle_bins.h"

#include "common/number_text.h"

#include <algorithm>
#include <cmath>

namespace zorvane::cli {

namespace {

constexpr int kLevelsPerFullFlow = kFlowLevels - 1; // 10 steps of 10 %
constexpr double kHundredthsPerHour = 100.0;

// The median interval between consecutive samples (the lower one of an even count).
qint64 typicalInterval(const std::vector<LogSample> &samples)
{
    std::vector<qint64> intervals;
    intervals.reserve(samples.size() - 1);
    for (std::size_t i = 1; i < samples.size(); ++i)
        intervals.push_back(samples[i].timeMs - samples[i - 1].timeMs);
    const auto middle = intervals.begin() + static_cast<std::ptrdiff_t>((intervals.size() - 1) / 2);
    std::nth_element(intervals.begin(), middle, intervals.end());
    return *middle;
}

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

std::variant<DutyCycleBins, BinningError> binDutyCycle(const std::vector<LogSample> &samples,
                                                       double flowMax)
{
    if (samples.size() < 2)
        return BinningError {QStringLiteral("has %1 usable sample%2; at least two are needed")
                                 .arg(samples.size())
                                 .arg(samples.size() == 1 ? QString() : QStringLiteral("s"))};
    DutyCycleBins bins;
    bins.sampleCount = static_cast<int>(samples.size());
    bins.typicalIntervalMs = typicalInterval(samples);
    const qint64 capMs = kGapCapIntervals * bins.typicalIntervalMs;

    std::array<qint64, kFlowLevels> weightsMs {};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        qint64 weight = bins.typicalIntervalMs;
        if (i + 1 < samples.size()) {
            weight = samples[i + 1].timeMs - samples[i].timeMs;
            if (weight > capMs) {
                ++bins.cappedGaps;
                bins.leftOutMs += weight - capMs;
                weight = capMs;
            }
        }
        const double value = samples[i].value;
        if (value > flowMax)
            ++bins.aboveMaximum;
        else if (value < 0)
            ++bins.belowZero;
        weightsMs[static_cast<std::size_t>(nearestFlowLevel(value, flowMax))] += weight;
        bins.countedMs += weight;
    }
    const std::array<int, kFlowLevels> hundredths = hundredthsOfDay(weightsMs);
    for (int i = 0; i < kFlowLevels; ++i)
        bins.hourTexts[static_cast<std::size_t>(i)]
            = numberText(hundredths[static_cast<std::size_t>(i)] / kHundredthsPerHour);
    return bins;
}

} // namespace zorvane::cli
