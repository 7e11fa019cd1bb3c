#pragma once

#include "platform/engine/RecordInfo.h"

#include <cstdint>
#include <string>

namespace BingoGame {

// One scripted bingo reward, by reward kind and multiplier name.
class BingoRewardData_Fixed
{
public:
    std::string rewardType;
    int32_t amount = 0;
    std::string powerType;

    static void DescribeFields(engine::RecordBuilder<BingoRewardData_Fixed>& record)
    {
        record.Field("rewardType", &BingoRewardData_Fixed::rewardType)
            .Field("amount", &BingoRewardData_Fixed::amount)
            .Field("powerType", &BingoRewardData_Fixed::powerType);
    }
};

} // namespace BingoGame
