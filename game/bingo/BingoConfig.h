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

// The bingo settings of the game (built-in asset "BingoConfig").
class BingoConfig : public QX::Vantel::Config::GlobalConfig<BingoConfig>
{
public:
    static constexpr QX::Vantel::Config::GlobalConfigAssetAttribute kGlobalConfigAsset{
        QX::Vantel::Config::AssetLoadMethod::Resources};

    static constexpr int32_t kDefaultOnStartCardNumber = 20;

    BingoConfig() = default;

    // Gate cards granted on the first run.
    int32_t OnStartCardNumber = kDefaultOnStartCardNumber;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
