#pragma once

#include "platform/engine/RecordInfo.h"

#include <cstdint>
#include <vector>

namespace BingoGame {

// One bingo pattern: the cells it needs, in the numbering the caller of the bingo test uses for marked cells
// (the shipped patterns use cell ids 1-25).
class BingoInGridId
{
public:
    std::vector<int32_t> GridId;

    static void DescribeFields(engine::RecordBuilder<BingoInGridId>& record)
    {
        record.Field("GridId", &BingoInGridId::GridId);
    }
};

} // namespace BingoGame
