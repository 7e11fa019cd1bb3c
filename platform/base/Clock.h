#pragma once
// The one source of "now" for the whole program. Two readings exist: the wall clock (UTC, in DateTime ticks of
// 100 ns since 0001-01-01) behind DateTime::UtcNow/Now/Today, and a monotonic clock (100 ns ticks since the
// clock was first read) behind Stopwatch and the real time since start-up. Tests replace either source, most
// easily through ClockScope. Reading is thread-safe; a replaced source may still be called once by a reader
// that fetched it just before the change.

#include <cstdint>
#include <functional>

namespace base {

class Clock
{
public:
    using Source = std::function<int64_t()>;

    // The current UTC time in DateTime ticks, from the installed source or the system clock.
    static int64_t UtcNowTicks();
    // Installs a source of UTC ticks; an empty function restores the system clock.
    static void SetSource(Source source);
    static void ResetSource();
    // The installed UTC source, empty while the system clock is in use (scopes save and restore it).
    static Source GetSource();

    // Monotonic 100 ns ticks since the clock was first read in this process, or from the installed source.
    static int64_t MonotonicTicks();
    static void SetMonotonicSource(Source source);
    static void ResetMonotonicSource();
    static Source GetMonotonicSource();

    // Seconds of the monotonic clock since start-up (its first read).
    static double RealtimeSinceStartup();

    // The system's own readings, whatever source is installed.
    static int64_t SystemUtcNowTicks();
    static int64_t SystemMonotonicTicks();
};

} // namespace base
