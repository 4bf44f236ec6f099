#pragma once

// Logged flow turned into the daily duty cycle of a project: the share of time spent nearest each
// flow level 0 %, 10 %, ..., 100 %, scaled to 24 hours and written as the eleven hour texts of
// the data-entry screen, which add up to exactly "24".
//
// Time weights: each sample holds until the next one, the last for the typical (median)
// interval. A gap longer than kGapCapIntervals typical intervals counts as that many, since the
// flow during a logger outage is unknown; how much time that leaves out is reported. The intervals
// wait for the typical one in a sketch of bounded size (IntervalSketch), so a log of any length
// is binned in the same memory.

#include "model/flow_log.h"
#include "model/project_record.h"

#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <variant>
#include <vector>

namespace zorvane {

inline constexpr qint64 kGapCapIntervals = 3;
inline constexpr int kHundredthsPerDay = 2400; // 24 hours in hundredths of an hour
inline constexpr int kHundredthsTenHours = 1000;

struct DutyCycleBins
{
    std::array<QString, kFlowLevels> hourTexts; // index i: hours per day at (10 * i) % flow
    qint64 sampleCount = 0;
    qint64 aboveMaximum = 0; // counted as 100 %
    qint64 belowZero = 0; // counted as 0 %
    qint64 typicalIntervalMs = 0;
    qint64 countedMs = 0; // the time the hours stand for
    qint64 cappedGaps = 0;
    qint64 leftOutMs = 0; // of the capped gaps, the time beyond the cap
};

// The flow level 0..10 nearest to a share of flowMax; halfway goes up; values above flowMax count
// as level 10 and negative ones as level 0.
int nearestFlowLevel(double value, double flowMax);

// Hundredths of an hour per level from time weights: each share of 2400 rounded half up, then the
// difference to 2400 added to the largest (the first of equals). When the largest share reaches
// 10 hours, every share is rounded to tenths instead, so that each hour text fits the four
// characters of an hour box ("9.99", "12.3"). All weights zero gives all zero.
std::array<int, kFlowLevels> hundredthsOfDay(const std::array<qint64, kFlowLevels> &weightsMs);

struct BinningError
{
    QString reason; // follows "the log ..."
};

// The intervals between samples, per flow level, in bounded memory. Each class holds how many
// intervals it has seen at each level and their sum. While a log has at most kExactIntervalClasses
// distinct intervals (a logger keeps to a handful) each interval is its own class and everything
// is exact; beyond that the intervals are folded into classes of 1/64 of an octave, whose mean
// then stands for each of their intervals. Either way the sketch never holds more than
// kMaxIntervalClasses classes, however long the log.
class IntervalSketch
{
public:
    static constexpr std::size_t kExactIntervalClasses = 1024;
    static constexpr int kClassesPerOctave = 64;
    // 63 octaves of a positive 64-bit interval, plus the small ones each in a class of its own.
    static constexpr std::size_t kMaxIntervalClasses
        = std::max(kExactIntervalClasses, std::size_t(64 * kClassesPerOctave));

    struct IntervalClass
    {
        std::array<qint64, kFlowLevels> counts {};
        std::array<qint64, kFlowLevels> sumsMs {};
    };

    // intervalMs > 0.
    void add(qint64 intervalMs, int level);
    std::size_t classCount() const { return m_classes.size(); }
    bool exact() const { return !m_folded; }
    // In ascending order of interval.
    const std::map<qint64, IntervalClass> &classes() const { return m_classes; }

private:
    static qint64 foldedKey(qint64 intervalMs);

    std::map<qint64, IntervalClass> m_classes; // keyed by the interval, or its folded class
    bool m_folded = false;
};

// Bins samples as they come, in time order, without keeping them: what it holds is bounded by
// the interval sketch, whatever the length of the log.
class DutyCycleAccumulator
{
public:
    explicit DutyCycleAccumulator(double flowMax) : m_flowMax(flowMax) { }

    // sample must be later than the one before.
    void add(const LogSample &sample);
    std::variant<DutyCycleBins, BinningError> finish() const;

    const IntervalSketch &intervals() const { return m_intervals; }

private:
    double m_flowMax;
    qint64 m_sampleCount = 0;
    LogSample m_last;
    qint64 m_aboveMaximum = 0;
    qint64 m_belowZero = 0;
    // The weights wait for the typical interval, known only at the end.
    IntervalSketch m_intervals;
};

std::variant<DutyCycleBins, BinningError> binDutyCycle(const std::vector<LogSample> &samples,
                                                       double flowMax);

} // namespace zorvane
