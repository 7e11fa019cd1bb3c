/*
 * Pairs a settlement multiplier with a span of bingo counts and three sprites. Contains tests a
 * count against the span, and DescribeFields names the members so that a row can be handled as a
 * data record.
 */
#pragma once

#include "game/bingo/IntPair.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

#include <algorithm>
#include <cstdint>

namespace BingoGame {

// A settlement multiplier row for the bingo counts of bingoRange (both ends, either order) and its art.
class SettleRewardData
{
public:
    int32_t power = 0;
    IntPair bingoRange;
    engine::Ref<engine::Sprite> headIconImg;
    engine::Ref<engine::Sprite> headLabelImg;
    engine::Ref<engine::Sprite> powerImg;

    bool Contains(int32_t bingoNumber) const
    {
        // Taking the smaller and the larger end at each call leaves the stored pair as entered:
        // (5, 3) matches 3, 4 and 5 but not 6.
        return bingoNumber >= std::min(bingoRange.x, bingoRange.y) &&
               bingoNumber <= std::max(bingoRange.x, bingoRange.y);
    }

    static void DescribeFields(engine::RecordBuilder<SettleRewardData>& record)
    {
        record.Field("power", &SettleRewardData::power)
            .Field("bingoRange", &SettleRewardData::bingoRange)
            .Field("headIconImg", &SettleRewardData::headIconImg)
            .Field("headLabelImg", &SettleRewardData::headLabelImg)
            .Field("powerImg", &SettleRewardData::powerImg);
    }
};

} // namespace BingoGame
