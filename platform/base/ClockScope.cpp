/*
 * Replaces both clock sources with closures over one shared state, and moves time by writing to
 * that state. The destructor reinstalls the sources saved at construction, so nested scopes have
 * to end in reverse order.
 */
#include "platform/base/ClockScope.h"

namespace base {

namespace {
int64_t UtcTicksOf(const DateTime& value)
{
    return value.Kind() == DateTimeKind::Local ? value.ToUniversalTime().Ticks() : value.Ticks();
}
} // namespace

ClockScope::ClockScope(const DateTime& utcNow)
    : m_state(std::make_shared<State>()), m_previousUtc(Clock::GetSource()),
      m_previousMonotonic(Clock::GetMonotonicSource())
{
    m_state->utcTicks = UtcTicksOf(utcNow);
    // Read before the new source is installed, so the count goes on from the previous clock;
    // afterwards it would only read back this state's own 0.
    m_state->monotonicTicks = Clock::MonotonicTicks();
    // The sources share the state, so a reader still holding one after this scope ends reads valid memory.
    std::shared_ptr<State> state = m_state;
    Clock::SetSource([state] { return state->utcTicks.load(); });
    Clock::SetMonotonicSource([state] { return state->monotonicTicks.load(); });
}

ClockScope::~ClockScope()
{
    Clock::SetSource(m_previousUtc);
    Clock::SetMonotonicSource(m_previousMonotonic);
}

void ClockScope::Advance(TimeSpan span)
{
    m_state->utcTicks += span.Ticks();
    m_state->monotonicTicks += span.Ticks();
}

void ClockScope::SetUtcNow(const DateTime& utcNow)
{
    m_state->utcTicks = UtcTicksOf(utcNow);
}

DateTime ClockScope::UtcNow() const
{
    return DateTime(m_state->utcTicks.load(), DateTimeKind::Utc);
}

} // namespace base
