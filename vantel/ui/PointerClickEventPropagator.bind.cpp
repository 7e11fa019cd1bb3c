/*
 * Enters the click relay in the type registry with a factory and its inherited _propagatorToAll
 * field; the base named is EventPropagatorBase, not the template between.
 */
#include "vantel/ui/PointerClickEventPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void PointerClickEventPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PointerClickEventPropagator>("QX.Vantel.UI.PointerClickEventPropagator", engine::TypeGroup::Framework)
        .Base<EventPropagatorBase>()
        .Factory()
        .Field("_propagatorToAll", &PointerClickEventPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
