#pragma once

#include "platform/ui/IDropHandler.h"
#include "vantel/ui/EventPropagator.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays the drop event to what lies behind its object (see EventPropagatorBase).
class DropHandlerEventPropagator final : public EventPropagator<ui::IDropHandler>, public ui::IDropHandler
{
public:
    DropHandlerEventPropagator() : EventPropagator(&ui::IDropHandler::OnDrop) {}

    void OnDrop(ui::PointerEventData& eventData) override { Propagate(eventData); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
