#pragma once

#include "vantel/core/config/GlobalConfig.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The reward settings of the game (built-in asset "RewardConfig").
class RewardConfig : public QX::Vantel::Config::GlobalConfig<RewardConfig>
{
public:
    static constexpr QX::Vantel::Config::GlobalConfigAssetAttribute kGlobalConfigAsset{
        QX::Vantel::Config::AssetLoadMethod::Resources};

    static constexpr int32_t kDefaultGoldCardLimit = 10;

    RewardConfig() = default;

    // The most gold cards a player may hold.
    int32_t GoldCardLimit = kDefaultGoldCardLimit;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
