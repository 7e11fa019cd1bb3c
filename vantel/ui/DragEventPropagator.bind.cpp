/*
 * Registers the drag relay. The named base skips the EventPropagator template in between, so the
 * flag inherited from that template is listed here.
 */
#include "vantel/ui/DragEventPropagator.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void DragEventPropagator::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DragEventPropagator>("QX.Vantel.UI.DragEventPropagator", engine::TypeGroup::Framework)
        .Base<EventPropagatorBase>()
        .Factory()
        .Field("_propagatorToAll", &DragEventPropagator::_propagatorToAll);
}

} // namespace QX::Vantel::UI
