#pragma once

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

// A reward: what kind of item and how many. An engine object so that it crosses to the game-script layer as a
// handle rather than as a copy.
class RewardData : public engine::Object
{
public:
    RewardData() = default;

    ItemType Type = ItemType::Gold;
    // Hundredths for Green, Amazon and Walmart.
    int32_t Amount = 0;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Type and Amount for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
