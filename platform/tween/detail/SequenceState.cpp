/*
 * Keeps tweens and callbacks on one timeline and plays them by sweeping from the time shown last
 * to the new one. Adding an item or interval grows m_end and duration together; Begin then sorts
 * the items by start time, an order the sweeps rely on. Render applies the ease, Sweep raises the
 * callbacks passed, and MoveTweens and Visit bring the nested tweens along. A false result travels
 * back up this chain when the sequence is killed, and ends the sweep.
 */
#include "platform/tween/detail/SequenceState.h"

#include "platform/base/Exceptions.h"

#include <algorithm>

namespace tween::detail {

SequenceState::SequenceState()
{
    // Linear lets Render bypass the float ease and hand the exact double time to the nested
    // tweens.
    ease.ease = Ease::Linear;
}

void SequenceState::CheckOpen() const
{
    if (begun) {
        throw base::InvalidOperationException("A sequence cannot change once it has started.");
    }
}

void SequenceState::CheckNestable(const TweenBase& tween) const
{
    CheckOpen();
    // The parent reads a child's total duration once, in Place, so a child that grew afterwards
    // would overrun the length already counted in m_end.
    if (nested) {
        throw base::InvalidOperationException("A nested sequence cannot take more items.");
    }
    if (&tween == this) {
        throw base::InvalidOperationException("A sequence cannot contain itself.");
    }
    // Endless loops make TotalDuration infinite, which would push m_end and the duration to
    // infinity too.
    if (tween.loops < 0) {
        throw base::InvalidOperationException("A tween with endless loops cannot be nested in a sequence.");
    }
}

void SequenceState::ForEachNested(const std::function<void(TweenBase&)>& f)
{
    for (Item& item : m_items) {
        if (item.tween != nullptr) {
            f(*item.tween);
            item.tween->ForEachNested(f);
        }
    }
}

void SequenceState::Place(double at, std::unique_ptr<TweenBase> tween)
{
    if (tween == nullptr) {
        throw base::ArgumentNullException("tween");
    }
    CheckNestable(*tween);
    at = std::max(0.0, at);
    tween->nested = true;
    tween->playing = true;
    // Join reuses this start. After appending a 2 s tween and then a 1 s tween, m_end is 3 but a
    // joined tween starts at 2. Callbacks and intervals leave it unchanged.
    m_lastStart = at;
    m_end = std::max(m_end, at + tween->TotalDuration());
    duration = m_end;
    m_items.push_back(Item{at, std::move(tween), {}});
}

void SequenceState::Append(std::unique_ptr<TweenBase> tween)
{
    Place(m_end, std::move(tween));
}

void SequenceState::Join(std::unique_ptr<TweenBase> tween)
{
    Place(m_lastStart, std::move(tween));
}

void SequenceState::Insert(double at, std::unique_ptr<TweenBase> tween)
{
    Place(at, std::move(tween));
}

void SequenceState::AppendInterval(double seconds)
{
    CheckOpen();
    m_end += std::max(0.0, seconds);
    duration = m_end;
}

void SequenceState::InsertCallback(double at, base::Action<> callback)
{
    CheckOpen();
    at = std::max(0.0, at);
    m_end = std::max(m_end, at);
    duration = m_end;
    m_items.push_back(Item{at, nullptr, std::move(callback)});
}

void SequenceState::Begin()
{
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

bool SequenceState::Visit(Item& item, double to, bool jump)
{
    TweenBase& tween = *item.tween;
    const double local = to - item.at;
    // A completed tween is skipped only while the time stays at or past its end; a backward sweep
    // to before that has to move it again.
    const bool done = tween.complete && local >= tween.TotalDuration();
    // Ahead of its start a tween needs a move only if it has begun and shows something other than
    // its start state.
    const bool waiting = local < 0.0 && (!tween.begun || tween.atStart);
    if (done || waiting || tween.TargetGone()) {
        return true;
    }
    tween.MoveTo(local, jump);
    return !killed;
}

bool SequenceState::MoveTweens(double to, bool forward, bool jump)
{
    if (forward) {
        for (Item& item : m_items) {
            if (item.tween != nullptr && !Visit(item, to, jump)) {
                return false;
            }
        }
        return true;
    }
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->tween != nullptr && !Visit(*it, to, jump)) {
            return false;
        }
    }
    return true;
}

void SequenceState::Sweep(double from, double to, bool jump)
{
    const bool forward = to >= from;
    if (!jump) {
        // Each callback passed runs once the tweens have reached its time, so events keep their order
        // even when one frame passes several of them.
        auto raise = [&](Item& item) {
            // Leaving out the `from` end makes a callback fire once per pass: sweeping 0 to 1 and
            // then 1 to 2 raises an item at 1 in the first sweep only.
            const bool passed = forward ? item.at > from && item.at <= to : item.at >= to && item.at < from;
            if (item.tween != nullptr || !passed) {
                return true;
            }
            return MoveTweens(item.at, forward, false) && Raise(item.callback);
        };
        if (forward) {
            for (Item& item : m_items) {
                if (!raise(item)) {
                    return;
                }
            }
        } else {
            for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
                if (!raise(*it)) {
                    return;
                }
            }
        }
    }
    MoveTweens(to, forward, jump);
}

void SequenceState::Render(double loopTime, bool backward, bool jump)
{
    // A backward loop mirrors the time: 1 s into a 4 s loop shows second 3.
    double time = backward ? duration - loopTime : loopTime;
    // Eased timelines go through the float ease; a linear one keeps the exact time.
    if (ease.curve || ease.function || ease.ease != Ease::Linear) {
        const double fraction = duration > 0.0 ? time / duration : 1.0;
        time = static_cast<double>(ease.Evaluate(static_cast<float>(fraction))) * duration;
    }
    if (jump && time <= 0.0) {
        // A restart: every nested tween back to its start, and callbacks at 0 due again.
        Sweep(m_shown < 0.0 ? 0.0 : m_shown, -1.0, true);
        // Starting from -1, a callback at 0 meets `item.at > from` in the next forward sweep; from
        // 0 it would be missed.
        m_shown = -1.0;
        return;
    }
    const double from = m_shown;
    // Stored before the sweep because callbacks run inside it: one that moves this sequence again
    // then starts from the new time and does not raise the same callbacks twice.
    m_shown = time;
    Sweep(from, time, jump);
}

} // namespace tween::detail
