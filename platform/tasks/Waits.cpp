/*
 * Turns each kind of wait into a SchedulerAwaiter::Request, filling in the kind and the fields
 * that belong to it, and hands it to an awaiter with the token. Nothing waits here; bad arguments
 * throw at the call itself, before an awaiter exists.
 */
#include "platform/tasks/Waits.h"

#include "platform/base/Exceptions.h"

#include <cmath>
#include <utility>

namespace tasks {

SchedulerAwaiter Delay(double seconds, DelayType type, CancellationToken token)
{
    // NaN compares false with every number, so no comparison with a clock could tell that the time
    // had passed.
    if (std::isnan(seconds)) {
        throw base::ArgumentOutOfRangeException("seconds");
    }
    SchedulerAwaiter::Request request;
    request.kind = SchedulerAwaiter::Kind::Time;
    request.seconds = seconds;
    request.clock = type;
    return SchedulerAwaiter(std::move(request), std::move(token));
}

SchedulerAwaiter Delay(std::chrono::milliseconds delay, DelayType type, CancellationToken token)
{
    // The division is done in double and keeps fractions of a second: 1500 ms gives 1.5.
    return Delay(static_cast<double>(delay.count()) / 1000.0, type, std::move(token));
}

SchedulerAwaiter DelayFrame(int frames, CancellationToken token)
{
    SchedulerAwaiter::Request request;
    request.kind = SchedulerAwaiter::Kind::Frame;
    request.frames = frames;
    return SchedulerAwaiter(std::move(request), std::move(token));
}

SchedulerAwaiter NextFrame(CancellationToken token)
{
    return DelayFrame(1, std::move(token));
}

SchedulerAwaiter Yield(Phase phase, CancellationToken token)
{
    SchedulerAwaiter::Request request;
    request.kind = SchedulerAwaiter::Kind::Phase;
    request.phase = phase;
    return SchedulerAwaiter(std::move(request), std::move(token));
}

namespace {

SchedulerAwaiter WaitFor(std::function<bool()> predicate, bool until, CancellationToken token)
{
    if (!predicate) {
        throw base::ArgumentNullException("predicate");
    }
    SchedulerAwaiter::Request request;
    request.kind = SchedulerAwaiter::Kind::Condition;
    request.predicate = std::move(predicate);
    // The answer that ends the wait: WaitUntil passes true, WaitWhile false, so a predicate giving
    // true, true, false ends WaitWhile at its third check.
    request.until = until;
    return SchedulerAwaiter(std::move(request), std::move(token));
}

} // namespace

SchedulerAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token)
{
    return WaitFor(std::move(predicate), true, std::move(token));
}

SchedulerAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token)
{
    return WaitFor(std::move(predicate), false, std::move(token));
}

} // namespace tasks
