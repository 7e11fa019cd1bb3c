#pragma once
// A tween along a path that starts where the value is when the tween begins and passes through the
// waypoints in order. The path is flattened into a polyline when the tween begins (a Catmull-Rom path into
// `resolution` pieces per stretch between two points) and travelled at an even speed: the eased share of
// the tween is the share of the polyline's length covered. Eases that overshoot run on along the first or
// last piece.

#include "platform/base/Delegate.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/PathType.h"
#include "platform/tween/detail/TweenBase.h"

#include <vector>

namespace tween::detail {

class PathTween final : public TweenBase
{
public:
    PathTween(base::Func<engine::Vector3> getter, base::Action<engine::Vector3> setter,
              std::vector<engine::Vector3> waypoints, PathType type, int32_t resolution);

    void SetSnapping(bool value) override { m_snapping = value; }
    void SetRelative(bool value) override { m_relative = value; }
    void Begin() override;
    void Render(double loopTime, bool backward, bool jump) override;

    // The point at share s of the path's length (available once the tween has begun).
    engine::Vector3 PointAt(float s) const;
    const std::vector<engine::Vector3>& polyline() const noexcept { return m_polyline; }

private:
    base::Func<engine::Vector3> m_getter;
    base::Action<engine::Vector3> m_setter;
    std::vector<engine::Vector3> m_waypoints;
    PathType m_type;
    int32_t m_resolution;
    bool m_snapping = false;
    bool m_relative = false;
    std::vector<engine::Vector3> m_polyline;
    // Length of the polyline up to each of its points.
    std::vector<float> m_lengths;
};

} // namespace tween::detail
