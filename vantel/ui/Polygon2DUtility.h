#pragma once
// Delaunay triangulation of a point set in the plane, by incremental insertion with a sweep: the points
// are inserted in ascending x (equal x: ascending y) into a super triangle that holds them all, and a
// triangle leaves the active list for good once the sweep has passed the right end of its circumcircle,
// so each insertion only tests the triangles near the sweep line. Triangles that touch the super triangle
// are then repaired along an optional closed boundary: each keeps the points where its edges properly
// cross the boundary sides that the triangulation did not reproduce, plus its own input points, and
// becomes one or two triangles over them (or is dropped).

#include "platform/engine/math/Vector3.h"
#include "vantel/ui/PolygonDelaunayResult2D.h"
#include "vantel/ui/PolygonPoint2D.h"
#include "vantel/ui/PolygonTriangle2D.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace QX::Vantel::UI {

class Polygon2DUtility
{
public:
    Polygon2DUtility() = delete;

    static constexpr std::string_view kNotEnoughVertexs =
        "There are not enough vertexs to constitute polygon,the vertexs are least of three.";

    // The triangulation of vertexs (z ignored) without a boundary.
    static PolygonDelaunayResult2D BuilderDelaunay2D(const std::vector<engine::Vector3>& vertexs);
    // The triangulation repaired along the boundary closed through the first k input points in input order,
    // k being the length of polygonBoundsPointIndexs (null: no boundary). Throws base::Exception with
    // kNotEnoughVertexs for fewer than three points, base::ArgumentException for a boundary that repeats a
    // side and base::ArgumentOutOfRangeException for one longer than the input.
    static PolygonDelaunayResult2D BuilderDelaunay2D(const std::vector<engine::Vector3>& vertexs,
                                                     const std::vector<int32_t>* polygonBoundsPointIndexs);
    // One sweep step: inserts point into the active triangles (which it replaces) and gives the triangles
    // the sweep has finished with, in list order.
    static std::vector<PolygonTriangle2D> FindDelaunayTriangle(const PolygonPoint2D& point,
                                                               std::vector<PolygonTriangle2D>& validateTriangles);
    // Always a new empty list.
    static std::vector<PolygonTriangle2D> EdgeCutTriangle(const PolygonTriangle2D& triangle, const PolygonEdge2D& edge);
};

} // namespace QX::Vantel::UI
