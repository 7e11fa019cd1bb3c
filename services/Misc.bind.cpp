/*
 * Registers the module's component, with its base type and a factory, under a fixed name.
 */
#include "services/Misc.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void Misc::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Misc>("Harbinet.Misc", engine::TypeGroup::Game).Base<engine::MonoBehaviour>().Factory();
}

} // namespace Harbinet
