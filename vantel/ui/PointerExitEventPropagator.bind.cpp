/*
 * Makes the pointer-exit relay known to the type registry by its dotted name, with a factory,
 * EventPropagatorBase as base and the inherited _propagatorToAll.
 */
#include "vantel/ui/PointerExitEventPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void PointerExitEventPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PointerExitEventPropagator>("QX.Vantel.UI.PointerExitEventPropagator", engine::TypeGroup::Framework)
        .Base<EventPropagatorBase>()
        .Factory()
        .Field("_propagatorToAll", &PointerExitEventPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
