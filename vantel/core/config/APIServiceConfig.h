#pragma once

#include "vantel/core/config/GlobalConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// The web-service settings (built-in asset "APIServiceConfig"): the services the web-service module
// starts, by full type name in start order, and the addresses of the world-time and country services
// (scheme, host and optional port; each service appends its own fixed path).
class APIServiceConfig : public GlobalConfig<APIServiceConfig>
{
public:
    static constexpr GlobalConfigAssetAttribute kGlobalConfigAsset{AssetLoadMethod::Resources};

    static constexpr const char* kDefaultWorldTimeAddress = "https://time.vantelkit.net";
    static constexpr const char* kDefaultISOCodeAddress = "https://geo.vantelkit.net";

    APIServiceConfig() = default;

    const std::vector<std::string>& AutoStartServices() const noexcept { return m_AutoStartServices; }
    void SetAutoStartServices(std::vector<std::string> services) { m_AutoStartServices = std::move(services); }

    // The addresses of the asset, or the defaults when there is no asset.
    static std::string WorldTimeAddress();
    static std::string ISOCodeAddress();
    // address with path appended, without a doubled '/'.
    static std::string ServiceUrl(std::string_view address, std::string_view path);

    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::vector<std::string> m_AutoStartServices;
    std::string m_WorldTimeServiceAddress = kDefaultWorldTimeAddress;
    std::string m_ISOCodeServiceAddress = kDefaultISOCodeAddress;
};

} // namespace QX::Vantel::Config
