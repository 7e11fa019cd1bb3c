#pragma once

#include "platform/engine/RecordInfo.h"

#include <string>

namespace BingoGame {

// The multiplier a designer's multiplier name stands for.
class BingoRewardPowerData
{
public:
    std::string powerType;
    float power = 0.0f;

    static void DescribeFields(engine::RecordBuilder<BingoRewardPowerData>& record)
    {
        record.Field("powerType", &BingoRewardPowerData::powerType).Field("power", &BingoRewardPowerData::power);
    }
};

} // namespace BingoGame
