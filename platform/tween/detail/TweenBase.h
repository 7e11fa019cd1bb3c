#pragma once
// The timing every tween shares. A tween's playhead counts seconds since it was created (for a root) or
// since its place in its sequence (for a nested one), its delay included. Past the delay it begins (takes
// its start values, raises onStart once), then runs `loops` loops of `duration` seconds (endless when
// loops is -1); yoyo loops of odd index run backwards. Reaching the end of the last loop completes it
// (onComplete, then the completion source). MoveTo places the playhead anywhere: forward moves render
// the end of every loop they pass, so nested sequences see each loop through; a jump places silently
// (no callbacks), as a restarting sequence does with its children.
//
// Callbacks may kill or change the tween that raises them; every step checks `killed` after raising one.

#include "platform/base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/detail/EaseSpec.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace tween::detail {

class TweenBase
{
public:
    static constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

    TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;
    virtual ~TweenBase() = default;

    // Delay plus all loops; infinite for endless loops.
    double TotalDuration() const noexcept
    {
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }
    // A target was given and it has been destroyed since.
    bool TargetGone() const noexcept { return hasTarget && !target; }

    // Places the playhead at `time` (clamped to the total duration) and renders the state there.
    void MoveTo(double time, bool jump);
    // Moves to the end (for endless loops, the end of the current loop) and completes.
    void Finish();
    // Back to the start of the first loop, silently; playing again when `play`.
    void Rewind(bool play);

    // The task source that ends with the tween, made on first use (a fresh one once an earlier source has
    // ended and the tween was started again).
    tasks::TaskCompletionSource<void> CompletionSource();
    // Ends the completion source as cancelled (the tween was killed before completing).
    void CancelCompletion();
    // Raises onKill (the manager's part of a kill).
    void RaiseKill() { Raise(onKill); }
    // Calls f on every tween nested in this one, at any depth.
    virtual void ForEachNested(const std::function<void(TweenBase&)>& f) { (void)f; }

    // A value tween starts from `value` and runs to its current value; nothing for other kinds. Called
    // before the tween begins.
    virtual void SetFrom(bool relative) { (void)relative; }
    virtual void SetSnapping(bool value) { (void)value; }
    // The end (a path's waypoints) counts from the start value; before the tween begins.
    virtual void SetRelative(bool value) { (void)value; }
    // Sequences check their content here when they begin; others have nothing to do.
    virtual void Begin() {}
    // Shows the state at `loopTime` seconds into a loop, played backwards (a yoyo loop) or not.
    virtual void Render(double loopTime, bool backward, bool jump) = 0;
    // Whether this is a sequence (which nests and may not be nested in itself).
    virtual bool IsSequence() const noexcept { return false; }

    // Settings.
    double duration = 0.0;
    double delay = 0.0;
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool unscaled = false;
    bool autoKill = true;
    bool hasTarget = false;
    engine::Ref<engine::Object> target;
    base::Action<> onStart;
    base::Action<> onUpdate;
    base::Action<> onComplete;
    base::Action<> onKill;

    // State.
    double playhead = 0.0;
    int32_t loop = 0;
    bool begun = false;
    bool started = false;
    bool complete = false;
    bool playing = true;
    bool killed = false;
    bool nested = false;
    bool atStart = false;
    uint32_t slot = kNoSlot;
    uint32_t rootIndex = kNoSlot;

protected:
    // The share of the loop played at loopTime (counted from the end for a backward loop); 1 for a tween
    // of no duration.
    float LoopFraction(double loopTime, bool backward) const noexcept
    {
        const float fraction = duration > 0.0 ? static_cast<float>(loopTime / duration) : 1.0f;
        return backward ? 1.0f - fraction : fraction;
    }
    // Raises a callback; false when the tween was killed meanwhile.
    bool Raise(const base::Action<>& callback);

private:
    // The loop and the time into it at `local` seconds past the delay.
    void Locate(double local, int32_t& outLoop, double& outTime) const;
    bool Backward(int32_t loopIndex) const noexcept { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
    void Complete(bool jump);

    std::optional<tasks::TaskCompletionSource<void>> m_completion;
};

} // namespace tween::detail
