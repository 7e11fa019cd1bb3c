#pragma once

#include "platform/engine/math/Vector3.h"

#include <cstdint>

namespace QX::Vantel::UI {

// A point of a triangulation. index is the point's place in the caller's input list; the three corners of
// the super triangle take n, n + 1 and n + 2 (n input points) and points made by the boundary repair n,
// n + 1, ... in order of creation. Everything happens in the x-y plane: z is always 0.
struct PolygonPoint2D
{
    PolygonPoint2D() = default;
    PolygonPoint2D(int32_t pointIndex, engine::Vector3 pointPosition, bool supperPoint = false)
        : index(pointIndex), position(pointPosition.x, pointPosition.y, 0.0f), isSupperPoint(supperPoint)
    {
    }

    int32_t index = 0;
    engine::Vector3 position;
    bool isSupperPoint = false;
};

} // namespace QX::Vantel::UI
