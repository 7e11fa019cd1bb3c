#pragma once

#include "platform/engine/math/Vector3.h"
#include "vantel/ui/PolygonEdge2D.h"
#include "vantel/ui/PolygonPoint2D.h"

#include <array>
#include <cstdint>

namespace QX::Vantel::UI {

// A triangle of a triangulation with its circumcircle, worked out once at construction. vertexs keep the
// construction order A, B, C; edges run A to B, B to C and C to A.
struct PolygonTriangle2D
{
    PolygonTriangle2D() = default;
    PolygonTriangle2D(const PolygonPoint2D& a, const PolygonPoint2D& b, const PolygonPoint2D& c);

    // Whether point lies strictly inside the circumcircle.
    bool IsInCircumCircle(engine::Vector3 point) const;
    // Whether point lies inside the triangle or on its sides.
    bool IsInTriangle(engine::Vector3 point) const;
    // Whether p lies on the same side of the line a-b as c, points on the line included.
    static bool SameSide(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 p);

    // An identity value of the three vertex indices.
    int32_t key = 0;
    // Distance from the circumcentre to A.
    float circumCircleRadius = 0.0f;
    // (x, y, 0) of the circumcentre.
    engine::Vector3 circumCircleCenter;
    std::array<PolygonPoint2D, 3> vertexs{};
    std::array<PolygonEdge2D, 3> edges{};
};

} // namespace QX::Vantel::UI
