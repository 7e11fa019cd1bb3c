#pragma once
// Between screen points and rectangles. Canvases are laid out over the screen in pixels (see Canvas), so
// a screen point is a ray along +z through (x, y) in world space, and a world point shows at its x, y.

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace ui {

class RectTransform;

class RectTransformUtility
{
public:
    RectTransformUtility() = delete;

    // Where the ray of screenPoint meets the plane of an object with this world matrix, in the object's
    // local space (and, when world is given, in world space). False when the ray runs along the plane or
    // the matrix is singular.
    static bool ScreenPointToLocalPoint(const engine::Matrix4x4& localToWorld, engine::Vector2 screenPoint,
                                        engine::Vector3& local, engine::Vector3* world = nullptr);
    // The same on rect's plane, as a point of its local space (its rect's coordinates).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, engine::Vector2 screenPoint,
                                                   engine::Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, engine::Vector2 screenPoint,
                                                   engine::Vector3& worldPoint);
    // Whether screenPoint falls inside rect (its right and top edges excluded).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, engine::Vector2 screenPoint);
    // The screen point of a world point.
    static engine::Vector2 WorldToScreenPoint(engine::Vector3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
};

} // namespace ui
