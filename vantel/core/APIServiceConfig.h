#pragma once

#include "vantel/core/GlobalConfig.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// The web-service settings (built-in asset "APIServiceConfig"). The services it starts are added with the
// web-service manager, whose service types they are.
class APIServiceConfig : public GlobalConfig<APIServiceConfig>
{
public:
    static constexpr GlobalConfigAssetAttribute kGlobalConfigAsset{AssetLoadMethod::Resources};

    APIServiceConfig() = default;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::Config
