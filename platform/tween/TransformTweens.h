#pragma once
// Tweens of a Transform: its position (whole or one axis, world or local), its rotation (Euler degrees,
// world or local), its local scale, punches, shakes and paths, and a RectTransform's anchored position.
// Each has the transform as its target, so it dies with it. Punches and shakes work on the local values.

#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/PathType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace ui {
class RectTransform;
}

namespace tween {

class TransformTweens
{
public:
    TransformTweens() = delete;

    static Tween Move(engine::Transform& target, engine::Vector3 end, float duration, bool snapping = false);
    static Tween MoveX(engine::Transform& target, float end, float duration, bool snapping = false);
    static Tween MoveY(engine::Transform& target, float end, float duration, bool snapping = false);
    static Tween MoveZ(engine::Transform& target, float end, float duration, bool snapping = false);
    static Tween LocalMove(engine::Transform& target, engine::Vector3 end, float duration, bool snapping = false);
    static Tween LocalMoveX(engine::Transform& target, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(engine::Transform& target, float end, float duration, bool snapping = false);
    static Tween LocalMoveZ(engine::Transform& target, float end, float duration, bool snapping = false);

    // To the Euler angles `end` (degrees); see RotateMode. Relative rotations (SetRelative) add to the
    // current angles, so -720 turns twice.
    static Tween Rotate(engine::Transform& target, engine::Vector3 end, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(engine::Transform& target, engine::Vector3 end, float duration,
                             RotateMode mode = RotateMode::Fast);

    static Tween Scale(engine::Transform& target, engine::Vector3 end, float duration);
    static Tween Scale(engine::Transform& target, float end, float duration);

    static Tween PunchPosition(engine::Transform& target, engine::Vector3 punch, float duration, int32_t vibrato = 10,
                               float elasticity = 1.0f, bool snapping = false);
    static Tween PunchRotation(engine::Transform& target, engine::Vector3 punch, float duration, int32_t vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(engine::Transform& target, engine::Vector3 punch, float duration, int32_t vibrato = 10,
                            float elasticity = 1.0f);

    static Tween ShakePosition(engine::Transform& target, float duration, engine::Vector3 strength,
                               int32_t vibrato = 10, float randomness = 90.0f, bool snapping = false,
                               bool fadeOut = true);
    static Tween ShakeRotation(engine::Transform& target, float duration, engine::Vector3 strength,
                               int32_t vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(engine::Transform& target, float duration, engine::Vector3 strength, int32_t vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    // Along the world-space waypoints from the current world position.
    static Tween Path(engine::Transform& target, std::vector<engine::Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, int32_t resolution = 10);
    static Tween LocalPath(engine::Transform& target, std::vector<engine::Vector3> waypoints, float duration,
                           PathType type = PathType::Linear, int32_t resolution = 10);

    static Tween AnchorPos(ui::RectTransform& target, engine::Vector2 end, float duration, bool snapping = false);
};

} // namespace tween
