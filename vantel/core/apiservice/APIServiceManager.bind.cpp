/*
 * Registers the module under its dotted name, with IModule as its base and a factory for creating
 * it through the registry.
 */
#include "vantel/core/apiservice/APIServiceManager.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::APIService {

void APIServiceManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<APIServiceManager>("QX.Vantel.APIService.APIServiceManager", engine::TypeGroup::Framework)
        .Base<IModule>()
        .Factory();
}

} // namespace QX::Vantel::APIService
