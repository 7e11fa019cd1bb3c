#pragma once

#include "game/bingo/RewardData.h"

#include <cstdint>
#include <string>

namespace BingoGame {

// A bingo (slot) reward with its multiplier.
class TurntableRewardData : public RewardData
{
public:
    TurntableRewardData() = default;

    // The slot multiplier.
    float power = 0.0f;

    // power x Amount, truncated toward zero; a product outside the int range gives the range's nearest end.
    int32_t PowerToAmount() const;
    // "{type}: {amount}. 倍数:{power}".
    std::string ToString() const;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds power and PowerToAmount for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
