#pragma once
// For tests: while alive, the clock stands still at a chosen UTC time and monotonic reading and moves only when
// told to. On destruction the sources that were installed before come back, so scopes nest.

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"

#include <atomic>
#include <memory>

namespace base {

class ClockScope
{
public:
    // Pins UTC now at utcNow (a Local value is converted to UTC first; others are taken as UTC) and the
    // monotonic clock at its present reading.
    explicit ClockScope(const DateTime& utcNow);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

    // Moves the wall clock and the monotonic clock forward (or back, for a negative span) together.
    void Advance(TimeSpan span);
    // Sets the wall clock alone, as when the device's date is changed; the monotonic clock does not move.
    void SetUtcNow(const DateTime& utcNow);
    DateTime UtcNow() const;

private:
    struct State
    {
        std::atomic<int64_t> utcTicks{0};
        std::atomic<int64_t> monotonicTicks{0};
    };

    std::shared_ptr<State> m_state;
    Clock::Source m_previousUtc;
    Clock::Source m_previousMonotonic;
};

} // namespace base
