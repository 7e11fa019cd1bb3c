/*
 * Builds the tweens and hands them to TweenManager, giving back a small handle on which the caller
 * chains settings. The factories wrap their arguments in a TweenBase subclass and pass it through
 * Register, which sets the length and starting ease before the manager takes ownership. The other
 * functions forward to the one TweenManager and so share its roots and default ease.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/PathTween.h"
#include "platform/tween/detail/PunchTween.h"
#include "platform/tween/detail/SequenceState.h"
#include "platform/tween/detail/ShakeTween.h"
#include "platform/tween/detail/ValueTween.h"

#include <cmath>

namespace tween {

namespace {

// A tween with nothing to change: its length is all delay, its completion the point.
class EmptyTween final : public detail::TweenBase
{
public:
    void Render(double, bool, bool) override {}
};

} // namespace

Tween Tweens::Register(std::unique_ptr<detail::TweenBase> tween, float duration)
{
    // NaN is tested apart because it would slip past the check for negatives; -2 and NaN both
    // become 0.
    tween->duration = std::isnan(duration) || duration < 0.0f ? 0.0 : static_cast<double>(duration);
    if (!tween->IsSequence()) {
        // The current default is copied in, so a later SetDefaultEase does not rewrite it;
        // sequences are left out.
        tween->ease.ease = TweenManager::Instance().defaultEase();
    }
    return Tween(TweenManager::Instance().Add(std::move(tween)));
}

// std::type_identity_t keeps getter and setter out of deduction, so T comes from end alone and
// lambdas can be passed; an end of 1.0f gives float.
template <class T>
Tween Tweens::To(std::type_identity_t<base::Func<T>> getter, std::type_identity_t<base::Action<T>> setter, T end,
                 float duration)
{
    return Register(std::make_unique<detail::ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
}

// The body of To is defined only in this file, so callers can link against these six types;
// another type needs its own line here.
template Tween Tweens::To<float>(base::Func<float>, base::Action<float>, float, float);
template Tween Tweens::To<int32_t>(base::Func<int32_t>, base::Action<int32_t>, int32_t, float);
template Tween Tweens::To<engine::Vector2>(base::Func<engine::Vector2>, base::Action<engine::Vector2>, engine::Vector2,
                                           float);
template Tween Tweens::To<engine::Vector3>(base::Func<engine::Vector3>, base::Action<engine::Vector3>, engine::Vector3,
                                           float);
template Tween Tweens::To<engine::Vector4>(base::Func<engine::Vector4>, base::Action<engine::Vector4>, engine::Vector4,
                                           float);
template Tween Tweens::To<engine::Color>(base::Func<engine::Color>, base::Action<engine::Color>, engine::Color, float);

Tween Tweens::Punch(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter, engine::Vector3 punch,
                    float duration, int32_t vibrato, float elasticity)
{
    // SetEase replaces the default ease set by Register, and the handle is copied out before the
    // temporary dies.
    return Register(
               std::make_unique<detail::PunchTween>(std::move(getter), std::move(setter), punch, vibrato, elasticity),
               duration)
        .SetEase(Ease::Linear);
}

Tween Tweens::Shake(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter, float duration,
                    engine::Vector3 strength, int32_t vibrato, float randomness, bool fadeOut)
{
    return Register(std::make_unique<detail::ShakeTween>(std::move(getter), std::move(setter), strength, vibrato,
                                                         randomness, fadeOut),
                    duration)
        .SetEase(Ease::Linear);
}

Tween Tweens::Path(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter,
                   std::vector<engine::Vector3> waypoints, float duration, PathType type, int32_t resolution)
{
    return Register(std::make_unique<detail::PathTween>(std::move(getter), std::move(setter), std::move(waypoints),
                                                        type, resolution),
                    duration);
}

Sequence Tweens::CreateSequence()
{
    return Sequence(Register(std::make_unique<detail::SequenceState>(), 0.0f).handle());
}

Tween Tweens::DelayedCall(float delay, base::Action<> callback, bool ignoreTimeScale)
{
    // The callback hangs on completion: with a delay of 1.5 it runs in the first pass that reaches
    // 1.5 seconds, and killing the tween earlier without completing it drops the call.
    return Register(std::make_unique<EmptyTween>(), 0.0f)
        .SetDelay(delay)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

int32_t Tweens::Kill(const engine::Object* target, bool complete)
{
    // Null matches nothing and gives 0, even when some tweens have no target.
    return TweenManager::Instance().KillTarget(target, complete);
}

int32_t Tweens::KillAll(bool complete)
{
    return TweenManager::Instance().KillAll(complete);
}

bool Tweens::IsTweening(const engine::Object* target, bool playingOnly)
{
    // Only roots are searched, so a tween nested in a sequence is not found by its own target.
    return TweenManager::Instance().IsTweening(target, playingOnly);
}

std::size_t Tweens::TotalCount()
{
    return TweenManager::Instance().Count();
}

Ease Tweens::DefaultEase()
{
    return TweenManager::Instance().defaultEase();
}

void Tweens::SetDefaultEase(Ease ease)
{
    TweenManager::Instance().SetDefaultEase(ease);
}

} // namespace tween
