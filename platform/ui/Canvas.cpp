/*
 * Keeps one shared list of enabled canvases and fits the root ones to the screen. OnEnable adds a
 * canvas to the list, takes a serial and links the canvas to the object's RectTransform; OnDisable
 * removes the entry and passes the link on. Setters that affect size or placement end in
 * UpdateRootRect, which returns early for nested, inactive and world canvases. ForceUpdateCanvases
 * runs that fit over the list before it performs the pending canvas updates.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/graphics/SortingLayer.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ui {

using engine::Vector2;
using engine::Vector3;

namespace {

struct CanvasList
{
    // In order of enabling. An entry can become empty while it is here, so the users of the list
    // sweep out empty ones.
    std::vector<engine::Ref<Canvas>> enabled;
    // Starts at 1, so a canvas whose serial is 0 has not been enabled yet.
    uint64_t nextSerial = 1;
};

CanvasList& Canvases()
{
    // Built on first use, so the list is ready however early a canvas is enabled.
    static CanvasList list;
    return list;
}

// The nearest enabled canvas on an object strictly above t; null when there is none.
Canvas* EnabledCanvasAbove(const engine::Transform* t)
{
    // Starts at the parent, so two canvases on one object do not count as above each other and can
    // both be roots.
    for (const engine::Transform* up = t ? t->parent() : nullptr; up != nullptr; up = up->parent()) {
        for (Canvas* canvas : up->gameObject()->GetComponents<Canvas>()) {
            if (canvas->enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

} // namespace

void Canvas::SetRenderMode(RenderMode mode)
{
    m_renderMode = mode;
    engine::Transform::MarkChanged();
    UpdateRootRect();
}

void Canvas::SetSortingOrder(int32_t order) noexcept
{
    m_sortingOrder = order;
    engine::Transform::MarkChanged();
}

void Canvas::SetOverrideSorting(bool value) noexcept
{
    m_overrideSorting = value;
    engine::Transform::MarkChanged();
}

void Canvas::SetSortingLayerName(std::string name)
{
    m_sortingLayerName = std::move(name);
    engine::Transform::MarkChanged();
}

int32_t Canvas::sortingLayerID() const
{
    return engine::SortingLayer::NameToID(m_sortingLayerName);
}

void Canvas::SetSortingLayerID(int32_t id)
{
    // An id that matches no layer selects the default layer instead of keeping the old name.
    SetSortingLayerName(engine::SortingLayer::IsValid(id) ? engine::SortingLayer::IDToName(id) : "Default");
}

int32_t Canvas::sortingLayerValue() const
{
    return engine::SortingLayer::GetLayerValueFromName(m_sortingLayerName);
}

float Canvas::referencePixelsPerUnit() const
{
    const Canvas* root = rootCanvas();
    // Reads the root's field and not its getter: a root canvas is its own root, so the getter
    // would call itself without end.
    return root != nullptr ? root->m_referencePixelsPerUnit : m_referencePixelsPerUnit;
}

void Canvas::SetWorldCamera(engine::Camera* camera)
{
    m_worldCamera = camera;
    engine::Transform::MarkChanged();
    UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance)
{
    m_planeDistance = distance;
    UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor)
{
    // UpdateRootRect divides the screen size by the factor, so the old value stays when the new
    // one is not positive.
    if (factor <= 0.0f) {
        return;
    }
    m_scaleFactor = factor;
    UpdateRootRect();
}

bool Canvas::isRootCanvas() const
{
    return EnabledCanvasAbove(transform()) == nullptr;
}

Canvas* Canvas::rootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    // Climbs from one enabled canvas to the next until none lies above; the last one found is the
    // topmost.
    for (Canvas* above = EnabledCanvasAbove(transform()); above != nullptr;
         above = EnabledCanvasAbove(above->transform())) {
        root = above;
    }
    return root;
}

void Canvas::UpdateRootRect()
{
    if (!isActiveAndEnabled() || !isRootCanvas() || m_renderMode == RenderMode::WorldSpace) {
        return;
    }
    RectTransform* rt = RectTransform::GetOrAdd(*gameObject());
    if (rt == nullptr) {
        return;
    }
    engine::Transform* t = rt;
    const Vector2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    // Stays null for a camera canvas without a camera, which is then scaled and placed as an
    // overlay.
    const engine::Camera* camera = m_renderMode == RenderMode::ScreenSpaceCamera ? m_worldCamera.get() : nullptr;
    // World units per canvas unit: one pixel on the screen, or a pixel's share of the camera's view.
    float worldPerUnit = m_scaleFactor;
    if (camera != nullptr && screen.y > 0.0f) {
        // The height of the view at the canvas plane. With orthographic size 5, a screen 1000
        // pixels high and a factor of 2, the view is 10 high and a canvas unit is 10 / 1000 * 2 =
        // 0.02 world units; the canvas is then 500 units high and fills the view.
        const float viewHeight =
            camera->orthographic()
                ? 2.0f * camera->orthographicSize()
                : 2.0f * m_planeDistance * std::tan(camera->fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
        worldPerUnit = viewHeight / screen.y * m_scaleFactor;
    }
    // The scale set is local, so the parent's is divided out to reach the wanted world scale. An
    // axis the parent has flattened to 0 gets 0 instead of a division by zero.
    const Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::one();
    auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    t->SetLocalScale(Vector3(divide(worldPerUnit, parentScale.x), divide(worldPerUnit, parentScale.y),
                             divide(worldPerUnit, parentScale.z)));
    // With both anchors on the same point, sizeDelta is the whole size: a 1920 by 1080 screen at
    // factor 2 gives 960 by 540 units.
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    // A central pivot makes the positions set below the centre of the canvas.
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(screen / m_scaleFactor);
    if (camera != nullptr) {
        const engine::Transform* eye = camera->transform();
        t->SetRotation(eye->rotation());
        t->SetPosition(eye->position() + eye->rotation() * Vector3::forward() * m_planeDistance);
        return;
    }
    t->SetRotation(engine::Quaternion::identity());
    t->SetPosition(Vector3(screen.x * 0.5f, screen.y * 0.5f, 0.0f));
}

void Canvas::ForceUpdateCanvases()
{
    for (Canvas* canvas : ActiveCanvases()) {
        canvas->UpdateRootRect();
    }
    CanvasUpdateRegistry::Instance().PerformUpdate();
}

// The result is a copy, so the shared list can change while a caller walks it.
std::vector<Canvas*> Canvas::ActiveCanvases()
{
    auto& enabled = Canvases().enabled;
    std::erase_if(enabled, [](const engine::Ref<Canvas>& ref) { return !ref; });
    std::vector<Canvas*> active;
    active.reserve(enabled.size());
    for (const auto& ref : enabled) {
        if (ref->isActiveAndEnabled()) {
            active.push_back(ref.get());
        }
    }
    return active;
}

void Canvas::OnEnable()
{
    CanvasList& list = Canvases();
    m_enableSerial = list.nextSerial++;
    list.enabled.emplace_back(this);
    if (RectTransform* rt = RectTransform::GetOrAdd(*gameObject())) {
        // With several canvases on one object, the one enabled last holds the link.
        rt->m_canvas = this;
    }
    engine::Transform::MarkChanged();
    UpdateRootRect();
}

void Canvas::OnDisable()
{
    auto& enabled = Canvases().enabled;
    std::erase_if(enabled, [this](const engine::Ref<Canvas>& ref) { return !ref || ref.get() == this; });
    engine::Transform::MarkChanged();
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Only the canvas that holds the link gives it up; disabling another one on the object leaves
    // the link alone.
    if (rt != nullptr && rt->m_canvas.get() == this) {
        // Another enabled canvas on the object takes over.
        rt->m_canvas.Reset();
        for (Canvas* other : gameObject()->GetComponents<Canvas>()) {
            if (other != this && other->isActiveAndEnabled()) {
                rt->m_canvas = other;
                break;
            }
        }
    }
}

} // namespace ui
