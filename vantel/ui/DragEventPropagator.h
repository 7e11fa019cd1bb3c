#pragma once

#include "platform/ui/IDragHandler.h"
#include "vantel/ui/EventPropagator.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays the drag event to what lies behind its object (see EventPropagatorBase).
class DragEventPropagator final : public EventPropagator<ui::IDragHandler>, public ui::IDragHandler
{
public:
    DragEventPropagator() : EventPropagator(&ui::IDragHandler::OnDrag) {}

    void OnDrag(ui::PointerEventData& eventData) override { Propagate(eventData); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
