/*
 * Remembers the target's position at initialisation, resolves a destination on each play and hands
 * a filled SpeedMove to FeedbackMotion. The list m_started links the calls: PlaySpeedMove receives
 * it and a reset passes it to KillRunning.
 */
#include "vantel/ui/FeedbackXYZSpeedMove.h"

#include "vantel/ui/FeedbackMotion.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackXYZSpeedMove::SetUsePosition(engine::Vector3 position)
{
    PositionX = position.x;
    PositionY = position.y;
    PositionZ = position.z;
}

void FeedbackXYZSpeedMove::OnInitialization(Feedbacks*)
{
    if (engine::Transform* target = TargetToMove.get()) {
        _initPos = target->position();
    }
}

tasks::Task<void> FeedbackXYZSpeedMove::OnPlayFeedback(engine::Vector3, float)
{
    if (!TargetToMove) {
        return tasks::CompletedTask();
    }
    if (UsePosition) {
        _targetPos = engine::Vector3(PositionX, PositionY, PositionZ);
    } else if (engine::Transform* destination = Destination.get()) {
        // Read once per play, so a destination that moves afterwards does not change _targetPos.
        _targetPos = destination->position();
    } else {
        return tasks::CompletedTask();
    }
    FeedbackMotion::SpeedMove move;
    move.target = TargetToMove;
    move.destination = _targetPos;
    move.axes = 3;
    move.mode = static_cast<int32_t>(SpeedMode);
    move.axisEases = {XSpeedEase, YSpeedEase, ZSpeedEase};
    move.pathEase = SpeedEase;
    move.controlMode = static_cast<FeedbackMotion::Control>(ControlMode);
    move.offset = Offset;
    move.control = Control;
    // Null stands for an unset curve. The others point into this object's optionals, so they hold
    // only while the step lives and its curves are not reset.
    move.curves = {AnimationCurveX ? &*AnimationCurveX : nullptr, AnimationCurveY ? &*AnimationCurveY : nullptr,
                   AnimationCurveZ ? &*AnimationCurveZ : nullptr};
    move.duration = Duration;
    return FeedbackMotion::PlaySpeedMove(move, m_started);
}

void FeedbackXYZSpeedMove::OnResetFeedback()
{
    // Kill first: a tween still running would overwrite the restored position.
    FeedbackMotion::KillRunning(m_started);
    if (engine::Transform* target = TargetToMove.get()) {
        target->SetPosition(_initPos);
    }
}

} // namespace QX::Vantel::Runtime::Feedbacks
