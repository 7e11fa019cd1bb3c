#pragma once

#include "platform/ui/IBeginDragHandler.h"
#include "vantel/ui/EventPropagator.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays the begin-drag event to what lies behind its object (see EventPropagatorBase).
class BeginDragEventPropagator final : public EventPropagator<ui::IBeginDragHandler>, public ui::IBeginDragHandler
{
public:
    BeginDragEventPropagator() : EventPropagator(&ui::IBeginDragHandler::OnBeginDrag) {}

    void OnBeginDrag(ui::PointerEventData& eventData) override { Propagate(eventData); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
