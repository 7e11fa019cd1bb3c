/*
 * Drives a tween from its playhead: MoveTo deals with the delay, the first Begin, the loops
 * passed, the state to show and completion, in that order. Locate turns elapsed time into a loop
 * and a time within it, which derived classes show through Render. Finish and Rewind work on the
 * same begun, atStart, loop and complete state, so a change to one affects the others.
 */
#include "platform/tween/detail/TweenBase.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace tween::detail {

namespace {

// A frame that passes more loops than this shows only the last ones in full.
constexpr int32_t kMaxLoopsRendered = 64;

} // namespace

bool TweenBase::Raise(const base::Action<>& callback)
{
    if (callback) {
        try {
            callback();
        } catch (...) {
            // An exception from a callback is logged and goes no further, so the tween's timing
            // carries on.
            engine::Debug::LogException(std::current_exception());
        }
    }
    return !killed;
}

void TweenBase::Locate(double local, int32_t& outLoop, double& outTime) const
{
    if (duration <= 0.0) {
        outLoop = loops < 0 ? 0 : loops - 1;
        outTime = 0.0;
        return;
    }
    const double index = std::floor(local / duration);
    // With duration 2, three loops and local 6, floor gives 3; the end belongs to loop 2 at time
    // 2, not to the start of a fourth loop.
    if (loops >= 0 && index >= static_cast<double>(loops)) {
        outLoop = loops - 1;
        outTime = duration;
        return;
    }
    // An endless tween's index can outgrow int32_t, where the cast would be undefined. The time
    // below still uses the uncapped index.
    constexpr double kLastLoop = static_cast<double>(std::numeric_limits<int32_t>::max() - 1);
    outLoop = static_cast<int32_t>(std::min(index, kLastLoop));
    outTime = std::clamp(local - index * duration, 0.0, duration);
}

void TweenBase::MoveTo(double time, bool jump)
{
    const double total = TotalDuration();
    time = std::min(time, total);
    playhead = time;
    if (time < delay) {
        // Moving back into the delay restores the start state once; atStart stops later calls from
        // rendering it again.
        if (begun && !atStart) {
            atStart = true;
            loop = 0;
            Render(0.0, false, true);
        }
        complete = false;
        return;
    }
    if (!begun) {
        begun = true;
        Begin();
        if (!started) {
            started = true;
            if (!jump && !Raise(onStart)) {
                return;
            }
        }
    }
    int32_t newLoop = 0;
    double loopTime = 0.0;
    Locate(time - delay, newLoop, loopTime);
    if (!jump && newLoop > loop) {
        // Going from loop 0 to loop 100 renders the ends of loops 36 to 99.
        const int32_t first = newLoop - loop > kMaxLoopsRendered ? newLoop - kMaxLoopsRendered : loop;
        for (int32_t k = first; k < newLoop; ++k) {
            Render(duration, Backward(k), false);
            if (killed) {
                return;
            }
            // This silent return to the start lets a nested sequence rewind its children and make
            // its callbacks due again before the next loop.
            if (loopType == LoopType::Restart) {
                Render(0.0, false, true);
                if (killed) {
                    return;
                }
            }
        }
    }
    loop = newLoop;
    atStart = false;
    Render(loopTime, Backward(newLoop), jump);
    if (killed || (!jump && !Raise(onUpdate))) {
        return;
    }
    if (loops < 0 || time < total) {
        complete = false;
        return;
    }
    if (!complete) {
        Complete(jump);
    }
}

void TweenBase::Complete(bool jump)
{
    // Set before the callback, so an onComplete that calls Finish returns at once instead of
    // completing twice.
    complete = true;
    if (!jump && !Raise(onComplete)) {
        return;
    }
    if (m_completion) {
        m_completion->TrySetResult();
    }
}

void TweenBase::Finish()
{
    if (complete || killed) {
        return;
    }
    if (loops >= 0) {
        MoveTo(TotalDuration(), false);
        return;
    }
    // TotalDuration is infinite here, so there is no end to move to. Moving to the delay begins
    // the tween, and the current loop is then shown at its end.
    if (!begun) {
        MoveTo(delay, false);
        if (killed) {
            return;
        }
    }
    Render(duration, Backward(loop), false);
    if (killed || !Raise(onUpdate)) {
        return;
    }
    Complete(false);
}

void TweenBase::Rewind(bool play)
{
    if (begun && !atStart) {
        loop = 0;
        atStart = true;
        Render(0.0, false, true);
    }
    playhead = 0.0;
    complete = false;
    playing = play;
}

tasks::TaskCompletionSource<void> TweenBase::CompletionSource()
{
    if (!m_completion || m_completion->Status() != tasks::TaskStatus::Pending) {
        m_completion.emplace();
    }
    return *m_completion;
}

void TweenBase::CancelCompletion()
{
    if (m_completion) {
        m_completion->TrySetCanceled();
    }
}

} // namespace tween::detail
