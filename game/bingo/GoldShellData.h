#pragma once

#include "game/bingo/IntPair.h"
#include "platform/engine/RecordInfo.h"

#include <cstdint>

namespace BingoGame {

// What one reward cell pays: gold, or green in hundredths, each drawn in [x, y) of its range.
class GoldShellData
{
public:
    IntPair GoldCountRange;
    IntPair GreenCountRange;

    // A new draw on every read.
    int32_t GoldCount() const;
    int32_t GreenCount() const;

    static void DescribeFields(engine::RecordBuilder<GoldShellData>& record)
    {
        record.Field("GoldCountRange", &GoldShellData::GoldCountRange)
            .Field("GreenCountRange", &GoldShellData::GreenCountRange);
    }
};

} // namespace BingoGame
