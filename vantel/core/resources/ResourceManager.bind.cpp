/*
 * Registers the resource manager with the type registry as an IModule that the registry can create
 * by factory.
 */
#include "vantel/core/resources/ResourceManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IModule.h"

namespace QX::Vantel {

void ResourceManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ResourceManager>("QX.Vantel.ResourceManager", engine::TypeGroup::Framework).Base<IModule>().Factory();
}

} // namespace QX::Vantel
