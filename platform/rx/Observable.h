#pragma once
// Timer observables driven by the scheduler's phases: time-based ones tick in the Update phase of the
// first frame at which they are due, at most once per frame; EveryLateUpdate ticks in LateUpdate.

#include "platform/rx/Disposable.h"
#include "platform/tasks/DelayType.h"

#include <cstdint>
#include <functional>

namespace rx {

// A description of ticks; each Subscribe starts a run of its own.
class Observable
{
public:
    enum class Kind
    {
        Timer,
        Interval,
        EveryUpdate,
        EveryLateUpdate,
    };

    Observable(Kind kind, double seconds, tasks::DelayType type) noexcept
        : m_kind(kind), m_seconds(seconds), m_type(type)
    {
    }

    // Calls onNext with 0, 1, 2, ... on each tick; onCompleted after the one tick of a Timer. Ticks
    // start with the next run of their phase, never inside Subscribe. Main thread only.
    Disposable Subscribe(std::function<void(int64_t)> onNext, std::function<void()> onCompleted = {}) const;

private:
    Kind m_kind;
    double m_seconds;
    tasks::DelayType m_type;
};

// One tick once `seconds` have passed on the clock (zero or less: the next Update), then completion.
Observable Timer(double seconds, tasks::DelayType type = tasks::DelayType::Scaled);
// A tick every `seconds` on the clock, the first one `seconds` after subscribing; `seconds` must be
// positive.
Observable Interval(double seconds, tasks::DelayType type = tasks::DelayType::Scaled);
// A tick in every Update phase.
Observable EveryUpdate();
// A tick in every LateUpdate phase.
Observable EveryLateUpdate();

} // namespace rx
