/*
 * Puts the pointer-up relay into the type registry, linked straight to EventPropagatorBase, with a
 * factory and the inherited _propagatorToAll as its one field.
 */
#include "vantel/ui/PointerUpEventPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void PointerUpEventPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PointerUpEventPropagator>("QX.Vantel.UI.PointerUpEventPropagator", engine::TypeGroup::Framework)
        .Base<EventPropagatorBase>()
        .Factory()
        .Field("_propagatorToAll", &PointerUpEventPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
