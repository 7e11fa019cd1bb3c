/*
 * Serves a wall clock and a monotonic clock through two separate slots, each an atomic shared
 * pointer to a replaceable function. A null pointer means the system clock. A reader loads the
 * pointer and calls through its own reference, so a source replaced meanwhile lives until that
 * call returns.
 */
#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace base {

namespace {

constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int64_t kTicksPerSecond = 10000000;

using SourcePtr = std::shared_ptr<const Clock::Source>;

std::atomic<SourcePtr>& UtcSlot()
{
    // Built on first use, so other static initialisers can already read the clock.
    static std::atomic<SourcePtr> slot;
    return slot;
}

std::atomic<SourcePtr>& MonotonicSlot()
{
    static std::atomic<SourcePtr> slot;
    return slot;
}

void Install(std::atomic<SourcePtr>& slot, Clock::Source source)
{
    // An empty function is stored as null, since calling it would throw.
    slot.store(source ? std::make_shared<const Clock::Source>(std::move(source)) : SourcePtr());
}

Clock::Source Installed(const std::atomic<SourcePtr>& slot)
{
    SourcePtr source = slot.load();
    return source ? *source : Clock::Source();
}

using Hundreds = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

} // namespace

int64_t Clock::SystemUtcNowTicks()
{
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // system_clock counts from 1970, so the offset shifts the result to ticks since 0001-01-01.
    return kUnixEpochTicks + std::chrono::duration_cast<Hundreds>(sinceEpoch).count();
}

int64_t Clock::SystemMonotonicTicks()
{
    // Fixed by the first call, which therefore reads about 0.
    static const auto origin = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<Hundreds>(std::chrono::steady_clock::now() - origin).count();
}

int64_t Clock::UtcNowTicks()
{
    SourcePtr source = UtcSlot().load();
    return source ? (*source)() : SystemUtcNowTicks();
}

void Clock::SetSource(Source source)
{
    Install(UtcSlot(), std::move(source));
}

void Clock::ResetSource()
{
    Install(UtcSlot(), nullptr);
}

Clock::Source Clock::GetSource()
{
    return Installed(UtcSlot());
}

int64_t Clock::MonotonicTicks()
{
    SourcePtr source = MonotonicSlot().load();
    return source ? (*source)() : SystemMonotonicTicks();
}

void Clock::SetMonotonicSource(Source source)
{
    Install(MonotonicSlot(), std::move(source));
}

void Clock::ResetMonotonicSource()
{
    Install(MonotonicSlot(), nullptr);
}

Clock::Source Clock::GetMonotonicSource()
{
    return Installed(MonotonicSlot());
}

double Clock::RealtimeSinceStartup()
{
    // 25000000 ticks give 2.5 seconds.
    return static_cast<double>(MonotonicTicks()) / kTicksPerSecond;
}

} // namespace base
