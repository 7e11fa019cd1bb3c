#pragma once

#include "vantel/core/config/GlobalConfig.h"

#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// Authoring paths (remote asset "PathConfig.config"); nothing reads them at run time.
class PathConfig : public GlobalConfig<PathConfig>
{
public:
    PathConfig() = default;

    std::string GolobalConfigPath = "Assets/QX.Vantel/Config/";
    std::string HotUpdateAssetPath = "Assets/HotUpdateResources";
    std::string HotUpdateDllFolderPath = "Assets/HotUpdateResources/Dll";

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::Config
