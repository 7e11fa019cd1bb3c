#pragma once

#include "platform/ui/IPointerDownHandler.h"
#include "vantel/ui/EventPropagator.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays the pointer-down event to what lies behind its object (see EventPropagatorBase).
class PointerDownEventPropagator final : public EventPropagator<ui::IPointerDownHandler>, public ui::IPointerDownHandler
{
public:
    PointerDownEventPropagator() : EventPropagator(&ui::IPointerDownHandler::OnPointerDown) {}

    void OnPointerDown(ui::PointerEventData& eventData) override { Propagate(eventData); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
