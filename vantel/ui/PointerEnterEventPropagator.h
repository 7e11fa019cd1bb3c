#pragma once

#include "platform/ui/IPointerEnterHandler.h"
#include "vantel/ui/EventPropagator.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays the pointer-enter event to what lies behind its object (see EventPropagatorBase).
class PointerEnterEventPropagator final : public EventPropagator<ui::IPointerEnterHandler>,
                                          public ui::IPointerEnterHandler
{
public:
    PointerEnterEventPropagator() : EventPropagator(&ui::IPointerEnterHandler::OnPointerEnter) {}

    void OnPointerEnter(ui::PointerEventData& eventData) override { Propagate(eventData); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
