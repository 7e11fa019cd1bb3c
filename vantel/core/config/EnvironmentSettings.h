#pragma once

#include "platform/engine/Ref.h"
#include "vantel/core/AppMode.h"
#include "vantel/core/config/GlobalConfig.h"
#include "vantel/core/config/Server.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// The environment settings (built-in asset "EnvironmentSettings"): the frame rate and background switch
// applied once the modules are installed, and named servers.
class EnvironmentSettings : public GlobalConfig<EnvironmentSettings>
{
public:
    static constexpr GlobalConfigAssetAttribute kGlobalConfigAsset{AssetLoadMethod::Resources};

    EnvironmentSettings() = default;

    // Not consulted by the framework, which always runs as ApplicationManager::AppMode() says.
    QX::Vantel::AppMode AppMode() const noexcept { return m_AppMode; }
    int32_t TargetFrame() const noexcept { return m_TargetFrame; }
    bool RunInBackground() const noexcept { return m_RunInBackground; }
    const std::vector<Server>& Servers() const noexcept { return m_Servers; }
    // Servers are not part of the asset's data form yet; code fills them in.
    void SetServers(std::vector<Server> servers) { m_Servers = std::move(servers); }

    // The first server whose key equals key (ordinal), or null.
    const Server* GetServer(std::string_view key) const;

    // Start hook run before the first scene loads: reads the settings asset now and, each time the
    // host's modules are installed, applies its target frame rate, run-in-background switch and a screen
    // that never sleeps. Without an asset the defaults apply (60 frames, in the background).
    static void ApplyEnvironmentSettings();

    static void RegisterType(engine::TypeRegistry& registry);

private:
    QX::Vantel::AppMode m_AppMode = QX::Vantel::AppMode::Developing;
    int32_t m_TargetFrame = 60;
    bool m_RunInBackground = true;
    std::vector<Server> m_Servers;
};

} // namespace QX::Vantel::Config
