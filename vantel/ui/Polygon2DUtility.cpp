/*
 * Triangulates points in the plane and mends the rim along an optional boundary. BuilderDelaunay2D
 * hands over to BuildDelaunay2D, which sorts the points and feeds them one by one to InsertPoint.
 * The active list passes from call to call, while retired triangles gather in a second list.
 * Afterwards the triangles free of super corners go straight to the result, and the others are cut
 * against the boundary sides still unmatched. The order is fixed: sides are built before the sort,
 * and the sort comes before the sweep.
 */
#include "vantel/ui/Polygon2DUtility.h"

#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "vantel/ui/Geometry2DUtility.h"
#include "vantel/ui/PolygonEdge2D.h"
#include "vantel/ui/detail/DelaunaySweep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace QX::Vantel::UI {

using engine::Vector2;
using engine::Vector3;

namespace {

// A direction turned clockwise (y up) by 120 degrees.
Vector2 TurnClockwise120(Vector2 v)
{
    const float angle = 120.0f * engine::Mathf::Deg2Rad;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // With cosine -0.5 and sine about 0.866, (1, 0) becomes (-0.5, -0.866).
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// The triangle round the box whose corners lie 1.2 diagonals from its centre: its inscribed circle (0.6
// diagonals) holds the whole box.
PolygonTriangle2D SuperTriangle(const engine::Bounds& box, int32_t firstIndex)
{
    const Vector3 centre = box.center();
    const float diagonal = (box.max() - box.min()).magnitude();
    // A flat 3 by 4 box has diagonal 5, so the corners lie 6 from the centre and the inscribed
    // circle has radius 3, beyond the box corners at 2.5. A z extent lengthens the diagonal and
    // only makes the triangle larger.
    const float reach = 2.0f * 0.6f * diagonal;
    const Vector2 toMin(box.min().x - centre.x, box.min().y - centre.y);
    const float length = toMin.magnitude();
    const Vector2 u = length > 1e-5f ? toMin / length : Vector2::zero();
    const Vector2 u1 = TurnClockwise120(u);
    const Vector2 u2 = TurnClockwise120(u1);
    const Vector3 origin(centre.x, centre.y, 0.0f);
    const PolygonPoint2D s0(firstIndex, origin + Vector3(u * reach), true);
    const PolygonPoint2D s1(firstIndex + 1, origin + Vector3(u1 * reach), true);
    const PolygonPoint2D s2(firstIndex + 2, origin + Vector3(u2 * reach), true);
    return PolygonTriangle2D(s0, s1, s2);
}

bool TouchesSuper(const PolygonTriangle2D& triangle)
{
    // Goes by the flag because an index of n or above may equally belong to a repair point.
    return std::any_of(triangle.vertexs.begin(), triangle.vertexs.end(),
                       [](const PolygonPoint2D& p) { return p.isSupperPoint; });
}

// Points of one repaired triangle, each index once, in the order first met.
void AddOnce(std::vector<PolygonPoint2D>& set, const PolygonPoint2D& point)
{
    // Only the index is compared, so two crossings at the same place with different indices both
    // stay.
    const bool present =
        std::any_of(set.begin(), set.end(), [&point](const PolygonPoint2D& p) { return p.index == point.index; });
    if (!present) {
        set.push_back(point);
    }
}

} // namespace

namespace detail {

std::vector<PolygonTriangle2D> InsertPoint(const PolygonPoint2D& point, std::vector<PolygonTriangle2D>& active,
                                           SweepRetirement retirement)
{
    // An edge of the triangles destroyed in this step, with the number of them that have it.
    struct UsedEdge
    {
        PolygonEdge2D edge;
        int count;
    };
    std::vector<PolygonTriangle2D> finished;
    std::vector<UsedEdge> used;
    // Triangles that stay active are compacted in place, keeping their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < active.size(); ++i) {
        const PolygonTriangle2D& triangle = active[i];
        const float distance = Vector3::Distance(triangle.circumCircleCenter, point.position);
        // The test is strict: a point exactly on the circle leaves the triangle standing.
        if (distance < triangle.circumCircleRadius) {
            for (const PolygonEdge2D& edge : triangle.edges) {
                // Neighbours may run their common edge in opposite directions; the unordered key
                // still matches them.
                const auto seen = std::find_if(used.begin(), used.end(),
                                               [&edge](const UsedEdge& u) { return u.edge.key == edge.key; });
                if (seen != used.end()) {
                    ++seen->count;
                } else {
                    used.push_back({edge, 1});
                }
            }
        } else if (retirement == SweepRetirement::On &&
                   triangle.circumCircleCenter.x + triangle.circumCircleRadius <= point.position.x) {
            // Later points must have x no smaller than this one. With centre x 2, radius 1 and
            // point x 3, each of them is at least 1 from the centre and cannot fall strictly
            // inside, so the triangle is final. With retirement off it just stays active.
            finished.push_back(triangle);
        } else {
            if (kept != i) {
                active[kept] = triangle;
            }
            ++kept;
        }
    }
    // Cut the list before appending, or the new triangles would be lost with the leftovers.
    active.resize(kept);
    // Edges seen once bound the region the point destroyed; those seen twice lay inside it.
    for (const UsedEdge& u : used) {
        if (u.count == 1) {
            // Joining each rim edge to the point refills the hole. One destroyed triangle gives
            // three new ones; two neighbours have six edge visits, their common edge takes two,
            // and the remaining four give four.
            active.emplace_back(u.edge.vertexA, u.edge.vertexB, point);
        }
    }
    return finished;
}

PolygonDelaunayResult2D BuildDelaunay2D(const std::vector<Vector3>& vertexs,
                                        const std::vector<int32_t>* polygonBoundsPointIndexs,
                                        SweepRetirement retirement)
{
    // Has to come first, as vertexs[0] is read below without another check.
    if (vertexs.size() < 3) {
        throw base::Exception(std::string(Polygon2DUtility::kNotEnoughVertexs));
    }
    const auto n = static_cast<int32_t>(vertexs.size());
    std::vector<PolygonPoint2D> points;
    points.reserve(vertexs.size());
    Vector3 min = vertexs[0];
    Vector3 max = vertexs[0];
    for (int32_t i = 0; i < n; ++i) {
        points.emplace_back(i, vertexs[i]);
        min = Vector3::Min(min, vertexs[i]);
        max = Vector3::Max(max, vertexs[i]);
    }

    // Sides of the boundary, in order; what the triangulation reproduces is taken out again below.
    base::OrderedMap<int64_t, PolygonEdge2D> boundary;
    if (polygonBoundsPointIndexs != nullptr) {
        const auto k = static_cast<int32_t>(polygonBoundsPointIndexs->size());
        if (k > n) {
            throw base::ArgumentOutOfRangeException("polygonBoundsPointIndexs");
        }
        for (int32_t j = 0; j < k; ++j) {
            // Relies on points still being in input order, so it must run before the sort. A
            // length of 4 gives sides 0-1, 1-2, 2-3 and 3-0; a length of 2 gives 0-1 and 1-0,
            // which have the same key and count as a repeated side.
            const PolygonEdge2D side(points[j], points[j + 1 == k ? 0 : j + 1]);
            boundary.Add(side.key, side);
        }
    }

    // Retirement in InsertPoint depends on this ascending x. From here on a point's position in
    // the list need not equal its index.
    std::stable_sort(points.begin(), points.end(), [](const PolygonPoint2D& a, const PolygonPoint2D& b) {
        return a.position.x < b.position.x || (a.position.x == b.position.x && a.position.y < b.position.y);
    });

    PolygonDelaunayResult2D result;
    result.bounds.SetMinMax(min, max);
    result.supperTriangle = SuperTriangle(result.bounds, n);

    std::vector<PolygonTriangle2D> active{result.supperTriangle};
    std::vector<PolygonTriangle2D> finished;
    for (const PolygonPoint2D& point : points) {
        std::vector<PolygonTriangle2D> done = InsertPoint(point, active, retirement);
        finished.insert(finished.end(), done.begin(), done.end());
    }
    // Whatever is still active after the last point is final too.
    finished.insert(finished.end(), active.begin(), active.end());

    std::vector<PolygonTriangle2D> side;
    for (const PolygonTriangle2D& triangle : finished) {
        if (TouchesSuper(triangle)) {
            side.push_back(triangle);
            continue;
        }
        result.delaunayTriangle.push_back(triangle);
        for (const PolygonEdge2D& edge : triangle.edges) {
            // Only triangles that are kept strike off a side. One found solely in triangles with a
            // super corner stays in the map for the repair.
            boundary.Remove(edge.key);
        }
    }

    // Boundary repair: a triangle shared edge meets a side once, so one crossing point serves both of its
    // triangles.
    std::vector<PolygonPoint2D> repairPoints;
    std::map<std::pair<int64_t, int64_t>, PolygonPoint2D> crossings;
    // Starts at n like the super corners, without a clash: those enter neither set nor the
    // resulting vertexs.
    int32_t nextIndex = n;
    std::vector<PolygonPoint2D> set;
    for (const PolygonTriangle2D& triangle : side) {
        set.clear();
        for (const PolygonEdge2D& edge : triangle.edges) {
            for (const auto& [sideKey, boundarySide] : boundary) {
                const std::pair<int64_t, int64_t> cacheKey(edge.key, sideKey);
                const auto cached = crossings.find(cacheKey);
                if (cached != crossings.end()) {
                    AddOnce(set, cached->second);
                    continue;
                }
                Vector3 at;
                if (!Geometry2DUtility::EdgeIntersection(edge, boundarySide, at)) {
                    continue;
                }
                const PolygonPoint2D made(nextIndex++, at);
                repairPoints.push_back(made);
                crossings.emplace(cacheKey, made);
                AddOnce(set, made);
            }
        }
        if (set.empty()) {
            continue;
        }
        // Crossings are already in set, so the triangle's own points follow them; the split into
        // two below depends on that order. At most two can be added, since one corner at least is
        // a super corner.
        for (const PolygonPoint2D& vertex : triangle.vertexs) {
            if (!vertex.isSupperPoint) {
                AddOnce(set, vertex);
            }
        }
        // Any size other than three or four adds no triangle.
        if (set.size() == 3) {
            result.delaunayTriangle.emplace_back(set[0], set[1], set[2]);
        } else if (set.size() == 4) {
            // Four points need a diagonal. For (0,0), (1,0), (1,1), (0,1) the segments 0-2 and 1-3
            // cross, so 0-2 divides the shape. With the last two swapped they are opposite sides
            // and do not cross, and 0-3 is the diagonal.
            if (Geometry2DUtility::EdgeIntersection(PolygonEdge2D(set[0], set[2]), PolygonEdge2D(set[1], set[3]))) {
                result.delaunayTriangle.emplace_back(set[0], set[2], set[1]);
                result.delaunayTriangle.emplace_back(set[0], set[2], set[3]);
            } else {
                result.delaunayTriangle.emplace_back(set[0], set[3], set[1]);
                result.delaunayTriangle.emplace_back(set[0], set[3], set[2]);
            }
        }
    }

    // Input points stay in sweep order, so look them up by index, not position; a repair point's
    // index does equal its position.
    result.vertexs = std::move(points);
    result.vertexs.insert(result.vertexs.end(), repairPoints.begin(), repairPoints.end());
    return result;
}

} // namespace detail

PolygonDelaunayResult2D Polygon2DUtility::BuilderDelaunay2D(const std::vector<Vector3>& vertexs)
{
    return BuilderDelaunay2D(vertexs, nullptr);
}

PolygonDelaunayResult2D Polygon2DUtility::BuilderDelaunay2D(const std::vector<Vector3>& vertexs,
                                                            const std::vector<int32_t>* polygonBoundsPointIndexs)
{
    return detail::BuildDelaunay2D(vertexs, polygonBoundsPointIndexs, detail::SweepRetirement::On);
}

// Retirement is on, so successive calls must pass points in ascending x. Returned triangles are no
// longer in validateTriangles; the caller has to keep them.
std::vector<PolygonTriangle2D> Polygon2DUtility::FindDelaunayTriangle(const PolygonPoint2D& point,
                                                                      std::vector<PolygonTriangle2D>& validateTriangles)
{
    return detail::InsertPoint(point, validateTriangles, detail::SweepRetirement::On);
}

std::vector<PolygonTriangle2D> Polygon2DUtility::EdgeCutTriangle(const PolygonTriangle2D&, const PolygonEdge2D&)
{
    return {};
}

} // namespace QX::Vantel::UI
