#pragma once

#include "game/bingo/BingoGridSelctNumber.h"
#include "game/bingo/BingoInGridId.h"
#include "game/bingo/GateCardDate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/graphics/Sprite.h"
#include "vantel/core/config/GlobalConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The board settings of the game (built-in asset "BingoConfig"): patterns, column numbers, gate-card prices
// and the round's timings.
class BingoConfig : public QX::Vantel::Config::GlobalConfig<BingoConfig>
{
public:
    static constexpr QX::Vantel::Config::GlobalConfigAssetAttribute kGlobalConfigAsset{
        QX::Vantel::Config::AssetLoadMethod::Resources};

    static constexpr int32_t kDefaultOnStartCardNumber = 20;

    BingoConfig() = default;

    // Faults: number lists that are not exactly 1-15 ... 61-75 and 1-75 (all six or none given), a pattern
    // that is empty or names a cell outside 1-25, a negative or repeated gate-card price. Lists left out keep
    // the empty defaults, which the rules then report when asked.
    std::string CheckAsset() const;

    // Gate cards granted on the first run.
    int32_t OnStartCardNumber = kDefaultOnStartCardNumber;
    // Gate cards granted by one purchase.
    int32_t OnBuyCardNumber = 20;
    // The gate-card count from which the lobby hides its refill countdown.
    int32_t MaxCardNumberInNormal = 20;
    // Seconds between two refilled gate cards.
    int32_t AddCardNumberInterval = 120;
    engine::Ref<engine::GameObject> AddCardBoxEffects;
    // The bingo patterns, in pattern-index order.
    std::vector<BingoInGridId> BingoInGridIds;
    BingoGridSelctNumber BingoNumberLists;
    // One text colour and one background per column, B first.
    std::vector<engine::Color> TextColor;
    std::vector<engine::Ref<engine::Sprite>> BGSprite;
    int32_t CallSpeed_Max = 3;
    float CallIntervals = 5.0f;
    float GuideReadyGoDeleyTime = 2.0f;
    float ReadyGoBeforeDeleyTime = 1.0f;
    float ReadyGoDeleyTime = 2.0f;
    float ReadyGoAfterDeleyTime = 0.5f;
    float GameOverTime = 2.0f;
    std::vector<GateCardDate> GateCardDates;
    std::string GateCardDescription;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance and the timings, counts and texts the game-script layer reads.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
