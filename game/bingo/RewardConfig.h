#pragma once

#include "vantel/core/config/GlobalConfig.h"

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

    RewardConfig() = default;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
