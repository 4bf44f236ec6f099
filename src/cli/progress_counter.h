#pragma once

// A project counter on the terminal for batches that take a while: nothing during the first
// second (a short run stays quiet), then "done/total" (or "done" while the total is not known, as
// with a list read as it goes) redrawn in place a few times a second, and
// the line cleared at the end. Off altogether when standard error is not a terminal, so logs and
// pipes never see it.

#include <QByteArray>
#include <QtGlobal>

#include <functional>

namespace zorvane::cli {

inline constexpr qint64 kProgressDelayMs = 1000;
inline constexpr qint64 kProgressRedrawMs = 100;

class ProgressCounter
{
public:
    using Clock = std::function<qint64()>; // a steady time in milliseconds
    using Sink = std::function<void(const QByteArray &)>;

    // total: the projects to come, 0 when not known.
    ProgressCounter(qint64 total, bool enabled, Sink sink, Clock clock = steadyClockMs);

    // One more project done.
    void step();
    // Takes the counter off the line (before other output, and at the end).
    void clear();

    static qint64 steadyClockMs();

private:
    qint64 m_total;
    bool m_enabled;
    Sink m_sink;
    Clock m_clock;
    qint64 m_startMs;
    qint64 m_lastDrawMs = 0;
    qint64 m_done = 0;
    qsizetype m_shownChars = 0;
};

} // namespace zorvane::cli
