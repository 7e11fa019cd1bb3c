#pragma once

#include <cstdint>

namespace BingoGame {

// What one card won in a round, filled by the game-script layer and summed by the results screen.
struct BingoOverRewardData
{
    int32_t goldReward = 0;
    int32_t greenReward = 0;
    int32_t walmartReward = 0;
    int32_t amazonReward = 0;
};

} // namespace BingoGame
