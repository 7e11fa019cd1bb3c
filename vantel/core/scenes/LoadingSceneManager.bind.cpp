/*
 * Enters the scene loader in the type registry with a factory, naming IModule as its base rather
 * than the ModuleBase template.
 */
#include "vantel/core/scenes/LoadingSceneManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IModule.h"

namespace QX::Vantel {

void LoadingSceneManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<LoadingSceneManager>("QX.Vantel.LoadingSceneManager", engine::TypeGroup::Framework)
        .Base<IModule>()
        .Factory();
}

} // namespace QX::Vantel
