/*
 * Registers ConfigManager under its full name as a framework type with IModule as its base and a
 * factory.
 */
#include "vantel/core/tables/ConfigManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IModule.h"

namespace QX::Vantel::Config {

void ConfigManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ConfigManager>("QX.Vantel.Config.ConfigManager", engine::TypeGroup::Framework)
        .Base<IModule>()
        .Factory();
}

} // namespace QX::Vantel::Config
