/*
 * Each factory pairs a getter and a setter on a transform, lets Tweens build the tween, and passes
 * the result through Targeted to bind it to that transform. Single-axis moves share MoveAxis and
 * rotations share RotateTo, while the local scale, punch, shake and path tweens use the small
 * accessor builders. The closures hold raw transform pointers, so a factory that skipped Targeted
 * would lose the tie between tween and transform lifetime.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/detail/ValueTween.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace tween {

using engine::Transform;
using engine::Vector3;

namespace {

// Takes the target by reference so that it is never null, and returns the tween by value so that
// calls such as SetSnapping can be chained onto it.
Tween Targeted(Tween tween, engine::Transform& target)
{
    return tween.SetTarget(&target);
}

// One axis of the world (local false) or local position.
Tween MoveAxis(Transform& target, int axis, bool local, float end, float duration, bool snapping)
{
    Transform* t = &target;
    // Captures by value because the tween calls these long after this function's parameters are
    // gone.
    auto get = [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; };
    auto set = [t, axis, local](float v) {
        // Rereads the whole position at each write and replaces one component: (4, 7, 1) with axis
        // 1 and v = 9 becomes (4, 9, 1). MoveX and MoveY tweens can therefore run on one transform
        // together, whereas Move writes all three components and would overwrite them.
        Vector3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    return Targeted(Tweens::To<float>(get, set, end, duration), target).SetSnapping(snapping);
}

Tween RotateTo(Transform& target, bool local, Vector3 end, float duration, RotateMode mode)
{
    Transform* t = &target;
    // Built by hand instead of through Tweens::To because the angle mode is set on the concrete
    // ValueTween. That has to happen before Register, which takes ownership and leaves this
    // pointer empty.
    auto tween = std::make_unique<detail::ValueTween<Vector3>>(
        [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
        [t, local](Vector3 angles) { local ? t->SetLocalEulerAngles(angles) : t->SetEulerAngles(angles); }, end);
    // In Fast mode, going from 350 to 10 degrees is a turn of +20, not -340.
    tween->SetShortestAngles(mode == RotateMode::Fast);
    return Targeted(Tweens::Register(std::move(tween), duration), target);
}

// This and the five builders after it return closures that keep only the pointer, so the transform
// is read at the time of the call and not when the tween is made.
base::Func<Vector3> LocalPosition(Transform* t)
{
    return [t] { return t->localPosition(); };
}
base::Action<Vector3> SetLocalPosition(Transform* t)
{
    return [t](Vector3 v) { t->SetLocalPosition(v); };
}
base::Func<Vector3> LocalAngles(Transform* t)
{
    return [t] { return t->localEulerAngles(); };
}
base::Action<Vector3> SetLocalAngles(Transform* t)
{
    return [t](Vector3 v) { t->SetLocalEulerAngles(v); };
}
base::Func<Vector3> LocalScale(Transform* t)
{
    return [t] { return t->localScale(); };
}
base::Action<Vector3> SetLocalScale(Transform* t)
{
    return [t](Vector3 v) { t->SetLocalScale(v); };
}

} // namespace

Tween TransformTweens::Move(Transform& target, Vector3 end, float duration, bool snapping)
{
    Transform* t = &target;
    // The target goes on first, then snapping; both setters act on the same underlying tween
    // through its handle, so the copies made along the chain do not matter.
    return Targeted(
               Tweens::To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration),
               target)
        .SetSnapping(snapping);
}

Tween TransformTweens::MoveX(Transform& target, float end, float duration, bool snapping)
{
    // The axis numbers are Vector3 indices: 0 for x, 1 for y, 2 for z. The flag after them picks
    // world (false) or local (true) space.
    return MoveAxis(target, 0, false, end, duration, snapping);
}

Tween TransformTweens::MoveY(Transform& target, float end, float duration, bool snapping)
{
    return MoveAxis(target, 1, false, end, duration, snapping);
}

Tween TransformTweens::MoveZ(Transform& target, float end, float duration, bool snapping)
{
    return MoveAxis(target, 2, false, end, duration, snapping);
}

Tween TransformTweens::LocalMove(Transform& target, Vector3 end, float duration, bool snapping)
{
    // Writes all three local components, so a LocalMoveX running on the same transform would
    // compete with it.
    return Targeted(Tweens::To<Vector3>(LocalPosition(&target), SetLocalPosition(&target), end, duration), target)
        .SetSnapping(snapping);
}

Tween TransformTweens::LocalMoveX(Transform& target, float end, float duration, bool snapping)
{
    return MoveAxis(target, 0, true, end, duration, snapping);
}

Tween TransformTweens::LocalMoveY(Transform& target, float end, float duration, bool snapping)
{
    return MoveAxis(target, 1, true, end, duration, snapping);
}

Tween TransformTweens::LocalMoveZ(Transform& target, float end, float duration, bool snapping)
{
    return MoveAxis(target, 2, true, end, duration, snapping);
}

Tween TransformTweens::Rotate(Transform& target, Vector3 end, float duration, RotateMode mode)
{
    // The flag picks the world angles; LocalRotate differs only in passing true.
    return RotateTo(target, false, end, duration, mode);
}

Tween TransformTweens::LocalRotate(Transform& target, Vector3 end, float duration, RotateMode mode)
{
    return RotateTo(target, true, end, duration, mode);
}

Tween TransformTweens::Scale(Transform& target, Vector3 end, float duration)
{
    return Targeted(Tweens::To<Vector3>(LocalScale(&target), SetLocalScale(&target), end, duration), target);
}

Tween TransformTweens::Scale(Transform& target, float end, float duration)
{
    // Expands one number to all three axes, so a scale of (1, 3, 1) tweened to 2 ends at (2, 2, 2)
    // and its proportions are lost.
    return Scale(target, Vector3(end, end, end), duration);
}

Tween TransformTweens::PunchPosition(Transform& target, Vector3 punch, float duration, int32_t vibrato,
                                     float elasticity, bool snapping)
{
    // Tweens::Punch takes the vector before the duration, while Shake takes the duration first;
    // keep the order in mind when copying between the two groups.
    return Targeted(
               Tweens::Punch(LocalPosition(&target), SetLocalPosition(&target), punch, duration, vibrato, elasticity),
               target)
        .SetSnapping(snapping);
}

Tween TransformTweens::PunchRotation(Transform& target, Vector3 punch, float duration, int32_t vibrato,
                                     float elasticity)
{
    // Goes through the local Euler angles as a plain vector, without the shortest-turn setting
    // that RotateTo applies.
    return Targeted(Tweens::Punch(LocalAngles(&target), SetLocalAngles(&target), punch, duration, vibrato, elasticity),
                    target);
}

Tween TransformTweens::PunchScale(Transform& target, Vector3 punch, float duration, int32_t vibrato, float elasticity)
{
    return Targeted(Tweens::Punch(LocalScale(&target), SetLocalScale(&target), punch, duration, vibrato, elasticity),
                    target);
}

// The flag straight after randomness is snapping here but fadeOut in ShakeRotation and ShakeScale.
// A bool passed by position changes meaning between them without a compile error.
Tween TransformTweens::ShakePosition(Transform& target, float duration, Vector3 strength, int32_t vibrato,
                                     float randomness, bool snapping, bool fadeOut)
{
    return Targeted(Tweens::Shake(LocalPosition(&target), SetLocalPosition(&target), duration, strength, vibrato,
                                  randomness, fadeOut),
                    target)
        .SetSnapping(snapping);
}

Tween TransformTweens::ShakeRotation(Transform& target, float duration, Vector3 strength, int32_t vibrato,
                                     float randomness, bool fadeOut)
{
    return Targeted(
        Tweens::Shake(LocalAngles(&target), SetLocalAngles(&target), duration, strength, vibrato, randomness, fadeOut),
        target);
}

Tween TransformTweens::ShakeScale(Transform& target, float duration, Vector3 strength, int32_t vibrato,
                                  float randomness, bool fadeOut)
{
    return Targeted(
        Tweens::Shake(LocalScale(&target), SetLocalScale(&target), duration, strength, vibrato, randomness, fadeOut),
        target);
}

Tween TransformTweens::Path(Transform& target, std::vector<Vector3> waypoints, float duration, PathType type,
                            int32_t resolution)
{
    Transform* t = &target;
    // The waypoints arrive by value and are moved on, so a caller that passes a temporary or moves
    // its vector pays for no copy. The getter reads the world position, so the waypoints must be
    // in world space too.
    return Targeted(Tweens::Path([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                                 std::move(waypoints), duration, type, resolution),
                    target);
}

Tween TransformTweens::LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration, PathType type,
                                 int32_t resolution)
{
    // Same path, but read and written in the parent's space.
    return Targeted(Tweens::Path(LocalPosition(&target), SetLocalPosition(&target), std::move(waypoints), duration,
                                 type, resolution),
                    target);
}

Tween TransformTweens::AnchorPos(ui::RectTransform& target, engine::Vector2 end, float duration, bool snapping)
{
    // Keeps the RectTransform type for the closures, since the anchored position belongs to it;
    // Targeted then takes the same object as a plain Transform.
    ui::RectTransform* t = &target;
    return Targeted(Tweens::To<engine::Vector2>([t] { return t->anchoredPosition(); },
                                                [t](engine::Vector2 v) { t->SetAnchoredPosition(v); }, end, duration),
                    target)
        .SetSnapping(snapping);
}

} // namespace tween
