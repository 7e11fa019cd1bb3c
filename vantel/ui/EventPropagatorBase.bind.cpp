/*
 * Registers the relays' common base without a factory: its constructor is protected, so it serves
 * only as a base.
 */
#include "vantel/ui/EventPropagatorBase.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void EventPropagatorBase::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<EventPropagatorBase>("QX.Vantel.UI.EventPropagatorBase", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>();
}

} // namespace QX::Vantel::UI
