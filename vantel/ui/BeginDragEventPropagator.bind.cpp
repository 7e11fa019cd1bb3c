/*
 * Describes the begin-drag relay to the type registry, with a factory and one field,
 * _propagatorToAll, which the class inherits rather than declares.
 */
#include "vantel/ui/BeginDragEventPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void BeginDragEventPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<BeginDragEventPropagator>("QX.Vantel.UI.BeginDragEventPropagator", engine::TypeGroup::Framework)
        .Base<EventPropagatorBase>()
        .Factory()
        .Field("_propagatorToAll", &BeginDragEventPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
