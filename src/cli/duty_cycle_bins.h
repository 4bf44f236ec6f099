#pragma once

// Logged flow turned into the daily duty cycle of a project: the share of time spent nearest each
// flow level 0 %, 10 %, ..., 100 %, scaled to 24 hours and written as the eleven hour texts of
// the data-entry screen, which add up to exactly "24".
//
// Time weights: each sample holds until the next one, the last for the typical (median)
// interval. A gap longer than kGapCapIntervals typical intervals counts as that many, since the
// flow during a logger outage is unknown; how much time that leaves out is reported.

#include "cli/flow_log.h"
#include "entry/project_record.h"

#include <QString>

#include <array>
#include <map>
#include <variant>
#include <vector>

namespace zorvane::cli {

inline constexpr qint64 kGapCapIntervals = 3;
inline constexpr int kHundredthsPerDay = 2400; // 24 hours in hundredths of an hour
inline constexpr int kHundredthsTenHours = 1000;

struct DutyCycleBins
{
    std::array<QString, kFlowLevels> hourTexts; // index i: hours per day at (10 * i) % flow
    int sampleCount = 0;
    int aboveMaximum = 0; // counted as 100 %
    int belowZero = 0; // counted as 0 %
    qint64 typicalIntervalMs = 0;
    qint64 countedMs = 0; // the time the hours stand for
    int cappedGaps = 0;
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

// Bins samples as they come, in time order, without keeping them: what it holds grows only with
// the number of distinct intervals between samples, which a logger keeps to a handful.
class DutyCycleAccumulator
{
public:
    explicit DutyCycleAccumulator(double flowMax) : m_flowMax(flowMax) { }

    // sample must be later than the one before.
    void add(const LogSample &sample);
    std::variant<DutyCycleBins, BinningError> finish() const;

private:
    double m_flowMax;
    int m_sampleCount = 0;
    LogSample m_last;
    int m_aboveMaximum = 0;
    int m_belowZero = 0;
    // For each interval between consecutive samples, how many samples of each level held that
    // long: the weights wait for the typical interval, known only at the end.
    std::map<qint64, std::array<int, kFlowLevels>> m_intervals;
};

std::variant<DutyCycleBins, BinningError> binDutyCycle(const std::vector<LogSample> &samples,
                                                       double flowMax);

} // namespace zorvane::cli
