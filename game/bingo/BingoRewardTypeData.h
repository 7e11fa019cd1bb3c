#pragma once

#include "game/bingo/ItemType.h"
#include "platform/engine/RecordInfo.h"

#include <string>

namespace BingoGame {

// The item that a designer's reward kind name pays.
class BingoRewardTypeData
{
public:
    std::string rewardType;
    ItemType itemType = ItemType::Gold;

    static void DescribeFields(engine::RecordBuilder<BingoRewardTypeData>& record)
    {
        record.Field("rewardType", &BingoRewardTypeData::rewardType).Field("itemType", &BingoRewardTypeData::itemType);
    }
};

} // namespace BingoGame
