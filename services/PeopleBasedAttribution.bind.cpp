/*
 * Registers the attribution component with the engine's type registry under its qualified name,
 * with its base and a factory.
 */
#include "services/PeopleBasedAttribution.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void PeopleBasedAttribution::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PeopleBasedAttribution>("Harbinet.PeopleBasedAttribution", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace Harbinet
