#pragma once

#include "platform/engine/RecordInfo.h"

#include <cstdint>

namespace BingoGame {

// The reward cells of a round: gold and green cells always present, and RandomLatticeCount further cells, each
// green when a draw in [0, 100) is at most Probability.
class RewardInitialData
{
public:
    int32_t GoldLatticeCount = 0;
    int32_t GreenLatticeCount = 0;
    int32_t RandomLatticeCount = 0;
    int32_t Probability = 0;

    static void DescribeFields(engine::RecordBuilder<RewardInitialData>& record)
    {
        record.Field("GoldLatticeCount", &RewardInitialData::GoldLatticeCount)
            .Field("GreenLatticeCount", &RewardInitialData::GreenLatticeCount)
            .Field("RandomLatticeCount", &RewardInitialData::RandomLatticeCount)
            .Field("Probability", &RewardInitialData::Probability);
    }
};

} // namespace BingoGame
