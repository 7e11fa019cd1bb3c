/*
 * Registers the frame dispatcher in the type registry as a module with a factory, under its full
 * name.
 */
#include "vantel/core/BehaviourManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IModule.h"

namespace QX::Vantel {

void BehaviourManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<BehaviourManager>("QX.Vantel.BehaviourManager", engine::TypeGroup::Framework)
        .Base<IModule>()
        .Factory();
}

} // namespace QX::Vantel
