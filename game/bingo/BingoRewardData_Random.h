#pragma once

#include "game/bingo/IntPair.h"
#include "platform/engine/RecordInfo.h"

#include <cstdint>
#include <string>

namespace BingoGame {

// A weighted bingo reward whose amount is drawn from rewardRandom, both ends included.
class BingoRewardData_Random
{
public:
    int32_t random = 0;
    std::string rewardType;
    IntPair rewardRandom;
    std::string powerType;

    // A new draw on every read.
    int32_t amount() const;

    static void DescribeFields(engine::RecordBuilder<BingoRewardData_Random>& record)
    {
        record.Field("random", &BingoRewardData_Random::random)
            .Field("rewardType", &BingoRewardData_Random::rewardType)
            .Field("rewardRandom", &BingoRewardData_Random::rewardRandom)
            .Field("powerType", &BingoRewardData_Random::powerType);
    }
};

} // namespace BingoGame
