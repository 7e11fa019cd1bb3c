/*
 * Moves a vector through random offsets drawn in Begin; Render interpolates between two
 * neighbouring offsets and adds the result to the captured start. Begin must come first, since
 * Render needs m_start and at least two entries in m_points. The offsets stay fixed until Begin
 * runs again, so later loops, backward ones included, retrace the same shake.
 */
#include "platform/tween/detail/ShakeTween.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/tween/detail/ValueOps.h"

#include <algorithm>
#include <cmath>

namespace tween::detail {

ShakeTween::ShakeTween(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter,
                       engine::Vector3 strength, int32_t vibrato, float randomness, bool fadeOut)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_strength(strength), m_vibrato(std::max(1, vibrato)),
      m_randomness(engine::Mathf::Clamp(randomness, 0.0f, 180.0f)), m_fadeOut(fadeOut)
{
}

void ShakeTween::Begin()
{
    m_start = m_getter();
    m_points.assign(1, engine::Vector3::zero());
    float angle = engine::Random::Range(0.0f, 360.0f);
    const bool depth = m_strength.z != 0.0f;
    for (int32_t k = 1; k < m_vibrato + 1; ++k) {
        if (k > 1) {
            angle += 180.0f + engine::Random::Range(-m_randomness, m_randomness);
        }
        // The direction leaves the XY plane only when there is z strength. A flat shake skips this
        // draw, so it takes fewer numbers from the shared generator.
        const float tilt = depth ? engine::Random::Range(-m_randomness, m_randomness) * 0.5f : 0.0f;
        const float a = angle * engine::Mathf::Deg2Rad;
        const float b = tilt * engine::Mathf::Deg2Rad;
        const engine::Vector3 direction(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
        // With vibrato 4 the fades are 1, 0.75, 0.5 and 0.25; the zero point added after the loop
        // brings the value home.
        const float fade = m_fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(m_vibrato) : 1.0f;
        m_points.push_back(engine::Vector3::Scale(direction, m_strength) * fade);
    }
    m_points.push_back(engine::Vector3::zero());
}

void ShakeTween::Render(double loopTime, bool backward, bool)
{
    const float fraction = LoopFraction(loopTime, backward);
    const float e = engine::Mathf::Clamp01(ease.Evaluate(fraction));
    const float position = e * static_cast<float>(m_points.size() - 1);
    // At e = 1 position equals the last index; the clamp keeps index + 1 in range and `within`
    // becomes 1, which lands exactly on the final point.
    const std::size_t index = std::min(static_cast<std::size_t>(position), m_points.size() - 2);
    const float within = position - static_cast<float>(index);
    const engine::Vector3 offset = engine::Vector3::LerpUnclamped(m_points[index], m_points[index + 1], within);
    const engine::Vector3 value = m_start + offset;
    m_setter(m_snapping ? ValueOps<engine::Vector3>::Snap(value) : value);
}

} // namespace tween::detail
