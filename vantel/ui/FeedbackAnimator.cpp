/*
 * Writes one animator parameter per play, chosen by the trigger mode, and then waits out the
 * configured duration. Stop and reset differ: a stop writes the parameter again, while a reset
 * plays a state by name. The reset relies on initialisation having copied that name first.
 */
#include "vantel/ui/FeedbackAnimator.h"

#include "platform/engine/Debug.h"
#include "platform/tasks/Waits.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackAnimator::OnInitialization(Feedbacks*)
{
    // The reset reads this copy, so a later change to LastStateName takes effect only after
    // another initialisation.
    _lastStateName = LastStateName;
}

tasks::Task<void> FeedbackAnimator::OnPlayFeedback(engine::Vector3, float)
{
    engine::Animator* animator = BoundAnimator.get();
    if (animator == nullptr) {
        engine::Debug::LogWarning("No animator was set for FeedbackAnimator");
        co_return;
    }
    switch (TriggerMode) {
    case TriggerModes::Trigger:
        animator->SetTrigger(TriggerParameterName);
        break;
    case TriggerModes::SetInt:
        animator->SetInteger(TriggerParameterName, TriggerParameterValueInt);
        break;
    case TriggerModes::SetBool:
        animator->SetBool(TriggerParameterName, TriggerParameterValueBool);
        break;
    }
    auto wait = tasks::Delay(Duration, tasks::DelayType::Scaled);
    co_await wait;
}

void FeedbackAnimator::OnStopFeedback()
{
    engine::Animator* animator = BoundAnimator.get();
    if (animator == nullptr) {
        return;
    }
    // The value from before the play is not kept: an integer at 5 that a play set to 2 becomes -1,
    // not 5. A trigger is left as it is.
    if (TriggerMode == TriggerModes::SetBool) {
        animator->SetBool(TriggerParameterName, !TriggerParameterValueBool);
    } else if (TriggerMode == TriggerModes::SetInt) {
        animator->SetInteger(TriggerParameterName, -1);
    }
}

void FeedbackAnimator::OnResetFeedback()
{
    engine::Animator* animator = BoundAnimator.get();
    if (animator != nullptr && !_lastStateName.empty()) {
        animator->Play(_lastStateName);
    }
}

} // namespace QX::Vantel::Runtime::Feedbacks
