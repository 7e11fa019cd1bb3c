#pragma once

#include "platform/engine/math/Bounds.h"
#include "vantel/ui/PolygonPoint2D.h"
#include "vantel/ui/PolygonTriangle2D.h"

#include <vector>

namespace QX::Vantel::UI {

// What a triangulation gives: the input points in sweep order followed by the points the boundary repair
// made (never the super triangle's), the box of the input points (z included), the super triangle and the
// final triangles.
struct PolygonDelaunayResult2D
{
    std::vector<PolygonPoint2D> vertexs;
    engine::Bounds bounds;
    PolygonTriangle2D supperTriangle;
    std::vector<PolygonTriangle2D> delaunayTriangle;
};

} // namespace QX::Vantel::UI
