#pragma once

#include "vantel/core/config/GlobalConfig.h"
#include "vantel/core/config/Version.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// The engine settings (built-in asset "EngineConfig"): whether the host starts itself after the first
// scene loads, and the full type names of the modules it installs then, in order.
class EngineConfig : public GlobalConfig<EngineConfig>
{
public:
    static constexpr GlobalConfigAssetAttribute kGlobalConfigAsset{AssetLoadMethod::Resources};

    EngineConfig() = default;

    bool IsRuntimeAutoInitializationEnabled() const noexcept { return m_IsRuntimeAutoInitializationEnabled; }
    const std::vector<std::string>& RegisterModulesPreload() const noexcept { return mRegisterModulesPreload; }
    void SetRegisterModulesPreload(std::vector<std::string> modules) { mRegisterModulesPreload = std::move(modules); }
    const std::vector<std::string>& RegisterModulesCustom() const noexcept { return mRegisterModulesCustom; }
    void SetRegisterModulesCustom(std::vector<std::string> modules) { mRegisterModulesCustom = std::move(modules); }

    // The framework's version, 2.3.4, whatever the asset holds.
    Config::Version Version() const { return Config::Version{2, 3, 4}; }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    bool m_IsRuntimeAutoInitializationEnabled = true;
    std::vector<std::string> mRegisterModulesPreload;
    std::vector<std::string> mRegisterModulesCustom;
};

} // namespace QX::Vantel::Config
