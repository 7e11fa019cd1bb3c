#pragma once

#include "game/bingo/IntPair.h"
#include "platform/engine/RecordInfo.h"

#include <vector>

namespace BingoGame {

// One random table: the hit count of a round drawn in [callNumberRange.x, callNumberRange.y), and for every
// card after the first, per column B..O, how many numbers of the previous card it keeps, drawn in [x, y).
class RandomCall
{
public:
    IntPair callNumberRange;
    std::vector<IntPair> ReduceNumberRange;

    static void DescribeFields(engine::RecordBuilder<RandomCall>& record)
    {
        record.Field("callNumberRange", &RandomCall::callNumberRange)
            .Field("ReduceNumberRange", &RandomCall::ReduceNumberRange);
    }
};

} // namespace BingoGame
