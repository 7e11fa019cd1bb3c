#pragma once
// A shake: the value jumps between `vibrato` points around where it started and comes back to it at the
// end, moving in straight lines between them at even intervals. Each point lies `strength` away from the
// start (per axis), fading linearly to nothing over the tween with fadeOut; its direction turns about
// half a circle from the previous one, give or take up to `randomness` degrees (0 shakes straight back
// and forth). The points come from the engine's shared random generator when the tween begins.

#include "platform/base/Delegate.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/detail/TweenBase.h"

#include <vector>

namespace tween::detail {

class ShakeTween final : public TweenBase
{
public:
    ShakeTween(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter, engine::Vector3 strength,
               int32_t vibrato, float randomness, bool fadeOut);

    void SetSnapping(bool value) override { m_snapping = value; }
    void Begin() override;
    void Render(double loopTime, bool backward, bool jump) override;

    // The offsets from the start the shake passes through, the first and last being zero.
    const std::vector<engine::Vector3>& points() const noexcept { return m_points; }

private:
    base::Func<engine::Vector3> m_getter;
    base::Action<engine::Vector3> m_setter;
    engine::Vector3 m_strength;
    int32_t m_vibrato;
    float m_randomness;
    bool m_fadeOut;
    bool m_snapping = false;
    engine::Vector3 m_start;
    std::vector<engine::Vector3> m_points;
};

} // namespace tween::detail
