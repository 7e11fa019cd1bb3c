#pragma once

#include "game/bingo/ItemType.h"
#include "platform/engine/RecordInfo.h"

namespace BingoGame {

// What a treasure box pays, and whether its screen offers to double it by a rewarded advert.
class BoxData
{
public:
    ItemType itemType = ItemType::Gold;
    bool IsDouble = false;

    static void DescribeFields(engine::RecordBuilder<BoxData>& record)
    {
        record.Field("itemType", &BoxData::itemType).Field("IsDouble", &BoxData::IsDouble);
    }
};

} // namespace BingoGame
