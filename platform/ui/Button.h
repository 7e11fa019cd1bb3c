#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ListenerEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

using ButtonClickedEvent = ListenerEvent<>;

// A control that raises onClick when clicked with the left button or a finger while it is interactable.
class Button : public Selectable, public IPointerClickHandler
{
public:
    Button() = default;

    ButtonClickedEvent& onClick() noexcept { return m_onClick; }
    void SetOnClick(ButtonClickedEvent value) { m_onClick = std::move(value); }

    void OnPointerClick(PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

private:
    ButtonClickedEvent m_onClick;
};

} // namespace ui
