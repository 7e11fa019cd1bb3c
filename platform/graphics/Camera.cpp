/*
 * Keeps the list of live cameras and converts points between world, viewport and screen space. The
 * activation hooks and the destructor all go through SetListed, which alone changes the list that
 * main and allCameras read. World points pass through the view matrix and the half extents at
 * their distance to become viewport points, then through pixelRect to become screen points; the
 * inverse conversions and the rays retrace those steps. Matrices and sizes are computed afresh on
 * each call, so a moved transform or resized target takes effect at once.
 */
#include "platform/graphics/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cameras that are enabled on active objects, in the order they became so. A camera leaves the list when
// it stops being live and in its destructor, so the list never holds a freed camera.
std::vector<Camera*>& Listed()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

// Transforms look along +z and camera space along -z. The flip is its own inverse, so both view
// matrices can use it.
constexpr Matrix4x4 kFlipZ = Matrix4x4::Scale({1.0f, 1.0f, -1.0f});

} // namespace

Camera::~Camera()
{
    SetListed(false);
}

void Camera::SetListed(bool listed)
{
    // The hooks and the destructor may report the same state in turn; without this check a camera
    // could be listed twice.
    if (listed == m_listed) {
        return;
    }
    m_listed = listed;
    auto& cameras = Listed();
    if (listed) {
        cameras.push_back(this);
    } else {
        std::erase(cameras, this);
    }
}

void Camera::OnActivationChanged()
{
    SetListed(isActiveAndEnabled() && !isDestroying());
}

void Camera::OnDisableForDestroy()
{
    SetListed(false);
}

Camera* Camera::main()
{
    // Disabling and re-enabling a camera moves it to the end of the list, so another tagged camera
    // can take over as main.
    for (Camera* camera : Listed()) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras()
{
    // The caller gets a copy, so enabling or disabling cameras while walking it is harmless.
    return Listed();
}

int Camera::allCamerasCount()
{
    return static_cast<int>(Listed().size());
}

float Camera::fieldOfView() const noexcept
{
    if (m_usePhysicalProperties && m_focalLength > 0.0f) {
        // Half the sensor height over the focal length is the tangent of the half angle: 24 mm at
        // 50 mm gives about 27 degrees.
        return 2.0f * std::atan(m_sensorSize.y / (2.0f * m_focalLength)) * Mathf::Rad2Deg;
    }
    return m_fieldOfView;
}

void Camera::SetFieldOfView(float degrees) noexcept
{
    // Stored in physical mode too, so the angle remains when physical properties are switched off.
    m_fieldOfView = degrees;
    if (m_usePhysicalProperties) {
        // The focal length that gives this field of view on the current sensor.
        m_focalLength = m_sensorSize.y / (2.0f * std::tan(degrees * Mathf::Deg2Rad * 0.5f));
    }
}

Vector2 Camera::TargetSize() const
{
    if (const RenderTexture* target = m_targetTexture.get()) {
        return {static_cast<float>(target->width()), static_cast<float>(target->height())};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const
{
    const Vector2 size = TargetSize();
    const float x0 = Mathf::Clamp01(m_rect.xMin());
    const float y0 = Mathf::Clamp01(m_rect.yMin());
    const float x1 = Mathf::Clamp01(m_rect.xMax());
    const float y1 = Mathf::Clamp01(m_rect.yMax());
    // The max keeps an inverted rect from getting a negative size: edges 0.8 and 0.5 give zero
    // width at 0.8.
    return Rect::MinMaxRect(x0 * size.x, y0 * size.y, std::max(x0, x1) * size.x, std::max(y0, y1) * size.y);
}

void Camera::SetPixelRect(Rect pixels)
{
    const Vector2 size = TargetSize();
    // An empty target would divide by zero; the old rect stays.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    // Kept as fractions, so the viewport scales with the target: x = 50 on a target 200 wide is
    // stored as 0.25.
    m_rect = Rect(pixels.x() / size.x, pixels.y() / size.y, pixels.width() / size.x, pixels.height() / size.y);
}

int Camera::pixelWidth() const
{
    return Mathf::RoundToInt(pixelRect().width());
}

int Camera::pixelHeight() const
{
    return Mathf::RoundToInt(pixelRect().height());
}

float Camera::aspect() const
{
    if (m_aspect > 0.0f) {
        return m_aspect;
    }
    const Rect pixels = pixelRect();
    return pixels.height() > 0.0f ? pixels.width() / pixels.height() : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const
{
    const Transform* t = transform();
    // Unit scale keeps the object's own scale out of the view, so distances stay in world units.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) * kFlipZ;
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    const Transform* t = transform();
    // Inverting a product reverses its order, so the flip comes first here and last in
    // cameraToWorldMatrix.
    return kFlipZ * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const
{
    const float a = aspect();
    if (m_orthographic) {
        const float s = m_orthographicSize;
        return Matrix4x4::Ortho(-s * a, s * a, -s, s, m_nearClipPlane, m_farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView(), a, m_nearClipPlane, m_farClipPlane);
}

float Camera::HalfHeightAt(float distance) const
{
    // At 60 degrees and distance 10 this is about 5.77; an orthographic view has the same height
    // at every distance.
    return m_orthographic ? m_orthographicSize : distance * std::tan(fieldOfView() * Mathf::Deg2Rad * 0.5f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const
{
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    // Negative for a point behind the camera.
    const float distance = -view.z;
    const float halfHeight = HalfHeightAt(distance);
    const float halfWidth = halfHeight * aspect();
    return {(view.x / halfWidth + 1.0f) * 0.5f, (view.y / halfHeight + 1.0f) * 0.5f, distance};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const
{
    const Rect pixels = pixelRect();
    return {pixels.x() + position.x * pixels.width(), pixels.y() + position.y * pixels.height(), position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const
{
    const Rect pixels = pixelRect();
    // An empty viewport divides by 1 instead of 0, which keeps the result finite.
    const float w = pixels.width() != 0.0f ? pixels.width() : 1.0f;
    const float h = pixels.height() != 0.0f ? pixels.height() : 1.0f;
    return {(position.x - pixels.x()) / w, (position.y - pixels.y()) / h, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToView(Vector3 viewport) const
{
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * aspect();
    // Undoes WorldToViewportPoint: viewport 0, 0.5 and 1 map to -1, 0 and 1 times the half extent.
    return {(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, -viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const
{
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToView(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const
{
    const Vector3 onNear = ViewportToWorldPoint({position.x, position.y, m_nearClipPlane});
    const Transform* t = transform();
    if (m_orthographic) {
        return Ray(onNear, t->rotation() * Vector3::forward());
    }
    return Ray(onNear, onNear - t->position());
}

Ray Camera::ScreenPointToRay(Vector3 position) const
{
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::Render()
{
    RenderTexture* target = m_targetTexture.get();
    if (target == nullptr ||
        (m_clearFlags != CameraClearFlags::Skybox && m_clearFlags != CameraClearFlags::SolidColor)) {
        return;
    }
    const Rect pixels = pixelRect();
    // Edges are rounded rather than the size, so viewports sharing an edge neither overlap nor
    // leave a gap: halves of a 101 pixel target both round 50.5 alike. The clamped rect keeps the
    // pixels inside the target.
    const int x0 = Mathf::RoundToInt(pixels.xMin());
    const int y0 = Mathf::RoundToInt(pixels.yMin());
    const int x1 = Mathf::RoundToInt(pixels.xMax());
    const int y1 = Mathf::RoundToInt(pixels.yMax());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            target->WritePixel(x, y, m_backgroundColor);
        }
    }
}

} // namespace engine
