/*
 * Adds up running intervals in ticks: Start records the clock in m_startedAt, and Stop adds the
 * difference to m_elapsed. m_startedAt counts only while m_running is true.
 */
#include "platform/base/Stopwatch.h"

#include "platform/base/Clock.h"

namespace base {

Stopwatch Stopwatch::StartNew()
{
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start()
{
    // Taking a new start time here would lose the part of the interval already run.
    if (m_running)
        return;
    m_startedAt = Clock::MonotonicTicks();
    m_running = true;
}

void Stopwatch::Stop()
{
    if (!m_running)
        return;
    m_elapsed += Clock::MonotonicTicks() - m_startedAt;
    m_running = false;
    // A replaced source may step backwards; elapsed time never goes below zero.
    if (m_elapsed < 0)
        m_elapsed = 0;
}

void Stopwatch::Reset()
{
    m_elapsed = 0;
    m_running = false;
    m_startedAt = 0;
}

void Stopwatch::Restart()
{
    m_elapsed = 0;
    m_startedAt = Clock::MonotonicTicks();
    m_running = true;
}

int64_t Stopwatch::ElapsedTicks() const
{
    int64_t elapsed = m_elapsed;
    // Adds the open interval without storing it.
    if (m_running)
        elapsed += Clock::MonotonicTicks() - m_startedAt;
    return elapsed < 0 ? 0 : elapsed;
}

} // namespace base
