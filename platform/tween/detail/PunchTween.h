#pragma once
// A punch: the value swings away from where it started in the punch's direction and back, `vibrato`
// half-swings over the tween, each smaller than the last (the swing fades linearly to nothing at the
// end, so the value finishes where it began). Swings behind the start are scaled by `elasticity`
// (0: never behind, 1: as far behind as ahead).

#include "platform/base/Delegate.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/detail/TweenBase.h"

namespace tween::detail {

class PunchTween final : public TweenBase
{
public:
    PunchTween(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter, engine::Vector3 punch,
               int32_t vibrato, float elasticity);

    void SetSnapping(bool value) override { m_snapping = value; }
    void Begin() override;
    void Render(double loopTime, bool backward, bool jump) override;

    // The offset from the start at eased fraction e (public for the tests of the shape).
    engine::Vector3 Offset(float e) const;

private:
    base::Func<engine::Vector3> m_getter;
    base::Action<engine::Vector3> m_setter;
    engine::Vector3 m_punch;
    int32_t m_vibrato;
    float m_elasticity;
    engine::Vector3 m_start;
    bool m_snapping = false;
};

} // namespace tween::detail
