/*
 * Runs one feedback step as a chain of coroutines: Play handles the cooldown and the delay,
 * PlayProper the chance, and PlayLoop the repeats. Two cancellation sources meet here: the
 * player's run source ends everything, while the step's own loop source ends just its loop. The
 * last play time drives the cooldown, and clearing it lifts the cooldown. A loop's repeat count
 * and cancelled source outlast the loop, so Reset must come before the step can loop afresh.
 */
#include "vantel/ui/Feedback.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/AttachCancellation.h"
#include "platform/tasks/Waits.h"
#include "vantel/core/runtime/ICondition.h"
#include "vantel/ui/Feedbacks.h"

#include <cmath>
#include <utility>

namespace QX::Vantel::Runtime::Feedbacks {

Feedback::~Feedback()
{
    // The per-frame subscription captures a bare pointer to this step and must not outlive it.
    DisposeLoopWatch();
}

void Feedback::Initialization(Feedbacks* owner)
{
    m_owner = owner;
    m_Initialized = true;
    OnInitialization(owner);
}

Feedbacks* Feedback::owner() const
{
    return m_owner.get();
}

tasks::Task<void> Feedback::Play(engine::Vector3 position, float feedbacksIntensity)
{
    // Held in the coroutine frame so the step survives the waits below even if its player drops
    // it.
    std::shared_ptr<Feedback> self = weak_from_this().lock();
    if (!IsActive || InCooldown()) {
        co_return;
    }
    if (m_Delay > 0.0f) {
        auto delay = tasks::Delay(m_Delay, Clock(), RunToken());
        co_await delay;
    }
    m_FeedbackPlaying = true;
    // Taken after the delay and before the chance is drawn, so the cooldown excludes the delay and
    // starts even when the chance then skips the play.
    m_LastPlayTimestamp = FeedbackTime();
    tasks::Task<void> proper = PlayProper(position, feedbacksIntensity);
    co_await proper;
    m_FeedbackPlaying = false;
}

tasks::Task<void> Feedback::PlayProper(engine::Vector3 position, float intensity)
{
    if (m_Chance <= 0) {
        co_return;
    }
    // With a chance of 30, a draw of 29 plays and a draw of 30 does not; at 100 nothing is drawn.
    if (m_Chance < 100 && engine::Random::Range(0, 100) >= m_Chance) {
        co_return;
    }
    if (!IsLoop()) {
        tasks::Task<void> play = OnPlayFeedback(position, intensity);
        co_await play;
        co_return;
    }
    tasks::Task<void> loop = PlayLoop(position, intensity);
    co_await loop;
}

tasks::Task<void> Feedback::PlayLoop(engine::Vector3 position, float intensity)
{
    if (m_BreakCondition) {
        DisposeLoopWatch();
        // Polled each frame rather than between repeats, so the condition can cut a play short.
        m_LoopDisposable = rx::EveryUpdate().Subscribe([this](int64_t) {
            if (m_BreakCondition && m_BreakCondition->Check()) {
                BreakLoop();
            }
        });
    }
    const tasks::CancellationToken run = RunToken();
    const tasks::CancellationToken loop = LoopToken().Token();
    m_LinkedTokenSource = tasks::CancellationTokenSource::CreateLinkedTokenSource({loop, run});
    const tasks::CancellationToken linked = m_LinkedTokenSource->Token();
    // A local guard, so the watch ends on each way out of the loop, including an exception.
    struct WatchEnd
    {
        Feedback& step;
        ~WatchEnd() { step.DisposeLoopWatch(); }
    } watchEnd{*this};
    // A negative count has no limit and relies on the linked token checked below; a count of 3
    // plays while the repeats stand at 0, 1 and 2.
    while (m_LoopCount < 0 || (m_CurrentRepeats < m_LoopCount && !run.IsCancellationRequested())) {
        if (linked.IsCancellationRequested()) {
            break;
        }
        if (m_ResetEveryLoop) {
            // Calls the kind's hook and not Reset, which would also zero the repeat count and
            // replace the loop source.
            OnResetFeedback();
        }
        m_LastPlayTimestamp = FeedbackTime();
        bool canceled = false;
        try {
            tasks::Task<void> play = tasks::AttachCancellation(OnPlayFeedback(position, intensity), linked);
            co_await play;
        } catch (const base::OperationCanceledException&) {
            canceled = true;
        }
        // A broken loop ends quietly, a cancelled run is thrown on to the caller, and a play that
        // cancelled itself counts as a finished repeat. The loop is tested first, so it wins when
        // both are cancelled.
        if (canceled) {
            if (loop.IsCancellationRequested()) {
                break;
            }
            if (run.IsCancellationRequested()) {
                throw base::OperationCanceledException();
            }
        }
        ++m_CurrentRepeats;
        if (m_DelayBetweenRepeats > 0.0f) {
            auto pause = tasks::Delay(m_DelayBetweenRepeats, Clock(), linked);
            co_await pause;
        }
    }
}

void Feedback::DisposeLoopWatch()
{
    m_LoopDisposable.Dispose();
}

void Feedback::BreakLoop()
{
    if (!IsLoop()) {
        return;
    }
    LoopToken().Cancel();
    // Lifts the cooldown, which would otherwise run on from the last repeat.
    m_LastPlayTimestamp.reset();
    OnStopFeedback();
}

void Feedback::Stop()
{
    // No token is cancelled here; pending waits end through the run source or the loop source.
    m_LastPlayTimestamp.reset();
    OnStopFeedback();
}

void Feedback::Reset()
{
    if (IsLoop()) {
        DisposeLoopWatch();
        m_CurrentRepeats = 0;
        // A cancelled source stays cancelled, so the next loop needs a new one.
        m_LoopToken.emplace();
        m_LinkedTokenSource.reset();
    }
    m_LastPlayTimestamp.reset();
    m_FeedbackPlaying = false;
    OnResetFeedback();
}

float Feedback::TotalDuration() const
{
    float total = m_Delay + FeedbackDuration();
    // With delay 1, duration 2, count 3 and gap 0.5, this gives 1 + 2 + 2.5 * 2 = 8. Counts of 0,
    // 1 or below add nothing.
    if (m_LoopCount > 1) {
        total += (FeedbackDuration() + m_DelayBetweenRepeats) * static_cast<float>(m_LoopCount - 1);
    }
    return total;
}

float Feedback::FeedbackTime() const
{
    return m_TimescaleMode == TimescaleModes::Unscaled ? engine::Time::unscaledTime() : engine::Time::time();
}

float Feedback::FeedbackDeltaTime() const
{
    return m_TimescaleMode == TimescaleModes::Unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

bool Feedback::InCooldown() const
{
    // With a cooldown of 2 and a play at 10, time 11.5 is refused and 12 is allowed.
    return m_CooldownDuration > 0.0f && m_LastPlayTimestamp &&
           FeedbackTime() - *m_LastPlayTimestamp < m_CooldownDuration;
}

tasks::CancellationTokenSource& Feedback::LoopToken()
{
    // Created on first use, so BreakLoop has a source to cancel even before a loop has started.
    if (!m_LoopToken) {
        m_LoopToken.emplace();
    }
    return *m_LoopToken;
}

std::optional<tasks::CancellationTokenSource> Feedback::LinkedTokenSource()
{
    if (IsLoop()) {
        // Empty until PlayLoop links the two sources, and again after Reset.
        return m_LinkedTokenSource;
    }
    if (Feedbacks* player = owner()) {
        return player->CancellationTokenSource();
    }
    return std::nullopt;
}

tasks::DelayType Feedback::Clock() const noexcept
{
    // Must choose the same clock as FeedbackTime, or waits and cooldown would drift apart when
    // time is scaled.
    return m_TimescaleMode == TimescaleModes::Unscaled ? tasks::DelayType::Unscaled : tasks::DelayType::Scaled;
}

tasks::CancellationToken Feedback::RunToken() const
{
    if (Feedbacks* player = owner()) {
        return player->CancellationTokenSource().Token();
    }
    return {};
}

} // namespace QX::Vantel::Runtime::Feedbacks
