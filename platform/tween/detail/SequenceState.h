#pragma once
// A sequence: tweens and callbacks placed on one timeline. Each item has a start time; a nested tween
// runs its own delay and loops from there, and the sequence lasts until its last item (or appended
// interval) ends. Rendering a time sweeps the timeline from the time shown last: forward sweeps visit the
// tweens by start time (equal times in the order they were added, so the later of two tweens of one value
// wins) and raise callbacks whose time lies in (last, now], each once the tweens have been brought to its
// time; backward sweeps, of yoyo loops, do the same in reverse with callbacks in [now, last). A jump (a
// restart) rewinds every nested tween silently.
// Items can be added only until the sequence begins.

#include "platform/base/Delegate.h"
#include "platform/tween/detail/TweenBase.h"

#include <memory>
#include <vector>

namespace tween::detail {

class SequenceState final : public TweenBase
{
public:
    struct Item
    {
        double at = 0.0;
        std::unique_ptr<TweenBase> tween;
        base::Action<> callback;
    };

    SequenceState();

    // Throws InvalidOperationException when items can no longer be added, or `tween` cannot be nested here
    // (endless loops); callers check before they take the tween from the manager.
    void CheckNestable(const TweenBase& tween) const;
    // Place a nested tween (taken from the manager) or a callback. Throw InvalidOperationException once the
    // sequence has begun.
    void Append(std::unique_ptr<TweenBase> tween);
    void Join(std::unique_ptr<TweenBase> tween);
    void Insert(double at, std::unique_ptr<TweenBase> tween);
    void AppendInterval(double seconds);
    void InsertCallback(double at, base::Action<> callback);
    void AppendCallback(base::Action<> callback) { InsertCallback(m_end, std::move(callback)); }

    bool IsSequence() const noexcept override { return true; }
    void ForEachNested(const std::function<void(TweenBase&)>& f) override;
    void Begin() override;
    void Render(double loopTime, bool backward, bool jump) override;

    const std::vector<Item>& items() const noexcept { return m_items; }

private:
    void CheckOpen() const;
    void Place(double at, std::unique_ptr<TweenBase> tween);
    void Sweep(double from, double to, bool jump);
    // Brings every nested tween to the sequence time `to`, visiting them by start time (or the reverse);
    // false when the sequence was killed meanwhile.
    bool MoveTweens(double to, bool forward, bool jump);
    // Brings one nested tween to the sequence time `to`; false when the sequence was killed meanwhile.
    bool Visit(Item& item, double to, bool jump);

    std::vector<Item> m_items;
    double m_end = 0.0;
    double m_lastStart = 0.0;
    // The sequence time shown last; below 0 before the first render of a loop.
    double m_shown = -1.0;
};

} // namespace tween::detail
