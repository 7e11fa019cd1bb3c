/*
 * Runs callbacks after a wait on the frame loop: the void helpers start a coroutine and let go of
 * it with Forget(), so their caller gets nothing to await or cancel, while DelayComplete hands its
 * task back.
 */
#include "vantel/core/tools/TimeTools.h"

#include "platform/tasks/Waits.h"

#include <utility>

namespace {

// The callback is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the wait.
tasks::Task<void> DelayThen(float time, base::Action<> complete, tasks::DelayType type)
{
    co_await tasks::Delay(time, type);
    if (complete) {
        complete();
    }
}

tasks::Task<void> DelayThenWith(float time, base::Action<std::any> complete, std::any obj)
{
    co_await tasks::Delay(time, tasks::DelayType::Scaled);
    if (complete) {
        complete(std::move(obj));
    }
}

tasks::Task<void> Repeat(float time, base::Action<> complete)
{
    for (;;) {
        // A repeat waits at least one frame, so a zero time cannot spin inside one frame.
        if (time > 0.0f) {
            co_await tasks::Delay(time, tasks::DelayType::Scaled);
        } else {
            co_await tasks::NextFrame();
        }
        // The next wait starts only once complete has returned; an empty complete leaves the loop
        // running without effect.
        if (complete) {
            complete();
        }
    }
}

} // namespace

void TimeTools::Delay(float time, base::Action<> complete, bool ignoreTimeScale)
{
    DelayThen(time, std::move(complete), ignoreTimeScale ? tasks::DelayType::Unscaled : tasks::DelayType::Scaled)
        .Forget();
}

void TimeTools::Delay(float time, base::Action<std::any> complete, std::any obj)
{
    DelayThenWith(time, std::move(complete), std::move(obj)).Forget();
}

tasks::Task<bool> TimeTools::DelayComplete(float time)
{
    co_await tasks::Delay(time, tasks::DelayType::Scaled);
    co_return true;
}

void TimeTools::Loop(float time, base::Action<> complete)
{
    Repeat(time, std::move(complete)).Forget();
}
