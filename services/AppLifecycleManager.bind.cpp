/*
 * Enters AppLifecycleManager in the engine's type registry under its qualified name, with its base
 * and a factory.
 */
#include "services/AppLifecycleManager.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void AppLifecycleManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AppLifecycleManager>("Harbinet.AppLifecycleManager", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace Harbinet
