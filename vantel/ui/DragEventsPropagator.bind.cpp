/*
 * Registers the four-event drag relay directly under MonoBehaviour, because the class calls
 * EventPropagatorBase's static relay without deriving from it.
 */
#include "vantel/ui/DragEventsPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void DragEventsPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DragEventsPropagator>("QX.Vantel.UI.DragEventsPropagator", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("_propagatorToAll", &DragEventsPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
