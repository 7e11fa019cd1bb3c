#pragma once

#include "game/bingo/BoxData.h"
#include "game/bingo/ItemType.h"
#include "platform/engine/Object.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The box reward record handed to the box screens: the "ShowBoxReward" event carries one. An engine object so
// that it crosses to the game-script layer as a handle rather than as a copy.
class TreasureBox : public engine::Object, public BoxData
{
public:
    TreasureBox() = default;
    TreasureBox(ItemType type, int32_t rewardCount, bool isDouble)
    {
        itemType = type;
        RewardCount = rewardCount;
        IsDouble = isDouble;
    }

    // Hundredths for Green, Amazon and Walmart.
    int32_t RewardCount = 0;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds itemType, IsDouble and RewardCount for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
