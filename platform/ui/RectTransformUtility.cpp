/*
 * Casts a screen point as a ray onto the plane of an object and returns the hit in local or world
 * space, and projects world points back to the screen. The rectangle methods all end in
 * ScreenPointToLocalPoint, which needs only a world matrix; they supply that matrix and keep the
 * part of the result they want. No state is held between calls, and a null camera selects the
 * overlay case.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace ui {

using engine::Vector2;
using engine::Vector3;

bool RectTransformUtility::ScreenPointToLocalPoint(const engine::Matrix4x4& localToWorld, Vector2 screenPoint,
                                                   Vector3& local, Vector3* world, const engine::Camera* camera)
{
    // The plane goes through the object's origin, with its local z axis as the normal. The normal
    // needs no unit length for the hit point, since its length cancels out in the divisions below.
    const Vector3 origin = localToWorld.MultiplyPoint3x4(Vector3::zero());
    const Vector3 normal = localToWorld.MultiplyVector(Vector3::forward());
    constexpr float kParallel = 1e-6f;
    Vector3 hit;
    if (camera == nullptr) {
        if (std::fabs(normal.z) < kParallel) {
            return false;
        }
        // The ray (x, y, z) for all z: z where it meets the plane through origin with that normal.
        const float z =
            origin.z - ((screenPoint.x - origin.x) * normal.x + (screenPoint.y - origin.y) * normal.y) / normal.z;
        // With origin (0, 0, 5) and normal (1, 0, 1), the screen point (3, 0) gives z = 5 - 3 / 1
        // = 2.
        hit = Vector3(screenPoint.x, screenPoint.y, z);
    } else {
        const engine::Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        const float facing = Vector3::Dot(ray.direction(), normal);
        if (std::fabs(facing) < kParallel) {
            return false;
        }
        const float distance = Vector3::Dot(origin - ray.origin(), normal) / facing;
        if (distance < 0.0f) {
            return false;
        }
        hit = ray.GetPoint(distance);
    }
    // The inverse below needs a non-zero determinant. The outputs are written only after every
    // test has passed, so on false the caller's variables keep their values.
    if (localToWorld.determinant() == 0.0f) {
        return false;
    }
    local = localToWorld.inverse().MultiplyPoint3x4(hit);
    if (world != nullptr) {
        *world = hit;
    }
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint, const engine::Camera* camera)
{
    const engine::Transform* t = rect.transform();
    Vector3 local;
    if (t == nullptr || !ScreenPointToLocalPoint(t->localToWorldMatrix(), screenPoint, local, nullptr, camera)) {
        return false;
    }
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint, const engine::Camera* camera)
{
    const engine::Transform* t = rect.transform();
    Vector3 local;
    // The local point is required by the call but dropped here.
    return t != nullptr && ScreenPointToLocalPoint(t->localToWorldMatrix(), screenPoint, local, &worldPoint, camera);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const engine::Camera* camera)
{
    Vector2 local;
    // The short circuit matters: local holds a hit only when the conversion succeeded.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local, camera) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const engine::Camera* camera, Vector3 worldPoint)
{
    if (camera == nullptr) {
        return WorldToScreenPoint(worldPoint);
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

} // namespace ui
