#pragma once

#include "game/bingo/IntPair.h"
#include "game/bingo/RandomCall.h"
#include "platform/engine/RecordInfo.h"

namespace BingoGame {

// A random table for the green balances (hundredths) of currentGreenAmount, both ends included.
class RandomCall_GreenAmount
{
public:
    IntPair currentGreenAmount;
    RandomCall otherCardAndCall;

    static void DescribeFields(engine::RecordBuilder<RandomCall_GreenAmount>& record)
    {
        record.Field("currentGreenAmount", &RandomCall_GreenAmount::currentGreenAmount)
            .Field("otherCardAndCall", &RandomCall_GreenAmount::otherCardAndCall);
    }
};

} // namespace BingoGame
