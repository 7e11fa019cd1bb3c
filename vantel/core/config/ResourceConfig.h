#pragma once

#include "vantel/core/config/GlobalConfig.h"
#include "vantel/core/resources/IResourceProvider.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// The resource settings (built-in asset "ResourceConfig"). The provider's own settings, whether to ask the
// asset server for the content address and where, are stored in the asset beside the others.
class ResourceConfig : public GlobalConfig<ResourceConfig>
{
public:
    static constexpr GlobalConfigAssetAttribute kGlobalConfigAsset{AssetLoadMethod::Resources};

    ResourceConfig() = default;

    // Skip the content-update check at start-up.
    bool DisableHotUpdate() const noexcept { return m_DisableHotUpdate; }
    // The provider these settings describe: an AddressablesResourceProvider made on the first call, and the
    // same one afterwards.
    const std::shared_ptr<IResourceProvider>& ResourceProvider();

    // Stored only; no operation reads them.
    int64_t CacheSize = std::numeric_limits<int64_t>::max();
    bool UseCache = true;

    static void RegisterType(engine::TypeRegistry& registry);

private:
    bool m_DisableHotUpdate = true;
    bool m_UseTransformFunc = false;
    std::string m_RedirectAssetServerUrl;
    std::shared_ptr<IResourceProvider> m_ResourceProvider;
};

} // namespace QX::Vantel::Config
