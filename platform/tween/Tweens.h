#pragma once
// Making tweens. Every tween made here is a root that starts moving with the next frame pass, eased by the
// default ease (Tweens::DefaultEase; punches and shakes are linear), one loop, no delay, scaled time, and
// auto-killed when it completes. Durations below 0 (or NaN) count as 0; a tween of duration 0 jumps to its
// end in its first move. Getters and setters are called only while the tween runs: give the tween a
// target (SetTarget, or the shortcuts, which do) when they reach into an object that may be destroyed.

#include "platform/base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace tween {

namespace detail {
class TweenBase;
}

class Tweens
{
public:
    Tweens() = delete;

    // A tween of a value from what getter gives when the tween starts to end. T is float, int32_t (rounded
    // to the nearest, halves to even), Vector2, Vector3, Vector4 or Color.
    template <class T>
    static Tween To(std::type_identity_t<base::Func<T>> getter, std::type_identity_t<base::Action<T>> setter, T end,
                    float duration);
    // A punch of a vector value (see detail/PunchTween.h): `vibrato` swings; elasticity 0 to 1.
    static Tween Punch(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter, engine::Vector3 punch,
                       float duration, int32_t vibrato = 10, float elasticity = 1.0f);
    // A shake of a vector value (see detail/ShakeTween.h): `vibrato` jolts; randomness in degrees, 0 to 180.
    static Tween Shake(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter, float duration,
                       engine::Vector3 strength, int32_t vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // A path from the value at the start through the waypoints; resolution is the number of pieces per
    // stretch of a Catmull-Rom path (at least 1).
    static Tween Path(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter,
                      std::vector<engine::Vector3> waypoints, float duration, PathType type = PathType::Linear,
                      int32_t resolution = 10);
    // An empty sequence, to fill before the next frame pass.
    static Sequence CreateSequence();
    // Calls callback once `delay` seconds have passed (unscaled ones with ignoreTimeScale).
    static Tween DelayedCall(float delay, base::Action<> callback, bool ignoreTimeScale = false);

    // Kills the root tweens of target, completing them first when asked; the number killed.
    static int32_t Kill(const engine::Object* target, bool complete = false);
    static int32_t KillAll(bool complete = false);
    // Whether target has a live root tween; with playingOnly, one that is neither paused nor complete.
    static bool IsTweening(const engine::Object* target, bool playingOnly = false);
    // Root tweens alive.
    static std::size_t TotalCount();

    // The ease of new tweens and of Ease::Unset (OutQuad until changed; an engine reset restores it).
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // Takes a new tween as a root, with duration and the default ease, and gives its handle.
    static Tween Register(std::unique_ptr<detail::TweenBase> tween, float duration);
};

extern template Tween Tweens::To<float>(base::Func<float>, base::Action<float>, float, float);
extern template Tween Tweens::To<int32_t>(base::Func<int32_t>, base::Action<int32_t>, int32_t, float);
extern template Tween Tweens::To<engine::Vector2>(base::Func<engine::Vector2>, base::Action<engine::Vector2>,
                                                  engine::Vector2, float);
extern template Tween Tweens::To<engine::Vector3>(base::Func<engine::Vector3>, base::Action<engine::Vector3>,
                                                  engine::Vector3, float);
extern template Tween Tweens::To<engine::Vector4>(base::Func<engine::Vector4>, base::Action<engine::Vector4>,
                                                  engine::Vector4, float);
extern template Tween Tweens::To<engine::Color>(base::Func<engine::Color>, base::Action<engine::Color>, engine::Color,
                                                float);

} // namespace tween
