/*
 * Starts one punch tween, chosen by the mode, and returns the task that waits for it. The step
 * keeps no handle on the tween and has no reset of its own.
 */
#include "vantel/ui/FeedbackPunch.h"

#include "platform/tween/TransformTweens.h"
#include "vantel/ui/FeedbackMotion.h"

namespace QX::Vantel::Runtime::Feedbacks {

namespace {

// Shared by the three punch modes, so a change here alters them all.
constexpr int32_t kVibrato = 10;
constexpr float kElasticity = 1.0f;

} // namespace

tasks::Task<void> FeedbackPunch::OnPlayFeedback(engine::Vector3, float)
{
    engine::Transform* target = TargetJump.get();
    if (target == nullptr) {
        return tasks::CompletedTask();
    }
    switch (Mode) {
    case PunchMode::Rotation:
        return FeedbackMotion::Await(
            tween::TransformTweens::PunchRotation(*target, Punch, Duration, kVibrato, kElasticity));
    case PunchMode::Position:
        return FeedbackMotion::Await(
            tween::TransformTweens::PunchPosition(*target, Punch, Duration, kVibrato, kElasticity, false));
    case PunchMode::Scale:
        return FeedbackMotion::Await(
            tween::TransformTweens::PunchScale(*target, Punch, Duration, kVibrato, kElasticity));
    // Named so that the switch covers each enum value; it leaves through the completed task below,
    // without a tween.
    case PunchMode::Shake:
        break;
    }
    return tasks::CompletedTask();
}

} // namespace QX::Vantel::Runtime::Feedbacks
