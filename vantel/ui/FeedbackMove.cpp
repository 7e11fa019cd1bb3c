/*
 * Flies a transform to the destination's position with one tween per play. Initialisation records
 * the world position that a reset writes back, so it has to run before the first reset. Each play
 * adds its tween to m_started, which the reset works through.
 */
#include "vantel/ui/FeedbackMove.h"

#include "platform/tween/TransformTweens.h"
#include "vantel/ui/FeedbackMotion.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackMove::OnInitialization(Feedbacks*)
{
    if (engine::Transform* target = TargetToMove.get()) {
        _initPos = target->position();
    }
}

tasks::Task<void> FeedbackMove::OnPlayFeedback(engine::Vector3, float)
{
    engine::Transform* target = TargetToMove.get();
    engine::Transform* destination = Destination.get();
    if (target == nullptr || destination == nullptr) {
        return tasks::CompletedTask();
    }
    tween::Tween started;
    if (UseBeizerCurveMode) {
        const engine::Vector3 control =
            FeedbackMotion::ControlPoint(static_cast<FeedbackMotion::Control>(ControlMode), target->position(),
                                         destination->position(), Offset, Control.get());
        pathWween = FeedbackMotion::BezierFlight(*target, control, destination->position(), Duration, SpeedEase);
        started = pathWween;
    } else {
        tween = tween::TransformTweens::Move(*target, destination->position(), Duration);
        tween.SetEase(SpeedEase);
        started = tween;
    }
    // Plays can overlap, while tween and pathWween hold just the latest flight of their kind; the
    // list lets a reset reach the earlier ones too.
    m_started.push_back(started);
    // With no linked source the await gets a default-constructed token instead.
    const std::optional<tasks::CancellationTokenSource> linked = LinkedTokenSource();
    return FeedbackMotion::Await(started, linked ? linked->Token() : tasks::CancellationToken());
}

void FeedbackMove::OnResetFeedback()
{
    // Killing comes first: a tween still running could move the target away from _initPos again.
    FeedbackMotion::KillRunning(m_started);
    if (engine::Transform* target = TargetToMove.get()) {
        target->SetPosition(_initPos);
    }
}

} // namespace QX::Vantel::Runtime::Feedbacks
