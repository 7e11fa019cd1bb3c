/*
 * Plays an action as one step: the duration is asked of the action through an optional interface,
 * and a play awaits the action to its end.
 */
#include "vantel/ui/FeedbackAction.h"

#include "vantel/core/actions/IDuration.h"
#include "vantel/ui/Feedbacks.h"

namespace QX::Vantel::Runtime::Feedbacks {

float FeedbackAction::FeedbackDuration() const
{
    // The cast gives null for an unset action too, so both cases report 0.
    const auto* duration = dynamic_cast<const IDuration*>(TargetAction.get());
    return duration != nullptr ? duration->Duration() : 0.0f;
}

tasks::Task<void> FeedbackAction::OnPlayFeedback(engine::Vector3, float)
{
    // The local copy keeps the action alive across the await, even if TargetAction is changed
    // meanwhile.
    const std::shared_ptr<IAction> action = TargetAction;
    if (!action) {
        co_return;
    }
    Feedbacks* player = owner();
    // A step without an owner runs on a fresh source, which no player's run cancels.
    tasks::CancellationTokenSource source =
        player != nullptr ? player->CancellationTokenSource() : tasks::CancellationTokenSource{};
    tasks::Task<void> run = action->ExecuteAsync(source);
    co_await run;
}

} // namespace QX::Vantel::Runtime::Feedbacks
