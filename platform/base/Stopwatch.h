#pragma once
// Measures elapsed time on the monotonic clock (Clock::MonotonicTicks), so tests that replace that source move
// every stopwatch with it. Ticks are 100 ns, the same unit as TimeSpan.

#include "platform/base/TimeSpan.h"

#include <cstdint>

namespace base {

class Stopwatch
{
public:
    Stopwatch() = default;

    // A new stopwatch, already running.
    static Stopwatch StartNew();

    // Starting a running stopwatch or stopping a stopped one does nothing.
    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts.
    void Restart();

    bool IsRunning() const { return m_running; }
    // The time accumulated over every running interval, including the current one.
    TimeSpan Elapsed() const { return TimeSpan(ElapsedTicks()); }
    int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TimeSpan::TicksPerMillisecond; }
    int64_t ElapsedTicks() const;

private:
    int64_t m_elapsed = 0;
    int64_t m_startedAt = 0;
    bool m_running = false;
};

} // namespace base
