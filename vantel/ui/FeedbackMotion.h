#pragma once
// What the motion steps share: awaiting their tweens, killing the tweens a step started before its reset
// puts the target back, the 20-point Bezier flights and the per-axis speed moves.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <array>
#include <cstdint>
#include <vector>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackMotion
{
public:
    FeedbackMotion() = delete;

    static constexpr int32_t kBezierPoints = 20;
    static constexpr int32_t kPathResolution = 10;

    // How the control point of a curved flight is found (the values of the steps' ControlModes).
    enum class Control : int32_t
    {
        ControlPoint = 0,
        Offset = 1,
    };

    struct SpeedMove
    {
        engine::Ref<engine::Transform> target;
        engine::Vector3 destination;
        // 2 or 3: the axes the eased modes move.
        int32_t axes = 3;
        // 0 eased per axis, 1 a Bezier flight, 2 eased per axis by curves; anything else does not move.
        int32_t mode = 0;
        std::array<tween::Ease, 3> axisEases{};
        tween::Ease pathEase = tween::Ease::Flash;
        Control controlMode = Control::Offset;
        engine::Vector3 offset;
        engine::Ref<engine::Transform> control;
        std::array<const engine::AnimationCurve*, 3> curves{};
        float duration = 0.0f;
    };

    // Ends when tween completes; a kill by anything but token counts as completing. token's cancellation
    // kills the tween and ends the wait as cancelled.
    [[nodiscard]] static tasks::Task<void> Await(tween::Tween tween, tasks::CancellationToken token = {});
    // Kills the tweens of started that still run and forgets them all.
    static void KillRunning(std::vector<tween::Tween>& started);
    // The control point: the midpoint of from and to plus offset, or the control's position.
    static engine::Vector3 ControlPoint(Control mode, engine::Vector3 from, engine::Vector3 to, engine::Vector3 offset,
                                        const engine::Transform* control);
    // A Catmull-Rom path tween through the 20 Bezier points from the target's position to `to`.
    static tween::Tween BezierFlight(engine::Transform& target, engine::Vector3 control, engine::Vector3 to,
                                     float duration, tween::Ease ease);
    // One speed-move play; the tweens it starts are added to started. A flight ends with its path tween, the
    // eased modes after `duration` of real time.
    [[nodiscard]] static tasks::Task<void> PlaySpeedMove(SpeedMove move, std::vector<tween::Tween>& started);
};

} // namespace QX::Vantel::Runtime::Feedbacks
