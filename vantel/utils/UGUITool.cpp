/*
 * Polls the current event system for what lies under the mouse. Both tests raycast a freshly built
 * pointer event and read the hit list, so nothing is kept between calls.
 */
#include "vantel/utils/UGUITool.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <algorithm>
#include <vector>

namespace {

// The hits under the mouse position, topmost first.
std::vector<ui::RaycastResult> HitsUnderMouse(ui::EventSystem& eventSystem)
{
    const engine::Vector3 mouse = ui::Input::mousePosition();
    ui::PointerEventData data;
    data.position = engine::Vector2(mouse.x, mouse.y);
    data.pressPosition = data.position;
    std::vector<ui::RaycastResult> hits;
    eventSystem.RaycastAll(data, hits);
    return hits;
}

} // namespace

bool UGUITool::IsHitUI()
{
    ui::EventSystem* eventSystem = ui::EventSystem::current();
    if (eventSystem == nullptr) {
        return false;
    }
    // The event system's own pointer state is asked only when the raycast finds nothing; either
    // one is enough for true.
    return !HitsUnderMouse(*eventSystem).empty() || eventSystem->IsPointerOverGameObject();
}

bool UGUITool::IsClickSceneObject(const engine::GameObject* go)
{
    ui::EventSystem* eventSystem = ui::EventSystem::current();
    if (eventSystem == nullptr || go == nullptr) {
        return false;
    }
    const std::vector<ui::RaycastResult> hits = HitsUnderMouse(*eventSystem);
    // The whole list is searched, so go counts even when another object covers it. Identity is
    // compared, so a hit on a child of go is no match.
    return std::any_of(hits.begin(), hits.end(),
                       [go](const ui::RaycastResult& hit) { return hit.gameObject.get() == go; });
}
