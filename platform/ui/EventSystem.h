#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class PointerEventData;

// The scene component that turns input into pointer events, once a frame in its Update, through its
// PointerInputModule. Only the current event system (the earliest enabled one still enabled) works.
class EventSystem : public UIBehaviour
{
public:
    EventSystem() : m_module(*this) {}

    // The event system that processes input; null when none is enabled.
    static EventSystem* current();

    // Pixels the pointer must move from the press before a drag begins.
    int32_t pixelDragThreshold() const noexcept { return m_pixelDragThreshold; }
    void SetPixelDragThreshold(int32_t pixels) noexcept { m_pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    // Every hit under eventData.position from every active raycaster, topmost first (index set).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (-1 the mouse; a finger id for touches) is over an object that raycasts hit.
    bool IsPointerOverGameObject(int32_t pointerId = -1) const { return m_module.IsPointerOverGameObject(pointerId); }
    // The selected object (a control the player pressed last, or one selected by code); null for none.
    engine::GameObject* currentSelectedGameObject() const noexcept { return m_selected.get(); }
    // Selects go: the selectables of the object left are told OnDeselect, then those of go OnSelect. A
    // selection made while one is under way is ignored.
    void SetSelectedGameObject(engine::GameObject* go);
    PointerInputModule& inputModule() noexcept { return m_module; }
    const PointerInputModule& inputModule() const noexcept { return m_module; }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PointerInputModule m_module;
    int32_t m_pixelDragThreshold = 10;
    engine::Ref<engine::GameObject> m_selected;
    bool m_selecting = false;
};

} // namespace ui
