/*
 * Gives the pointer-enter relay its registry entry, a factory and one field, _propagatorToAll,
 * which the class inherits; the template base is not mentioned there.
 */
#include "vantel/ui/PointerEnterEventPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void PointerEnterEventPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PointerEnterEventPropagator>("QX.Vantel.UI.PointerEnterEventPropagator", engine::TypeGroup::Framework)
        .Base<EventPropagatorBase>()
        .Factory()
        .Field("_propagatorToAll", &PointerEnterEventPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
