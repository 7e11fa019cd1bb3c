/*
 * Works out how far away, where or at what orthographic size a camera frames a box, copies
 * settings from one camera to another, and renders a camera into a texture. The framing functions
 * share FramingSize, and their object overloads first get the box from BoundsUtils. A screenshot
 * draws into a temporary render target, turns that into a texture and then gives the target back.
 */
#include "vantel/utils/CameraUtils.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Mathf.h"
#include "platform/graphics/GL.h"
#include "vantel/utils/BoundsUtils.h"
#include "vantel/utils/TextureUtils.h"

#include <cmath>
#include <string>

namespace QX::Vantel::Utils {

namespace {

// Stops a null camera with an exception that carries the parameter's name, before anything is read
// from it.
const engine::Camera& Require(const engine::Camera* camera, const char* name)
{
    if (camera == nullptr) {
        throw base::ArgumentNullException(name);
    }
    return *camera;
}

// Half the box's diagonal, enlarged by margin as a fraction of it. The diagonal is the same from
// every side, so the result suits any viewing direction. A size of (2, 4, 4) has diagonal 6, and
// margin 0.5 makes it (6 + 3) * 0.5 = 4.5.
float FramingSize(engine::Bounds bounds, float margin)
{
    const float d = bounds.size().magnitude();
    return (d + d * margin) * 0.5f;
}

constexpr char kScreenshotName[] = "[CameraUtils] - GetScreenshot : ";

} // namespace

float CameraUtils::GetDistanceOfCameraFromObject(const engine::Camera* camera, engine::Bounds bounds,
                                                 engine::Vector3 direction, float margin)
{
    (void)direction;
    const float fieldOfView = Require(camera, "camera").fieldOfView();
    // At distance d a view reaches d * tan(angle / 2) to either side of its axis, so this division
    // gives the distance at which that reach equals the framing size. A framing size of 4.5 at 90
    // degrees gives 4.5 / tan(45 degrees) = 4.5. The direction has no influence.
    return FramingSize(bounds, margin) / std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
}

float CameraUtils::GetDistanceOfCameraFromObject(const engine::Camera* camera, const engine::GameObject* go,
                                                 engine::Vector3 direction, float margin)
{
    // Disabled renderers and those on inactive objects do not count. A null object gives the empty
    // box, and so a distance of 0 whatever the margin.
    return GetDistanceOfCameraFromObject(camera, BoundsUtils::GetBounds(go, false), direction, margin);
}

engine::Vector3 CameraUtils::GetCameraPositionFromObject(const engine::Camera* camera, engine::Bounds bounds,
                                                         engine::Vector3 direction, float margin)
{
    const float distance = GetDistanceOfCameraFromObject(camera, bounds, direction, margin);
    // Steps back from the centre against direction, so a camera placed there and looking along
    // direction faces the box. The length of direction does not matter: (0, 0, 2) gives the same
    // place as (0, 0, 1).
    return bounds.center() - distance * direction.normalized();
}

engine::Vector3 CameraUtils::GetCameraPositionFromObject(const engine::Camera* camera, const engine::GameObject* go,
                                                         engine::Vector3 direction, float margin)
{
    return GetCameraPositionFromObject(camera, BoundsUtils::GetBounds(go, false), direction, margin);
}

float CameraUtils::GetOrthographicSizeForObject(engine::Bounds bounds, float margin)
{
    return FramingSize(bounds, margin);
}

float CameraUtils::GetOrthographicSizeForObject(const engine::GameObject* go, float margin)
{
    return FramingSize(BoundsUtils::GetBounds(go, false), margin);
}

void CameraUtils::CopyCoreCameraValues(const engine::Camera* donor, engine::Camera* receiver)
{
    const engine::Camera& from = Require(donor, "donor");
    // Both cameras are checked before the first setter runs, so a null one never leaves receiver
    // half changed. The target texture and aspect are not among the values copied.
    if (receiver == nullptr) {
        throw base::ArgumentNullException("receiver");
    }
    engine::Camera& to = *receiver;
    to.SetClearFlags(from.clearFlags());
    to.SetBackgroundColor(from.backgroundColor());
    to.SetCullingMask(from.cullingMask());
    to.SetOrthographic(from.orthographic());
    to.SetOrthographicSize(from.orthographicSize());
    to.SetFieldOfView(from.fieldOfView());
    to.SetUsePhysicalProperties(from.usePhysicalProperties());
    to.SetFocalLength(from.focalLength());
    to.SetSensorSize(from.sensorSize());
    to.SetLensShift(from.lensShift());
    to.SetGateFit(from.gateFit());
    to.SetNearClipPlane(from.nearClipPlane());
    to.SetFarClipPlane(from.farClipPlane());
    to.SetRect(from.rect());
    to.SetDepth(from.depth());
    to.SetRenderingPath(from.renderingPath());
    to.SetUseOcclusionCulling(from.useOcclusionCulling());
    to.SetAllowHDR(from.allowHDR());
    to.SetAllowMSAA(from.allowMSAA());
    to.SetAllowDynamicResolution(from.allowDynamicResolution());
    to.SetTargetDisplay(from.targetDisplay());
}

engine::Texture2D* CameraUtils::GetScreenshot(engine::Camera* camera, int width, int height,
                                              engine::RenderTextureFormat format)
{
    // Checked before the temporary target is taken, so a null camera leaves nothing to release.
    Require(camera, "camera");
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(width, height, 16, format);
    target->SetName(std::string(kScreenshotName) + base::DateTime::Now().ToString("HH: mm: ss"));
    engine::Texture2D* texture = nullptr;
    try {
        RenderCameraToRenderTexture(camera, target);
        texture = TextureUtils::ToTexture2D(target, true);
    } catch (...) {
        // The temporary target must go back on failure too; on success it is released below, once
        // the texture has been made from it.
        engine::RenderTexture::ReleaseTemporary(target);
        throw;
    }
    texture->SetName(std::string(kScreenshotName) + base::DateTime::Now().ToString("HH:mm:ss"));
    engine::RenderTexture::ReleaseTemporary(target);
    return texture;
}

// Neither pointer is checked here, so both must be valid; GetScreenshot tests the camera before it
// calls.
void CameraUtils::RenderCameraToRenderTexture(engine::Camera* camera, engine::RenderTexture* texture)
{
    camera->SetTargetTexture(texture);
    // The casts come before the division, since whole numbers would turn 1920 by 1080 into 1
    // instead of about 1.78.
    camera->SetAspect(static_cast<float>(texture->width()) / static_cast<float>(texture->height()));
    // The clear acts on the active target, so the texture has to be made active first; the one
    // active before is remembered and put back after rendering.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(camera->targetTexture());
    engine::GL::Clear(true, true, engine::Color::white());
    camera->Render();
    engine::RenderTexture::SetActive(previous);
    // The camera ends with no target texture, whatever it had before the call, and the aspect
    // forced above is dropped.
    camera->SetTargetTexture(nullptr);
    camera->ResetAspect();
}

} // namespace QX::Vantel::Utils
