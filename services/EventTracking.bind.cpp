/*
 * Registers the component with the engine under its dotted name, as a game type based on
 * MonoBehaviour with a factory.
 */
#include "services/EventTracking.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void EventTracking::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<EventTracking>("Harbinet.EventTracking", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace Harbinet
