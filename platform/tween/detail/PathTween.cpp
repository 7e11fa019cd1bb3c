/*
 * Moves a vector value along a path. Begin turns the start value and waypoints into a polyline
 * with running lengths; Render maps loop time through the ease to a share of the total length,
 * which PointAt turns into a point. Begin must run before Render, which otherwise has no polyline
 * to follow.
 */
#include "platform/tween/detail/PathTween.h"

#include "platform/engine/math/Mathf.h"
#include "platform/tween/detail/ValueOps.h"

#include <algorithm>

namespace tween::detail {

using engine::Vector3;

namespace {

// The uniform Catmull-Rom point between p1 and p2 at t, with p0 and p3 their outer neighbours.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    // At t 0 this gives p1 and at t 1 it gives p2, so neighbouring stretches meet at the
    // waypoints.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

} // namespace

PathTween::PathTween(base::Func<Vector3> getter, base::Action<Vector3> setter, std::vector<Vector3> waypoints,
                     PathType type, int32_t resolution)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_waypoints(std::move(waypoints)), m_type(type),
      m_resolution(std::max(1, resolution))
{
}

void PathTween::Begin()
{
    const Vector3 start = m_getter();
    std::vector<Vector3> points{start};
    for (const Vector3& waypoint : m_waypoints) {
        // Offsets count from the start, not from the previous waypoint: on one axis, start 1 with
        // offsets 2 and 3 gives 3 and 4.
        points.push_back(m_relative ? start + waypoint : waypoint);
    }
    m_polyline.clear();
    if (m_type == PathType::Linear || points.size() < 3) {
        m_polyline = points;
    } else {
        const std::size_t last = points.size() - 1;
        m_polyline.push_back(points.front());
        for (std::size_t i = 0; i < last; ++i) {
            // Beyond the ends the path runs on straight, mirroring the neighbour.
            const Vector3 before = i == 0 ? 2.0f * points[0] - points[1] : points[i - 1];
            const Vector3 after = i + 2 > last ? 2.0f * points[last] - points[last - 1] : points[i + 2];
            // Starts at 1 because the stretch's first point is already in the list: three points
            // at resolution 10 give 1 + 20 points.
            for (int32_t k = 1; k <= m_resolution; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(m_resolution);
                m_polyline.push_back(CatmullRom(before, points[i], points[i + 1], after, t));
            }
        }
    }
    m_lengths.assign(1, 0.0f);
    for (std::size_t i = 1; i < m_polyline.size(); ++i) {
        m_lengths.push_back(m_lengths.back() + Vector3::Distance(m_polyline[i - 1], m_polyline[i]));
    }
}

Vector3 PathTween::PointAt(float s) const
{
    if (m_polyline.size() < 2 || m_lengths.back() <= 0.0f) {
        return m_polyline.empty() ? Vector3::zero() : m_polyline.back();
    }
    // With lengths 0, 3, 7 and s 0.5 the distance is 3.5, i is 1 and t is 0.5 / 4 = 0.125. An ease
    // that overshoots to s 1.1 keeps i at 1 and runs on past the end.
    const float distance = s * m_lengths.back();
    // The piece that holds the distance; the first or last one beyond the ends.
    const auto upper = std::upper_bound(m_lengths.begin() + 1, m_lengths.end() - 1, distance);
    const std::size_t i = static_cast<std::size_t>(upper - m_lengths.begin()) - 1;
    const float piece = m_lengths[i + 1] - m_lengths[i];
    // A piece of no length, as between repeated points, would divide by zero.
    const float t = piece > 0.0f ? (distance - m_lengths[i]) / piece : 1.0f;
    return Vector3::LerpUnclamped(m_polyline[i], m_polyline[i + 1], t);
}

void PathTween::Render(double loopTime, bool backward, bool)
{
    const float fraction = LoopFraction(loopTime, backward);
    // The ease acts on length, not on waypoints, so a linear ease gives even speed however the
    // waypoints are spaced.
    const Vector3 value = PointAt(ease.Evaluate(fraction));
    m_setter(m_snapping ? ValueOps<Vector3>::Snap(value) : value);
}

} // namespace tween::detail
