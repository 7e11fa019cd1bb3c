/*
 * Builds a triangle's edges, key and circumcircle from its corners and tests points against both
 * shapes. All of these are computed once, so changing vertexs later leaves them out of date.
 */
#include "vantel/ui/PolygonTriangle2D.h"

#include "vantel/ui/Geometry2DUtility.h"

namespace QX::Vantel::UI {

using engine::Vector3;

PolygonTriangle2D::PolygonTriangle2D(const PolygonPoint2D& a, const PolygonPoint2D& b, const PolygonPoint2D& c)
    : vertexs{a, b, c}, edges{PolygonEdge2D(a, b), PolygonEdge2D(b, c), PolygonEdge2D(c, a)}
{
    // Wraps on purpose: the value only tells triangles apart.
    const uint32_t mixed = static_cast<uint32_t>(a.index) * 73856093u ^ static_cast<uint32_t>(b.index) * 19349663u ^
                           static_cast<uint32_t>(c.index) * 83492791u;
    // Each corner has its own multiplier, so order counts: indices 0, 1, 2 and 1, 0, 2 give
    // different keys.
    key = static_cast<int32_t>(mixed);
    const engine::Vector2 centre = Geometry2DUtility::TriangleCircumCircle(a.position, b.position, c.position);
    circumCircleCenter = Vector3(centre.x, centre.y, 0.0f);
    circumCircleRadius = Vector3::Distance(circumCircleCenter, a.position);
}

bool PolygonTriangle2D::IsInCircumCircle(Vector3 point) const
{
    return Vector3::Distance(circumCircleCenter, point) < circumCircleRadius;
}

bool PolygonTriangle2D::IsInTriangle(Vector3 point) const
{
    const Vector3 a = vertexs[0].position;
    const Vector3 b = vertexs[1].position;
    const Vector3 c = vertexs[2].position;
    return SameSide(a, b, c, point) && SameSide(b, c, a, point) && SameSide(c, a, b, point);
}

bool PolygonTriangle2D::SameSide(Vector3 a, Vector3 b, Vector3 c, Vector3 p)
{
    const Vector3 side = b - a;
    // The cross products point the same way when c and p share a side. For a (0,0), b (2,0), c
    // (0,1) and p (1,-1) their z values are 2 and -2, the dot product is -4 and the answer is
    // false.
    return Vector3::Dot(Vector3::Cross(side, c - a), Vector3::Cross(side, p - a)) >= 0.0f;
}

} // namespace QX::Vantel::UI
