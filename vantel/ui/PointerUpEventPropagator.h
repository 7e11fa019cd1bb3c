#pragma once

#include "platform/ui/IPointerUpHandler.h"
#include "vantel/ui/EventPropagator.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays the pointer-up event to what lies behind its object (see EventPropagatorBase).
class PointerUpEventPropagator final : public EventPropagator<ui::IPointerUpHandler>, public ui::IPointerUpHandler
{
public:
    PointerUpEventPropagator() : EventPropagator(&ui::IPointerUpHandler::OnPointerUp) {}

    void OnPointerUp(ui::PointerEventData& eventData) override { Propagate(eventData); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
