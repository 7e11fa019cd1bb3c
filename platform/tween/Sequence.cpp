/*
 * Forwards timeline edits to the SequenceState behind the handle. Each edit first resolves the
 * sequence, then, for a tween, checks it and moves its ownership from the manager into the
 * sequence. Times are cleaned up on the way in.
 */
#include "platform/tween/Sequence.h"

#include "platform/base/Exceptions.h"
#include "platform/tween/detail/SequenceState.h"

#include <cmath>

namespace tween {

namespace {

double Seconds(float seconds)
{
    return std::isnan(seconds) || seconds < 0.0f ? 0.0 : static_cast<double>(seconds);
}

} // namespace

detail::SequenceState& Sequence::State() const
{
    // The cast gives null both for a dead handle and for a live tween that is not a sequence, so
    // both end in the same exception.
    auto* state = dynamic_cast<detail::SequenceState*>(Get());
    if (state == nullptr) {
        throw base::InvalidOperationException("The sequence has been killed.");
    }
    return *state;
}

std::unique_ptr<detail::TweenBase> Sequence::Take(detail::SequenceState& state, const Tween& tween) const
{
    TweenManager& manager = TweenManager::Instance();
    detail::TweenBase* child = manager.Resolve(tween.handle());
    if (child == nullptr) {
        throw base::InvalidOperationException("The tween has been killed.");
    }
    // Must come before Adopt: a tween refused here is still owned by the manager and goes on as
    // before.
    state.CheckNestable(*child);
    return manager.Adopt(tween.handle());
}

Sequence& Sequence::Append(const Tween& tween)
{
    // Resolved before Take, so a dead sequence throws while the child is still untouched.
    detail::SequenceState& state = State();
    state.Append(Take(state, tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    detail::SequenceState& state = State();
    state.Join(Take(state, tween));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween)
{
    detail::SequenceState& state = State();
    state.Insert(Seconds(atPosition), Take(state, tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    State().AppendInterval(Seconds(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(base::Action<> callback)
{
    State().AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, base::Action<> callback)
{
    State().InsertCallback(Seconds(atPosition), std::move(callback));
    return *this;
}

} // namespace tween
