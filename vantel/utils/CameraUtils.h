#pragma once
// Framing a box with a camera, copying camera settings, and screenshots. Field of view in degrees.

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"

namespace QX::Vantel::Utils {

class CameraUtils
{
public:
    CameraUtils() = delete;

    // With d the length of the box's size: (d + d * margin) * 0.5 / tan(fieldOfView / 2), the distance at
    // which the box fills the camera's vertical view. The direction does not enter. A null camera throws
    // ArgumentNullException.
    static float GetDistanceOfCameraFromObject(const engine::Camera* camera, engine::Bounds bounds,
                                               engine::Vector3 direction, float margin);
    // The same for BoundsUtils::GetBounds(go, false).
    static float GetDistanceOfCameraFromObject(const engine::Camera* camera, const engine::GameObject* go,
                                               engine::Vector3 direction, float margin);
    // The box's centre minus that distance along the normalised direction.
    static engine::Vector3 GetCameraPositionFromObject(const engine::Camera* camera, engine::Bounds bounds,
                                                       engine::Vector3 direction, float margin);
    static engine::Vector3 GetCameraPositionFromObject(const engine::Camera* camera, const engine::GameObject* go,
                                                       engine::Vector3 direction, float margin);
    // (d + d * margin) * 0.5, d the length of the box's size.
    static float GetOrthographicSizeForObject(engine::Bounds bounds, float margin = 0.0f);
    static float GetOrthographicSizeForObject(const engine::GameObject* go, float margin = 0.0f);

    // Copies the projection, clearing, viewport, depth and rendering settings of donor onto receiver, in a
    // fixed order (the field of view before the physical-camera values). Null cameras throw
    // ArgumentNullException.
    static void CopyCoreCameraValues(const engine::Camera* donor, engine::Camera* receiver);

    // A new readable ARGB32 texture (the caller owns it) of what the camera shows when rendered once into a
    // temporary width x height target of that format, cleared to white first; the camera's own target
    // and aspect are restored afterwards, and the temporary is released.
    static engine::Texture2D* GetScreenshot(engine::Camera* camera, int width, int height,
                                            engine::RenderTextureFormat format = engine::RenderTextureFormat::Default);

private:
    static void RenderCameraToRenderTexture(engine::Camera* camera, engine::RenderTexture* texture);
};

} // namespace QX::Vantel::Utils
