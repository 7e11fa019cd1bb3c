#pragma once
// Between screen points and rectangles. Without a camera (overlay canvases) a screen point is a ray along
// +z through (x, y) in world space, and a world point shows at its x, y; with one (camera and world
// canvases) the ray is the camera's through the point, and world points show where the camera projects
// them.

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Camera;
} // namespace engine

namespace ui {

class RectTransform;

class RectTransformUtility
{
public:
    RectTransformUtility() = delete;

    // Where the ray of screenPoint meets the plane of an object with this world matrix, in the object's
    // local space (and, when world is given, in world space). False when the ray runs along the plane,
    // meets it behind the camera, or the matrix is singular.
    static bool ScreenPointToLocalPoint(const engine::Matrix4x4& localToWorld, engine::Vector2 screenPoint,
                                        engine::Vector3& local, engine::Vector3* world = nullptr,
                                        const engine::Camera* camera = nullptr);
    // The same on rect's plane, as a point of its local space (its rect's coordinates).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, engine::Vector2 screenPoint,
                                                   engine::Vector2& localPoint, const engine::Camera* camera = nullptr);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, engine::Vector2 screenPoint,
                                                   engine::Vector3& worldPoint, const engine::Camera* camera = nullptr);
    // Whether screenPoint falls inside rect (its right and top edges excluded).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, engine::Vector2 screenPoint,
                                             const engine::Camera* camera = nullptr);
    // The screen point of a world point.
    static engine::Vector2 WorldToScreenPoint(engine::Vector3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
    static engine::Vector2 WorldToScreenPoint(const engine::Camera* camera, engine::Vector3 worldPoint);
};

} // namespace ui
