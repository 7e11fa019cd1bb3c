#pragma once

#include "platform/engine/RecordInfo.h"

#include <cstdint>

namespace BingoGame {

// Two integers of a configuration table, read as a range whose bounds may come in either order.
class IntPair
{
public:
    int32_t x = 0;
    int32_t y = 0;

    static void DescribeFields(engine::RecordBuilder<IntPair>& record)
    {
        record.Field("x", &IntPair::x).Field("y", &IntPair::y);
    }
};

} // namespace BingoGame
