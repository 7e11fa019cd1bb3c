/*
 * Computes circumcentres, segment crossings and rectangle hits from x and y alone. The crossing
 * tests rest on Orientation, which tells on which side of a line a point falls. The overload that
 * gives a point runs the yes-or-no test first, so its divisions meet only segments that truly
 * cross.
 */
#include "vantel/ui/Geometry2DUtility.h"

#include <cmath>

namespace QX::Vantel::UI {

using engine::Vector2;
using engine::Vector3;

namespace {

// The z component of (b - a) x (c - a), flattened to -1, 0 or 1 with the tolerance.
int Orientation(Vector3 a, Vector3 b, Vector3 c)
{
    // Twice the signed area of the triangle, so the tolerance bounds an area, not a distance:
    // (0,0), (1,0), (0,1) gives 1, a left turn with y up.
    const float value = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(value) <= Geometry2DUtility::kCrossingTolerance) {
        return 0;
    }
    return value > 0.0f ? 1 : -1;
}

} // namespace

Vector2 Geometry2DUtility::TriangleCircumCircle(Vector3 p1, Vector3 p2, Vector3 p3)
{
    const float a2 = p1.x * p1.x + p1.y * p1.y;
    const float b2 = p2.x * p2.x + p2.y * p2.y;
    const float c2 = p3.x * p3.x + p3.y * p3.y;
    // For (0,0), (2,0), (0,2), d is 8, both numerators are 8 and the centre is (1,1).
    const float d = 2.0f * (p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y));
    const float x = (a2 * (p2.y - p3.y) + b2 * (p3.y - p1.y) + c2 * (p1.y - p2.y)) / d;
    const float y = (a2 * (p3.x - p2.x) + b2 * (p1.x - p3.x) + c2 * (p2.x - p1.x)) / d;
    return {x, y};
}

bool Geometry2DUtility::EdgeIntersection(const PolygonEdge2D& edgeA, const PolygonEdge2D& edgeB)
{
    const Vector3 a = edgeA.vertexA.position;
    const Vector3 b = edgeA.vertexB.position;
    const Vector3 c = edgeB.vertexA.position;
    const Vector3 d = edgeB.vertexB.position;
    const int o1 = Orientation(a, b, c);
    const int o2 = Orientation(a, b, d);
    const int o3 = Orientation(c, d, a);
    const int o4 = Orientation(c, d, b);
    // A product is negative only when the ends of one segment lie strictly on opposite sides of
    // the other; an orientation of 0 makes it 0 and the test fails.
    return o1 * o2 < 0 && o3 * o4 < 0;
}

bool Geometry2DUtility::EdgeIntersection(const PolygonEdge2D& edgeA, const PolygonEdge2D& edgeB, Vector3& point)
{
    if (!EdgeIntersection(edgeA, edgeB)) {
        return false;
    }
    const Vector3 b = edgeA.vertexB.position;
    const Vector3 d = edgeB.vertexB.position;
    const float dxAB = b.x - edgeA.vertexA.position.x;
    const float dyAB = b.y - edgeA.vertexA.position.y;
    const float dxCD = d.x - edgeB.vertexA.position.x;
    const float dyCD = d.y - edgeB.vertexA.position.y;
    if (dxAB == 0.0f) {
        // A vertical first segment: read y on the second one, which cannot be vertical as well.
        const float x = b.x;
        point = Vector3(x, d.y + (dyCD / dxCD) * (x - d.x), 0.0f);
        return true;
    }
    // Both line equations solved for x. (0,0)-(2,2) with (0,2)-(2,0) gives 8 / 8 = 1, then y = 2 +
    // 1 * (1 - 2) = 1.
    const float x = (dxAB * dxCD * (d.y - b.y) + b.x * dyAB * dxCD - d.x * dxAB * dyCD) / (dyAB * dxCD - dxAB * dyCD);
    point = Vector3(x, b.y + (dyAB / dxAB) * (x - b.x), 0.0f);
    return true;
}

bool Geometry2DUtility::IsPointInRect(Vector3 point, const engine::Rect& rect)
{
    return rect.xMin() <= point.x && point.x <= rect.xMax() && rect.yMin() <= point.y && point.y <= rect.yMax();
}

} // namespace QX::Vantel::UI
