/*
 * Describes the pointer-down relay to the type registry: dotted name, factory, inherited
 * _propagatorToAll field, and EventPropagatorBase as base, leaving out the EventPropagator
 * template.
 */
#include "vantel/ui/PointerDownEventPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void PointerDownEventPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PointerDownEventPropagator>("QX.Vantel.UI.PointerDownEventPropagator", engine::TypeGroup::Framework)
        .Base<EventPropagatorBase>()
        .Factory()
        .Field("_propagatorToAll", &PointerDownEventPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
