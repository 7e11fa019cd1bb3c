#pragma once
// A handle to one tween. Handles are small values that name the tween weakly: once it is killed (by Kill,
// by completing with auto-kill on, by the death of its target, or by an engine reset) every handle reads
// it as gone, queries answer as for a dead tween and settings and controls do nothing. Settings apply
// from the tween's next move; change them before it starts. A tween nested in a sequence is driven by
// the sequence: its controls (Pause, Play, Restart, Complete, Kill) do nothing.

#include "platform/base/Delegate.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Object.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenManager.h"

#include <cstdint>
#include <limits>

namespace tween {

class Tween
{
public:
    Tween() = default;
    explicit Tween(TweenManager::Handle handle) noexcept : m_handle(handle) {}

    // Not killed.
    bool IsActive() const noexcept { return Get() != nullptr; }
    // Alive, not paused and not complete.
    bool IsPlaying() const noexcept;
    bool IsComplete() const noexcept;
    bool IsNested() const noexcept;
    // Seconds of one loop, or of all loops (infinity for endless ones); the delay is not counted. 0 when
    // the tween is gone.
    float Duration(bool includeLoops = true) const noexcept;
    // Seconds played past the delay, all loops counted.
    float Elapsed() const noexcept;
    int32_t CompletedLoops() const noexcept;
    // The object whose destruction kills the tween; null when none was given or it is gone.
    engine::Object* target() const noexcept;

    // The ease; Unset is the default ease. Parameters: see Easing::Evaluate.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float amplitude, float period = std::numeric_limits<float>::quiet_NaN());
    // Eased by a keyframe curve evaluated at the elapsed fraction of each loop (0 to 1).
    Tween& SetEase(const engine::AnimationCurve& curve);
    // Eased by a function of the elapsed fraction.
    Tween& SetEase(base::Func<float, float> function);
    // Seconds before the tween starts (negative counts as 0).
    Tween& SetDelay(float seconds);
    // loops: -1 for endless, 0 counts as 1.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time (unaffected by Time's time scale) when true.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Whether completing kills the tween (true by default); a kept tween can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The tween dies with target (and Tweens::Kill(target) finds it). Null removes the target.
    Tween& SetTarget(engine::Object* target);
    // The end value (a path's waypoints) counts from the start value.
    Tween& SetRelative(bool relative = true);
    // Values are rounded to whole numbers (vectors per component).
    Tween& SetSnapping(bool snapping);
    // Runs from the given end value to the current value, showing the given value at once; with
    // relative, from the current value plus the given one. Value tweens only.
    Tween& From(bool relative = false);

    // Raised when the tween starts (after its delay, once), after every move, when it completes, and when
    // it is killed (also after completing). A callback may kill the tween.
    Tween& OnStart(base::Action<> callback);
    Tween& OnUpdate(base::Action<> callback);
    Tween& OnComplete(base::Action<> callback);
    Tween& OnKill(base::Action<> callback);

    void Pause();
    void Play();
    // Back to the start (its delay included) and playing.
    void Restart();
    // To the end at once, raising onComplete; killed afterwards when auto-kill is on. For endless loops,
    // the end of the current loop.
    void Complete();
    // Stops the tween where it is, or at its end when complete is true.
    void Kill(bool complete = false);

    // Ends when the tween completes; with a cancellation, when it is killed before completing or when
    // token is cancelled (which kills it). A tween that is gone already gives a completed task.
    [[nodiscard]] tasks::Task<void> AwaitCompletion(tasks::CancellationToken token = {}) const;

    TweenManager::Handle handle() const noexcept { return m_handle; }
    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    detail::TweenBase* Get() const noexcept { return TweenManager::Instance().Resolve(m_handle); }
    // The tween when it is a live root (controls apply), else null.
    detail::TweenBase* Root() const noexcept;

    TweenManager::Handle m_handle;
};

} // namespace tween
