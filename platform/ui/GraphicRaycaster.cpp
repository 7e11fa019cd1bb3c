#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace ui {

namespace {

std::vector<engine::Ref<GraphicRaycaster>>& Enabled()
{
    static std::vector<engine::Ref<GraphicRaycaster>> enabled;
    return enabled;
}

// Whether point lies in the screen box of the item's corners: a cheap test that rules out most items
// before the exact one.
bool MayContain(const DrawItem& item, engine::Vector2 point)
{
    const engine::Rect& r = item.rect;
    const engine::Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0.0f}, {r.xMin(), r.yMax(), 0.0f}, {r.xMax(), r.yMax(), 0.0f}, {r.xMax(), r.yMin(), 0.0f}};
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 c = item.localToWorld.MultiplyPoint3x4(corners[i]);
        minX = i == 0 ? c.x : std::min(minX, c.x);
        maxX = i == 0 ? c.x : std::max(maxX, c.x);
        minY = i == 0 ? c.y : std::min(minY, c.y);
        maxY = i == 0 ? c.y : std::max(maxY, c.y);
    }
    return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
}

} // namespace

Canvas* GraphicRaycaster::canvas() const
{
    engine::GameObject* go = gameObject();
    if (go == nullptr) {
        return nullptr;
    }
    for (Canvas* found : go->GetComponents<Canvas>()) {
        if (found->enabled()) {
            return found;
        }
    }
    return nullptr;
}

engine::Object* GraphicRaycaster::eventCamera() const
{
    const Canvas* own = canvas();
    const Canvas* root = own ? own->rootCanvas() : nullptr;
    return root && root->renderMode() == RenderMode::ScreenSpaceCamera ? root->worldCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Canvas* own = canvas();
    if (!IsActive() || own == nullptr || !own->isActiveAndEnabled()) {
        return;
    }
    Canvas* root = own->rootCanvas();
    root->UpdateRootRect();
    std::vector<DrawItem> items;
    DrawOrder::CollectRoot(*root, items);

    const engine::Vector2 point = eventData.position;
    const engine::Object* camera = eventCamera();
    for (const DrawItem& item : items) {
        const Graphic* graphic = item.graphic;
        if (item.canvas != own || !graphic->raycastTarget()) {
            continue;
        }
        if (!MayContain(item, point)) {
            continue;
        }
        engine::Vector3 local;
        engine::Vector3 world;
        if (!RectTransformUtility::ScreenPointToLocalPoint(item.localToWorld, point, local, &world) ||
            !item.rect.Contains(engine::Vector2(local.x, local.y))) {
            continue;
        }
        const engine::Vector3 facing = graphic->transform()->rotation() * engine::Vector3::forward();
        if (m_ignoreReversedGraphics && facing.z <= 0.0f) {
            continue;
        }
        if (!graphic->Raycast(point, camera)) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.module = this;
        hit.depth = item.key.depth;
        hit.sortingOrder = item.key.sortingOrder;
        hit.drawKey = item.key;
        hit.worldPosition = world;
        hit.worldNormal = facing * -1.0f;
        hit.screenPosition = point;
        results.push_back(hit);
    }
}

std::vector<GraphicRaycaster*> GraphicRaycaster::ActiveRaycasters()
{
    auto& enabled = Enabled();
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
    Enabled().emplace_back(this);
}

void GraphicRaycaster::OnDisable()
{
    UIBehaviour::OnDisable();
    std::erase_if(Enabled(), [this](const engine::Ref<GraphicRaycaster>& ref) { return !ref || ref.get() == this; });
}

} // namespace ui
