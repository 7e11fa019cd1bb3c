#include "game/bingo/BingoRewardData_Random.h"

#include "platform/engine/math/Random.h"

#include <algorithm>
#include <limits>

namespace BingoGame {

int32_t BingoRewardData_Random::amount() const
{
    const int32_t low = std::min(rewardRandom.x, rewardRandom.y);
    const int32_t high = std::max(rewardRandom.x, rewardRandom.y);
    // The upper end is included; at the int range's end it cannot be passed as an excluded bound.
    if (high == std::numeric_limits<int32_t>::max()) {
        return engine::Random::Range(low, high);
    }
    return engine::Random::Range(low, high + 1);
}

} // namespace BingoGame
