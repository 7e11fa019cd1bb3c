#pragma once
// Plane geometry for the triangulation and the graphic masks: everything happens in the x-y plane, in
// 32-bit floats, and z is ignored.

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/ui/PolygonEdge2D.h"

namespace QX::Vantel::UI {

class Geometry2DUtility
{
public:
    Geometry2DUtility() = delete;

    // Orientation values at or below this size count as zero in the crossing test.
    static constexpr float kCrossingTolerance = 1e-5f;

    // The centre of the circle through the three points; not finite when they lie on one line.
    static engine::Vector2 TriangleCircumCircle(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
    // Whether the two segments cross properly: touching at an end, an end on the other segment and
    // (near-)collinear overlap do not count.
    static bool EdgeIntersection(const PolygonEdge2D& edgeA, const PolygonEdge2D& edgeB);
    // The same test; on success point is the crossing (z 0), on failure it is left as it was.
    static bool EdgeIntersection(const PolygonEdge2D& edgeA, const PolygonEdge2D& edgeB, engine::Vector3& point);
    // Whether the point lies in the rectangle, its edges included.
    static bool IsPointInRect(engine::Vector3 point, const engine::Rect& rect);
};

} // namespace QX::Vantel::UI
