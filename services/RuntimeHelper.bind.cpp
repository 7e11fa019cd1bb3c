/*
 * Registers the dispatcher component with the engine's type registry, with its base and a factory.
 */
#include "services/RuntimeHelper.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void RuntimeHelper::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RuntimeHelper>("Harbinet.RuntimeHelper", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace Harbinet
