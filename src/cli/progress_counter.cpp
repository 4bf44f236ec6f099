#include "progress_counter.h"

#include <algorithm>
#include <chrono>

namespace zorvane::cli {

ProgressCounter::ProgressCounter(qint64 total, bool enabled, Sink sink, Clock clock)
    : m_total(total)
    , m_enabled(enabled)
    , m_sink(std::move(sink))
    , m_clock(std::move(clock))
    , m_startMs(m_enabled ? m_clock() : 0)
{ }

qint64 ProgressCounter::steadyClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ProgressCounter::step()
{
    ++m_done;
    if (!m_enabled)
        return;
    const qint64 now = m_clock();
    if (now - m_startMs < kProgressDelayMs)
        return;
    if (m_shownChars > 0 && now - m_lastDrawMs < kProgressRedrawMs && m_done != m_total)
        return;
    m_lastDrawMs = now;
    QByteArray text = QByteArray::number(m_done);
    if (m_total > 0)
        text += '/' + QByteArray::number(m_total);
    // Blanks over what is left of a longer earlier text.
    m_sink('\r' + text.leftJustified(m_shownChars, ' '));
    m_shownChars = std::max(m_shownChars, text.size());
}

void ProgressCounter::clear()
{
    if (m_shownChars == 0)
        return;
    m_sink('\r' + QByteArray(m_shownChars, ' ') + '\r');
    m_shownChars = 0;
}

} // namespace zorvane::cli
