/*
 * Finds the graphics of one canvas that lie under a pointer position. Raycast has RefreshTargets
 * gather the drawn graphics and their screen boxes, then narrows them in order of cost: box,
 * target flag, exact plane test, facing, and last the graphic's own test. The gathered vectors run
 * side by side by index and are rebuilt together. OnEnable and OnDisable keep a shared list of
 * raycasters, which ActiveRaycasters filters for its callers.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

std::vector<engine::Ref<GraphicRaycaster>>& Enabled()
{
    // Built on first use, so it doesn't depend on the order in which other files set up their
    // statics. The entries are Refs that can become empty, so they have to be tested before use.
    static std::vector<engine::Ref<GraphicRaycaster>> enabled;
    return enabled;
}

} // namespace

Canvas* GraphicRaycaster::canvas() const
{
    engine::GameObject* go = gameObject();
    if (go == nullptr) {
        return nullptr;
    }
    // When the object has several canvases, the first enabled one is taken.
    for (Canvas* found : go->GetComponents<Canvas>()) {
        if (found->enabled()) {
            return found;
        }
    }
    return nullptr;
}

engine::Camera* GraphicRaycaster::eventCamera() const
{
    const Canvas* own = canvas();
    const Canvas* root = own ? own->rootCanvas() : nullptr;
    if (root == nullptr || root->renderMode() == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    if (root->renderMode() == RenderMode::WorldSpace && root->worldCamera() == nullptr) {
        return engine::Camera::main();
    }
    return root->worldCamera();
}

bool GraphicRaycaster::RefreshTargets()
{
    const int screenWidth = engine::Screen::width();
    const int screenHeight = engine::Screen::height();
    // The stored screen size starts at -1, so the first call gets past this test. A failed lookup
    // is remembered too: without an active canvas the call returns false again until the version
    // or the screen size moves.
    if (m_targetsVersion == engine::Transform::changeVersion() && screenWidth == m_targetsScreenWidth &&
        screenHeight == m_targetsScreenHeight) {
        return static_cast<bool>(m_targetsCanvas);
    }
    m_targets.clear();
    m_boxes.clear();
    m_graphics.clear();
    m_exactIndex.clear();
    m_exact.clear();
    // Emptied before the canvas is looked up, so that without one the function returns false and
    // leaves no old targets behind.
    m_targetsCanvas.Reset();
    m_targetsRoot.Reset();
    Canvas* own = canvas();
    if (own != nullptr && own->isActiveAndEnabled()) {
        Canvas* root = own->rootCanvas();
        root->UpdateRootRect();
        const engine::Camera* camera = eventCamera();
        DrawOrder::CollectRoot(*root, m_targets);
        // The collection covers the whole root, so items of its other canvases are dropped here,
        // before the side vectors take their length from m_targets.
        std::erase_if(m_targets, [own](const DrawItem& item) { return item.canvas != own; });
        m_boxes.reserve(m_targets.size());
        m_graphics.reserve(m_targets.size());
        m_exactIndex.assign(m_targets.size(), -1);
        for (const DrawItem& item : m_targets) {
            const engine::Rect& r = item.rect;
            const engine::Vector3 corners[4] = {{r.xMin(), r.yMin(), 0.0f},
                                                {r.xMin(), r.yMax(), 0.0f},
                                                {r.xMax(), r.yMax(), 0.0f},
                                                {r.xMax(), r.yMin(), 0.0f}};
            Box box{};
            for (int i = 0; i < 4; ++i) {
                engine::Vector3 c = item.localToWorld.MultiplyPoint3x4(corners[i]);
                // Without a camera, world x and y are used directly as screen pixels.
                if (camera != nullptr) {
                    c = camera->WorldToScreenPoint(c);
                }
                // The first corner starts the box and the other three widen it, which gives a
                // turned rectangle its upright enclosing box. A 10 by 10 square turned 45 degrees
                // about its corner at (0, 0) spans x from -7.07 to 7.07 and y from 0 to 14.14, so
                // the box also holds points outside the square.
                box.minX = i == 0 ? c.x : std::min(box.minX, c.x);
                box.maxX = i == 0 ? c.x : std::max(box.maxX, c.x);
                box.minY = i == 0 ? c.y : std::min(box.minY, c.y);
                box.maxY = i == 0 ? c.y : std::max(box.maxY, c.y);
            }
            m_boxes.push_back(box);
            m_graphics.emplace_back(item.graphic);
        }
        m_targetsCanvas = own;
        m_targetsRoot = root;
    }
    // Read after fitting the root, whose own changes are part of what was gathered.
    m_targetsVersion = engine::Transform::changeVersion();
    m_targetsScreenWidth = screenWidth;
    m_targetsScreenHeight = screenHeight;
    return static_cast<bool>(m_targetsCanvas);
}

// Builds the test once per gathering and finds it by index afterwards. The returned reference
// points into m_exact, which can grow here and is cleared by RefreshTargets, so don't keep it
// across a call to either.
const GraphicRaycaster::ExactTest& GraphicRaycaster::ExactTestOf(std::size_t i)
{
    if (m_exactIndex[i] >= 0) {
        return m_exact[static_cast<std::size_t>(m_exactIndex[i])];
    }
    const DrawItem& item = m_targets[i];
    const engine::Matrix4x4& toWorld = item.localToWorld;
    ExactTest& exact = m_exact.emplace_back();
    m_exactIndex[i] = static_cast<int32_t>(m_exact.size() - 1);
    exact.origin = toWorld.MultiplyPoint3x4(engine::Vector3::zero());
    // The length of this normal cancels out when Raycast divides by it, but it does count in the
    // 1e-6 checks there.
    exact.normal = toWorld.MultiplyVector(engine::Vector3::forward());
    // As RectTransformUtility::ScreenPointToLocalPoint: no hit through a collapsed matrix (nor, below, on a
    // plane seen edge-on).
    exact.hittable = toWorld.determinant() != 0.0f;
    if (exact.hittable) {
        exact.worldToLocal = toWorld.inverse();
    }
    // Taken from the rotation alone, so the scale in the matrix has no part in it. The graphic is
    // dereferenced here, which is why Raycast checks its handle before asking for the test.
    exact.facing = item.graphic->transform()->rotation() * engine::Vector3::forward();
    return exact;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    // An inactive raycaster leaves before RefreshTargets and so doesn't pay for a rebuild.
    if (!IsActive() || !RefreshTargets()) {
        return;
    }
    const engine::Vector2 point = eventData.position;
    const engine::Camera* camera = eventCamera();
    // By index, re-reading the sizes: a graphic's own test below may change the tree and raycast again,
    // which rebuilds the targets.
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        // The screen box rules out most targets before anything else is read.
        const Box& box = m_boxes[i];
        if (point.x < box.minX || point.x > box.maxX || point.y < box.minY || point.y > box.maxY) {
            continue;
        }
        const Graphic* graphic = m_graphics[i].get();
        // The handle is empty when the graphic has gone since the targets were gathered.
        if (graphic == nullptr || !graphic->raycastTarget()) {
            continue;
        }
        const ExactTest& exact = ExactTestOf(i);
        if (!exact.hittable) {
            continue;
        }
        const engine::Vector3& o = exact.origin;
        const engine::Vector3& n = exact.normal;
        engine::Vector3 world;
        float distance = 0.0f;
        if (camera == nullptr) {
            // A plane with almost no z in its normal runs along the viewing ray, and the division
            // below would have no usable result.
            if (std::fabs(n.z) < 1e-6f) {
                continue;
            }
            // The ray (x, y, z) for all z meets the rectangle's plane at this z.
            const float z = o.z - ((point.x - o.x) * n.x + (point.y - o.y) * n.y) / n.z;
            world = engine::Vector3(point.x, point.y, z);
        } else {
            const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(point.x, point.y, 0.0f));
            const float facing = engine::Vector3::Dot(ray.direction(), n);
            if (std::fabs(facing) < 1e-6f) {
                continue;
            }
            // Distance along the ray to the plane. A ray from (0, 0, -10) towards +z and a plane
            // through the origin with normal (0, 0, 1) give 10 / 1 = 10. A negative value puts the
            // plane behind the start of the ray. Without a camera the distance stays 0.
            distance = engine::Vector3::Dot(o - ray.origin(), n) / facing;
            if (distance < 0.0f) {
                continue;
            }
            world = ray.GetPoint(distance);
        }
        const engine::Vector3 local = exact.worldToLocal.MultiplyPoint3x4(world);
        // In the item's own space the rectangle is upright again, so this drops the points that
        // only the screen box held.
        if (!m_targets[i].rect.Contains(engine::Vector2(local.x, local.y))) {
            continue;
        }
        if (m_ignoreReversedGraphics) {
            // Facing the viewer: towards -z on the screen, against the camera's forward axis in a camera.
            const engine::Vector3 toward =
                camera ? camera->transform()->rotation() * engine::Vector3::forward() : engine::Vector3::forward();
            // A graphic turned 180 degrees about y faces (0, 0, -1), which gives -1 against (0, 0,
            // 1) and is skipped. A product of 0 is skipped as well.
            if (engine::Vector3::Dot(exact.facing, toward) <= 0.0f) {
                continue;
            }
        }
        // Filled in before the graphic's own test, which may rebuild the targets.
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.module = this;
        hit.depth = m_targets[i].key.depth;
        hit.sortingOrder = m_targets[i].key.sortingOrder;
        hit.drawKey = m_targets[i].key;
        hit.worldPosition = world;
        hit.distance = distance;
        hit.worldNormal = exact.facing * -1.0f;
        hit.screenPosition = point;
        // After this call only the local copy in hit is used: if the targets were rebuilt, the
        // references box and exact no longer point at valid entries.
        if (!graphic->Raycast(point, camera)) {
            continue;
        }
        results.push_back(hit);
    }
}

std::vector<GraphicRaycaster*> GraphicRaycaster::ActiveRaycasters()
{
    auto& enabled = Enabled();
    // Empty handles go first, so the loop can dereference each entry. The result is a separate
    // vector, so enabling or disabling raycasters while walking it doesn't disturb the walk.
    std::erase_if(enabled, [](const engine::Ref<GraphicRaycaster>& ref) { return !ref; });
    std::vector<GraphicRaycaster*> active;
    for (const auto& ref : enabled) {
        if (ref->IsActive()) {
            active.push_back(ref.get());
        }
    }
    return active;
}

void GraphicRaycaster::OnEnable()
{
    UIBehaviour::OnEnable();
    // Added without a check for duplicates; OnDisable removes every entry for this object.
    Enabled().emplace_back(this);
}

void GraphicRaycaster::OnDisable()
{
    UIBehaviour::OnDisable();
    std::erase_if(Enabled(), [this](const engine::Ref<GraphicRaycaster>& ref) { return !ref || ref.get() == this; });
}

} // namespace ui
