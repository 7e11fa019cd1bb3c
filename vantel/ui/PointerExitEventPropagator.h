#pragma once

#include "platform/ui/IPointerExitHandler.h"
#include "vantel/ui/EventPropagator.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays the pointer-exit event to what lies behind its object (see EventPropagatorBase).
class PointerExitEventPropagator final : public EventPropagator<ui::IPointerExitHandler>, public ui::IPointerExitHandler
{
public:
    PointerExitEventPropagator() : EventPropagator(&ui::IPointerExitHandler::OnPointerExit) {}

    void OnPointerExit(ui::PointerEventData& eventData) override { Propagate(eventData); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
