#pragma once

#include "game/bingo/BingoRewardData_Random.h"
#include "game/bingo/IntPair.h"
#include "platform/engine/RecordInfo.h"

#include <string>
#include <vector>

namespace BingoGame {

// The weighted bingo rewards of the green balances in currentGreenAmount (hundredths, both ends, either order).
class RandomBingoRewardData_GreenAmount
{
public:
    IntPair currentGreenAmount;
    std::vector<BingoRewardData_Random> rewardDatas;

    // True when the weights do not add up to 100.
    bool Inspect() const;
    std::string RandomSumLabel() const;

    static void DescribeFields(engine::RecordBuilder<RandomBingoRewardData_GreenAmount>& record)
    {
        record.Field("currentGreenAmount", &RandomBingoRewardData_GreenAmount::currentGreenAmount)
            .Field("rewardDatas", &RandomBingoRewardData_GreenAmount::rewardDatas);
    }

private:
    int64_t Sum() const;
};

} // namespace BingoGame
