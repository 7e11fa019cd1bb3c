/*
 * Registers the drop relay. Its to-all flag comes from the EventPropagator template, which has no
 * entry of its own here, so the field is listed with this class.
 */
#include "vantel/ui/DropHandlerEventPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void DropHandlerEventPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DropHandlerEventPropagator>("QX.Vantel.UI.DropHandlerEventPropagator", engine::TypeGroup::Framework)
        .Base<EventPropagatorBase>()
        .Factory()
        .Field("_propagatorToAll", &DropHandlerEventPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
