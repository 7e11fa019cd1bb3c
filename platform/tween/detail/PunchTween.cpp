/*
 * Swings a vector around the value read in Begin. Render turns loop time into an eased fraction,
 * Offset turns that into a fading sine displacement, and their sum goes to the setter, so Begin
 * has to run before Render.
 */
#include "platform/tween/detail/PunchTween.h"

#include "platform/engine/math/Mathf.h"
#include "platform/tween/detail/ValueOps.h"

#include <algorithm>
#include <cmath>

namespace tween::detail {

PunchTween::PunchTween(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter, engine::Vector3 punch,
                       int32_t vibrato, float elasticity)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_punch(punch), m_vibrato(std::max(1, vibrato)),
      m_elasticity(engine::Mathf::Clamp01(elasticity))
{
}

void PunchTween::Begin()
{
    m_start = m_getter();
}

engine::Vector3 PunchTween::Offset(float e) const
{
    e = engine::Mathf::Clamp01(e);
    // With vibrato 4, e = 0.125 gives a wave of 1 and an offset of 0.875 times the punch; e =
    // 0.375 gives -1, which elasticity then scales.
    float wave = std::sin(engine::Mathf::PI * static_cast<float>(m_vibrato) * e);
    if (wave < 0.0f) {
        wave *= m_elasticity;
    }
    return m_punch * ((1.0f - e) * wave);
}

void PunchTween::Render(double loopTime, bool backward, bool)
{
    const float fraction = LoopFraction(loopTime, backward);
    const engine::Vector3 value = m_start + Offset(ease.Evaluate(fraction));
    m_setter(m_snapping ? ValueOps<engine::Vector3>::Snap(value) : value);
}

} // namespace tween::detail
