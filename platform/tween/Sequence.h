#pragma once
// A handle to a sequence: tweens and callbacks placed on one timeline that plays as one tween (with its own
// delay, loops, ease and callbacks). Append places a tween after everything added so far; Join places it
// with the last one placed; Insert places it at a time; intervals and callbacks go in the same way. A
// tween placed in a sequence leaves the frame pass and is driven by the sequence from then on; it must
// not have started or have endless loops, and items can be added only to a sequence that has not started
// and is not itself nested. Misuse throws InvalidOperationException.

#include "platform/base/Delegate.h"
#include "platform/tween/Tween.h"

namespace tween {

namespace detail {
class SequenceState;
}

class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(TweenManager::Handle handle) noexcept : Tween(handle) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    // At `atPosition` seconds from the sequence's start.
    Sequence& Insert(float atPosition, const Tween& tween);
    // Seconds of nothing after everything added so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(base::Action<> callback);
    Sequence& InsertCallback(float atPosition, base::Action<> callback);

private:
    detail::SequenceState& State() const;
    // Takes tween from the frame pass once state accepts it.
    std::unique_ptr<detail::TweenBase> Take(detail::SequenceState& state, const Tween& tween) const;
};

} // namespace tween
