/*
 * Implements the handle's operations by resolving it to the live state on each call; when that
 * fails, setters and controls do nothing and queries return zero, false or null. Settings and
 * queries use Get and so also reach a nested tween, while playback controls use Root, which
 * refuses one. Operations that move a tween along its timeline go through TweenManager::Run,
 * whereas plain settings just write fields.
 */
#include "platform/tween/Tween.h"

#include "platform/tasks/CancellationTokenRegistration.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tween {

namespace {

// The parameters are taken by value because a coroutine outlives the call that started it. A tween
// that is dead or already complete ends the wait at once.
tasks::Task<void> AwaitTween(Tween tween, tasks::CancellationToken token)
{
    detail::TweenBase* state = TweenManager::Instance().Resolve(tween.handle());
    if (state == nullptr || state->complete) {
        co_return;
    }
    tasks::TaskCompletionSource<void> source = state->CompletionSource();
    // A nested tween cannot be killed on its own, so the wait itself ends as well.
    tasks::CancellationTokenRegistration registration = token.Register([tween, source]() mutable {
        tween.Kill(false);
        // The Try form is needed because killing the tween may already have settled the source.
        source.TrySetCanceled();
    });
    co_await source;
}

double NonNegative(float seconds)
{
    return std::isnan(seconds) || seconds < 0.0f ? 0.0 : static_cast<double>(seconds);
}

} // namespace

// Null for a dead tween and for a nested one, so that pausing, restarting or killing a child
// cannot put it out of step with its sequence.
detail::TweenBase* Tween::Root() const noexcept
{
    detail::TweenBase* tween = Get();
    return tween != nullptr && !tween->nested ? tween : nullptr;
}

bool Tween::IsPlaying() const noexcept
{
    const detail::TweenBase* tween = Get();
    return tween != nullptr && tween->playing && !tween->complete;
}

bool Tween::IsComplete() const noexcept
{
    const detail::TweenBase* tween = Get();
    return tween != nullptr && tween->complete;
}

bool Tween::IsNested() const noexcept
{
    const detail::TweenBase* tween = Get();
    return tween != nullptr && tween->nested;
}

float Tween::Duration(bool includeLoops) const noexcept
{
    const detail::TweenBase* tween = Get();
    if (tween == nullptr) {
        return 0.0f;
    }
    if (!includeLoops) {
        return static_cast<float>(tween->duration);
    }
    // TotalDuration counts the delay, so it is taken off to leave playing time only.
    return static_cast<float>(tween->TotalDuration() - tween->delay);
}

float Tween::Elapsed() const noexcept
{
    const detail::TweenBase* tween = Get();
    // The playhead also runs through the delay. With a delay of 1, a playhead of 0.4 reports 0 and
    // one of 2.5 reports 1.5.
    return tween == nullptr ? 0.0f : static_cast<float>(std::max(0.0, tween->playhead - tween->delay));
}

int32_t Tween::CompletedLoops() const noexcept
{
    const detail::TweenBase* tween = Get();
    if (tween == nullptr) {
        return 0;
    }
    return tween->complete ? tween->loops : tween->loop;
}

engine::Object* Tween::target() const noexcept
{
    const detail::TweenBase* tween = Get();
    return tween == nullptr ? nullptr : tween->target.get();
}

Tween& Tween::SetEase(Ease ease)
{
    // NaN lets Easing choose the defaults of the family.
    return SetEase(ease, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN());
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period)
{
    if (detail::TweenBase* tween = Get()) {
        // Starting from an empty spec drops a curve or function set earlier, so the last SetEase
        // call wins whichever overload it was.
        tween->ease = detail::EaseSpec{};
        // Unset is resolved now, so a later change of the default ease does not affect this tween.
        tween->ease.ease = ease == Ease::Unset ? TweenManager::Instance().defaultEase() : ease;
        tween->ease.amplitude = amplitude;
        tween->ease.period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const engine::AnimationCurve& curve)
{
    if (detail::TweenBase* tween = Get()) {
        tween->ease = detail::EaseSpec{};
        // Holds its own copy, so the caller may change or destroy the curve afterwards.
        tween->ease.curve = std::make_shared<const engine::AnimationCurve>(curve);
    }
    return *this;
}

Tween& Tween::SetEase(base::Func<float, float> function)
{
    if (detail::TweenBase* tween = Get()) {
        tween->ease = detail::EaseSpec{};
        tween->ease.function = std::move(function);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (detail::TweenBase* tween = Get()) {
        tween->delay = NonNegative(seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type)
{
    if (detail::TweenBase* tween = Get()) {
        // Negative counts become -1 and zero becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        tween->loops = loops < 0 ? -1 : std::max(1, loops);
        tween->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    if (detail::TweenBase* tween = Get()) {
        tween->unscaled = ignoreTimeScale;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (detail::TweenBase* tween = Get()) {
        tween->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::SetTarget(engine::Object* target)
{
    if (detail::TweenBase* tween = Get()) {
        tween->target = target;
        // Records that a target was given, which a null pointer alone could not tell apart from
        // never having had one.
        tween->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    if (detail::TweenBase* tween = Get()) {
        tween->SetRelative(relative);
    }
    return *this;
}

Tween& Tween::SetSnapping(bool snapping)
{
    if (detail::TweenBase* tween = Get()) {
        tween->SetSnapping(snapping);
    }
    return *this;
}

Tween& Tween::From(bool relative)
{
    if (detail::TweenBase* tween = Get()) {
        // Run wraps this because SetFrom does more than store a flag; Restart and Complete are
        // wrapped likewise.
        TweenManager::Instance().Run([tween, relative] { tween->SetFrom(relative); });
    }
    return *this;
}

Tween& Tween::OnStart(base::Action<> callback)
{
    if (detail::TweenBase* tween = Get()) {
        // Replaces the earlier callback instead of adding to it; the other three callback setters
        // do the same.
        tween->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(base::Action<> callback)
{
    if (detail::TweenBase* tween = Get()) {
        tween->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(base::Action<> callback)
{
    if (detail::TweenBase* tween = Get()) {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(base::Action<> callback)
{
    if (detail::TweenBase* tween = Get()) {
        tween->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Pause()
{
    if (detail::TweenBase* tween = Root()) {
        tween->playing = false;
    }
}

void Tween::Play()
{
    if (detail::TweenBase* tween = Root()) {
        tween->playing = true;
    }
}

void Tween::Restart()
{
    if (detail::TweenBase* tween = Root()) {
        TweenManager::Instance().Run([tween] { tween->Rewind(true); });
    }
}

void Tween::Complete()
{
    detail::TweenBase* tween = Root();
    if (tween == nullptr) {
        return;
    }
    TweenManager& manager = TweenManager::Instance();
    manager.Run([tween, &manager] {
        // With its target gone the tween is killed without finishing, since finishing would call
        // setters that hold a pointer to the dead object.
        if (tween->TargetGone()) {
            manager.Kill(*tween, false);
            return;
        }
        tween->Finish();
        // Read again after Finish, because the tween may have been killed or may not be complete
        // by then; autoKill then decides whether it stays for a later Restart.
        if (!tween->killed && tween->complete && tween->autoKill) {
            manager.Kill(*tween, false);
        }
    });
}

void Tween::Kill(bool complete)
{
    if (detail::TweenBase* tween = Root()) {
        TweenManager::Instance().Kill(*tween, complete);
    }
}

tasks::Task<void> Tween::AwaitCompletion(tasks::CancellationToken token) const
{
    // Passes a copy of the handle, so the returned task does not depend on this object staying
    // alive.
    return AwaitTween(*this, std::move(token));
}

} // namespace tween
