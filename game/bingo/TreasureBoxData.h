#pragma once

#include "game/bingo/BoxData.h"
#include "platform/engine/RecordInfo.h"

#include <cstdint>

namespace BingoGame {

// A scripted box of a configuration list: a fixed amount (hundredths for Green, Amazon and Walmart). The box
// handed to screens is a TreasureBox made from it, so the list entry itself never changes.
class TreasureBoxData : public BoxData
{
public:
    int32_t RewardCount = 0;

    static void DescribeFields(engine::RecordBuilder<TreasureBoxData>& record)
    {
        record.Field("itemType", &TreasureBoxData::itemType)
            .Field("IsDouble", &TreasureBoxData::IsDouble)
            .Field("RewardCount", &TreasureBoxData::RewardCount);
    }
};

} // namespace BingoGame
