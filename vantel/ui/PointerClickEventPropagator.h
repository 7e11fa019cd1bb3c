#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "vantel/ui/EventPropagator.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays the click event to what lies behind its object (see EventPropagatorBase).
class PointerClickEventPropagator final : public EventPropagator<ui::IPointerClickHandler>,
                                          public ui::IPointerClickHandler
{
public:
    PointerClickEventPropagator() : EventPropagator(&ui::IPointerClickHandler::OnPointerClick) {}

    void OnPointerClick(ui::PointerEventData& eventData) override { Propagate(eventData); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
