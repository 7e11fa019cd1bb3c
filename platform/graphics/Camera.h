#pragma once
// A point of view: where it looks from (its transform; it looks along the transform's forward), how it
// projects (orthographic or perspective) and which part of its target it covers (the viewport rect,
// normalised). The conversions between world, viewport (0 to 1 over the viewport) and screen (pixels
// from the bottom left of the target) points work without any drawing. Screen and viewport points carry
// in z the distance from the camera along its forward axis, in world units.
//
// The target is the targetTexture when set, else the screen (Screen::width x Screen::height).

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/graphics/Ray.h"
#include "platform/graphics/RenderTexture.h"

#include <cstdint>
#include <vector>

namespace engine {

class TypeRegistry;

enum class CameraClearFlags
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4
};

enum class RenderingPath
{
    UsePlayerSettings = -1,
    VertexLit = 0,
    Forward = 1,
    DeferredShading = 3
};

enum class CameraGateFitMode
{
    None = 0,
    Vertical = 1,
    Horizontal = 2,
    Fill = 3,
    Overscan = 4
};

class Camera final : public Behaviour
{
public:
    Camera() = default;
    ~Camera() override;

    // The first enabled camera, on an active object, tagged "MainCamera" (in the order cameras became
    // enabled); null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in the order they became enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    bool orthographic() const noexcept { return m_orthographic; }
    void SetOrthographic(bool value) noexcept { m_orthographic = value; }
    // Half the viewport's height in world units, for orthographic projection.
    float orthographicSize() const noexcept { return m_orthographicSize; }
    void SetOrthographicSize(float size) noexcept { m_orthographicSize = size; }
    // The vertical field of view in degrees, for perspective projection. With physical properties it
    // follows from the focal length and the sensor's height.
    float fieldOfView() const noexcept;
    void SetFieldOfView(float degrees) noexcept;
    float nearClipPlane() const noexcept { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) noexcept { m_nearClipPlane = distance; }
    float farClipPlane() const noexcept { return m_farClipPlane; }
    void SetFarClipPlane(float distance) noexcept { m_farClipPlane = distance; }
    // Width over height: the pixel rect's unless set; ResetAspect goes back to that.
    float aspect() const;
    void SetAspect(float aspect) noexcept { m_aspect = aspect; }
    void ResetAspect() noexcept { m_aspect = 0.0f; }

    bool usePhysicalProperties() const noexcept { return m_usePhysicalProperties; }
    void SetUsePhysicalProperties(bool value) noexcept { m_usePhysicalProperties = value; }
    // Millimetres.
    float focalLength() const noexcept { return m_focalLength; }
    void SetFocalLength(float millimetres) noexcept { m_focalLength = millimetres; }
    Vector2 sensorSize() const noexcept { return m_sensorSize; }
    void SetSensorSize(Vector2 millimetres) noexcept { m_sensorSize = millimetres; }
    Vector2 lensShift() const noexcept { return m_lensShift; }
    void SetLensShift(Vector2 shift) noexcept { m_lensShift = shift; }
    CameraGateFitMode gateFit() const noexcept { return m_gateFit; }
    void SetGateFit(CameraGateFitMode mode) noexcept { m_gateFit = mode; }

    // The viewport, normalised to the target (0 to 1 each way).
    Rect rect() const noexcept { return m_rect; }
    void SetRect(Rect rect) noexcept { m_rect = rect; }
    // The viewport in pixels of the target, the normalised rect clamped to [0, 1].
    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;

    // Cameras draw in ascending depth.
    float depth() const noexcept { return m_depth; }
    void SetDepth(float depth) noexcept { m_depth = depth; }
    // Bit n set: objects on layer n are drawn. Everything by default.
    int32_t cullingMask() const noexcept { return m_cullingMask; }
    void SetCullingMask(int32_t mask) noexcept { m_cullingMask = mask; }
    // Bit n set: objects on layer n receive pointer events through this camera. Everything by default.
    int32_t eventMask() const noexcept { return m_eventMask; }
    void SetEventMask(int32_t mask) noexcept { m_eventMask = mask; }
    CameraClearFlags clearFlags() const noexcept { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) noexcept { m_clearFlags = flags; }
    Color backgroundColor() const noexcept { return m_backgroundColor; }
    void SetBackgroundColor(Color color) noexcept { m_backgroundColor = color; }
    // Null: the screen.
    RenderTexture* targetTexture() const noexcept { return m_targetTexture.get(); }
    void SetTargetTexture(RenderTexture* texture) noexcept { m_targetTexture = texture; }
    int targetDisplay() const noexcept { return m_targetDisplay; }
    void SetTargetDisplay(int display) noexcept { m_targetDisplay = display; }
    RenderingPath renderingPath() const noexcept { return m_renderingPath; }
    void SetRenderingPath(RenderingPath path) noexcept { m_renderingPath = path; }
    bool useOcclusionCulling() const noexcept { return m_useOcclusionCulling; }
    void SetUseOcclusionCulling(bool value) noexcept { m_useOcclusionCulling = value; }
    bool allowHDR() const noexcept { return m_allowHDR; }
    void SetAllowHDR(bool value) noexcept { m_allowHDR = value; }
    bool allowMSAA() const noexcept { return m_allowMSAA; }
    void SetAllowMSAA(bool value) noexcept { m_allowMSAA = value; }
    bool allowDynamicResolution() const noexcept { return m_allowDynamicResolution; }
    void SetAllowDynamicResolution(bool value) noexcept { m_allowDynamicResolution = value; }

    // World to camera space (camera space looks down -z, as clip space expects), and back.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to clip space ([-1, 1] each way).
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    // z is the distance in front of the camera at which the point is placed.
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // A ray from the near plane through the point: from the camera's position outward in perspective,
    // along the camera's forward axis in orthographic projection. The point's z is ignored.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // Renders once into the target: a camera that clears to a colour (Skybox or SolidColor) fills its
    // viewport of the target texture with backgroundColor. Renderers are not drawn.
    void Render();

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDisableForDestroy() override;

private:
    // The view-space point (looking down -z) at a viewport point.
    Vector3 ViewportToView(Vector3 viewport) const;
    // Half the viewport's height at a distance in front of the camera.
    float HalfHeightAt(float distance) const;
    Vector2 TargetSize() const;
    void SetListed(bool listed);

    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    float m_aspect = 0.0f;
    bool m_usePhysicalProperties = false;
    float m_focalLength = 50.0f;
    Vector2 m_sensorSize{36.0f, 24.0f};
    Vector2 m_lensShift;
    CameraGateFitMode m_gateFit = CameraGateFitMode::Horizontal;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_depth = 0.0f;
    int32_t m_cullingMask = -1;
    int32_t m_eventMask = -1;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.192156866f, 0.3019608f, 0.4745098f, 0.0f};
    Ref<RenderTexture> m_targetTexture;
    int m_targetDisplay = 0;
    RenderingPath m_renderingPath = RenderingPath::UsePlayerSettings;
    bool m_useOcclusionCulling = true;
    bool m_allowHDR = true;
    bool m_allowMSAA = true;
    bool m_allowDynamicResolution = false;
    bool m_listed = false;
};

} // namespace engine
