/*
 * Keeps a shared list of the enabled event systems and lets the first active one process input.
 * OnEnable appends to the list and OnDisable removes from it, so its order is the order of
 * enabling, and Update asks current() before it runs the input module. RaycastAll merges the
 * raycasters' hits into one sorted list, while SetSelectedGameObject moves the selection and tells
 * the selectables on both objects.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace ui {

namespace {

std::vector<engine::Ref<EventSystem>>& Systems()
{
    static std::vector<engine::Ref<EventSystem>> systems;
    return systems;
}

} // namespace

EventSystem* EventSystem::current()
{
    auto& systems = Systems();
    // Drops references whose object is gone, since the loop below dereferences each one without a
    // check.
    std::erase_if(systems, [](const engine::Ref<EventSystem>& ref) { return !ref; });
    for (const auto& ref : systems) {
        if (ref->IsActive()) {
            return ref.get();
        }
    }
    return nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    results.clear();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::ActiveRaycasters()) {
        raycaster->Raycast(eventData, results);
    }
    // Sorts by descending drawKey, and equal keys keep the order they were gathered in: 3, 7, 3
    // becomes 7, 3, 3 with the earlier 3 still ahead.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return b.drawKey < a.drawKey; });
    for (std::size_t i = 0; i < results.size(); ++i) {
        results[i].index = static_cast<int32_t>(i);
    }
}

void EventSystem::OnEnable()
{
    UIBehaviour::OnEnable();
    Systems().emplace_back(this);
}

void EventSystem::OnDisable()
{
    UIBehaviour::OnDisable();
    std::erase_if(Systems(), [this](const engine::Ref<EventSystem>& ref) { return !ref || ref.get() == this; });
}

void EventSystem::Update()
{
    if (current() == this) {
        m_module.Process();
    }
}

void EventSystem::SetSelectedGameObject(engine::GameObject* go)
{
    if (m_selecting || m_selected.get() == go) {
        return;
    }
    // Clears the flag on every way out, even when a callback throws; a flag left set would block
    // all later selections.
    struct Selecting
    {
        bool& flag;
        ~Selecting() { flag = false; }
    } selecting{m_selecting};
    m_selecting = true;
    engine::GameObject* previous = m_selected.get();
    // Stored before the callbacks run, so a callback that asks for the selected object already
    // gets the new one.
    m_selected = go;
    auto tell = [](engine::GameObject* target, bool selected) {
        if (target == nullptr) {
            return;
        }
        // Collected as references first, because a callback may destroy a selectable that is still
        // waiting; that one then reads as null and is skipped.
        std::vector<engine::Ref<Selectable>> selectables;
        for (Selectable* selectable : target->GetComponents<Selectable>()) {
            selectables.emplace_back(selectable);
        }
        for (const auto& ref : selectables) {
            if (Selectable* selectable = ref.get()) {
                selected ? selectable->OnSelect() : selectable->OnDeselect();
            }
        }
    };
    tell(previous, false);
    tell(go, true);
}

} // namespace ui
