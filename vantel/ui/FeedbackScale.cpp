/*
 * Tweens a target's scale and remembers each tween it starts, so that a reset can kill those left
 * running before restoring the scale recorded at initialisation.
 */
#include "vantel/ui/FeedbackScale.h"

#include "platform/engine/Keyframe.h"
#include "platform/tween/TransformTweens.h"
#include "vantel/ui/FeedbackMotion.h"

namespace QX::Vantel::Runtime::Feedbacks {

FeedbackScale::FeedbackScale()
{
    // The curve starts and ends at 0 and peaks at 1.5. Going from scale 1 to 1.5 in 0.2 s, it
    // reaches 1 + 0.5 * 1.5 = 1.75 after 0.06 s and is back at 1 at the end.
    AnimateScaleCurve.AddKey(engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f));
    AnimateScaleCurve.AddKey(engine::Keyframe(0.3f, 1.5f, 0.0f, 0.0f));
    AnimateScaleCurve.AddKey(engine::Keyframe(1.0f, 0.0f, 0.0f, 0.0f));
}

void FeedbackScale::OnInitialization(Feedbacks*)
{
    if (engine::Transform* target = Target.get()) {
        m_InitialScale = target->localScale();
    }
}

tasks::Task<void> FeedbackScale::OnPlayFeedback(engine::Vector3, float)
{
    engine::Transform* target = Target.get();
    if (target == nullptr || Mode == Modes::Additive) {
        return tasks::CompletedTask();
    }
    tween::Tween scale = tween::TransformTweens::Scale(*target, TargetScale, ScaleDuration);
    if (UseAnimateScaleCurve) {
        scale.SetEase(AnimateScaleCurve);
    }
    m_started.push_back(scale);
    // Just this combination ties the wait to the run's token; the other cases wait without one.
    if (Mode == Modes::Absolute && UseAnimateScaleCurve) {
        return FeedbackMotion::Await(scale, RunToken());
    }
    return FeedbackMotion::Await(scale);
}

void FeedbackScale::OnResetFeedback()
{
    // Skips the killing as well as the restoring, so a running tween carries on.
    if (ResetScaleOnPlay) {
        return;
    }
    FeedbackMotion::KillRunning(m_started);
    if (engine::Transform* target = Target.get()) {
        target->SetLocalScale(m_InitialScale);
    }
}

} // namespace QX::Vantel::Runtime::Feedbacks
