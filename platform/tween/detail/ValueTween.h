#pragma once
// A tween of one value read through a getter and written through a setter. Its start value is read when
// it begins (after its delay), so tweens chained in a sequence start where the previous one left off; a
// relative tween's end is that start plus the given value; a From tween swaps the ends and shows its
// start at once. A rotation tween (shortest angles) turns each Euler angle the shorter way round.

#include "platform/base/Delegate.h"
#include "platform/engine/math/Mathf.h"
#include "platform/tween/detail/TweenBase.h"
#include "platform/tween/detail/ValueOps.h"

#include <type_traits>
#include <utility>

namespace tween::detail {

template <class T> class ValueTween final : public TweenBase
{
public:
    ValueTween(base::Func<T> getter, base::Action<T> setter, T end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_endInput(end), m_end(end)
    {
    }

    void SetFrom(bool relative) override
    {
        if (begun) {
            return;
        }
        const T current = m_getter();
        m_start = relative ? ValueOps<T>::Add(current, m_endInput) : m_endInput;
        m_end = current;
        m_fromSet = true;
        Write(m_start);
    }
    void SetSnapping(bool value) override { m_snapping = value; }
    void SetRelative(bool value) override { m_relative = value; }
    // Euler angles in degrees, turned the shorter way round (rotations in Fast mode).
    void SetShortestAngles(bool value) noexcept { m_shortestAngles = value; }

    void Begin() override
    {
        if (!m_fromSet) {
            m_start = m_getter();
            m_end = m_relative ? ValueOps<T>::Add(m_start, m_endInput) : m_endInput;
        }
        if constexpr (std::is_same_v<T, engine::Vector3>) {
            if (m_shortestAngles) {
                for (int axis = 0; axis < 3; ++axis) {
                    m_end[axis] = m_start[axis] + engine::Mathf::DeltaAngle(m_start[axis], m_end[axis]);
                }
            }
        }
    }

    void Render(double loopTime, bool backward, bool) override
    {
        const float fraction = LoopFraction(loopTime, backward);
        Write(ValueOps<T>::Lerp(m_start, m_end, ease.Evaluate(fraction)));
    }

private:
    void Write(T value) { m_setter(m_snapping ? ValueOps<T>::Snap(value) : value); }

    base::Func<T> m_getter;
    base::Action<T> m_setter;
    T m_endInput;
    T m_start{};
    T m_end;
    bool m_relative = false;
    bool m_fromSet = false;
    bool m_snapping = false;
    bool m_shortestAngles = false;
};

} // namespace tween::detail
