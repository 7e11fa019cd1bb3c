/*
 * Registers PathConfig with the type registry: its full name, a factory and its three path
 * strings.
 */
#include "vantel/core/config/PathConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void PathConfig::RegisterType(engine::TypeRegistry& registry)
{
    // The base given is engine::Object, skipping the GlobalConfig template in between.
    registry.Type<PathConfig>("QX.Vantel.Config.PathConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("GolobalConfigPath", &PathConfig::GolobalConfigPath)
        .Field("HotUpdateAssetPath", &PathConfig::HotUpdateAssetPath)
        .Field("HotUpdateDllFolderPath", &PathConfig::HotUpdateDllFolderPath);
}

} // namespace QX::Vantel::Config
