/*
 * Runs another feedback player as one step, ending either with the nested run or after a timer.
 * Without a nested player the step ends at once.
 */
#include "vantel/ui/FeedbackPlayFeedbacks.h"

#include "platform/tasks/Waits.h"

namespace QX::Vantel::Runtime::Feedbacks {

float FeedbackPlayFeedbacks::FeedbackDuration() const
{
    const Feedbacks* nested = FeedbacksToPlay.get();
    return nested != nullptr ? nested->TotalDuration() : 0.0f;
}

tasks::Task<void> FeedbackPlayFeedbacks::OnPlayFeedback(engine::Vector3 position, float intensity)
{
    Feedbacks* nested = FeedbacksToPlay.get();
    if (nested == nullptr) {
        co_return;
    }
    const Feedbacks* own = owner();
    if (own != nullptr && own->PlayAsSequence && !nested->PlayAsSequence) {
        nested->PlayFeedbacks(position, intensity).Forget();
        // The forgotten run no longer decides when the step ends; this timer does. A TotalDuration
        // of 2 holds the sequence for 2 scaled seconds.
        auto wait = tasks::Delay(FeedbackDuration(), tasks::DelayType::Scaled);
        co_await wait;
        co_return;
    }
    tasks::Task<void> run = nested->PlayFeedbacks(position, intensity);
    co_await run;
}

} // namespace QX::Vantel::Runtime::Feedbacks
