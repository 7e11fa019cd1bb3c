#pragma once

#include "game/bingo/MarkType.h"
#include "platform/engine/RecordInfo.h"

#include <cstdint>
#include <vector>

namespace BingoGame {

// One kind inside a mark plan. Gold and Green are drawn by their weight range; Mark, Box and GoldCard are given
// at the 1-based ordinals of points (n stands for the n-th filling of the mark bar).
class MarkReward
{
public:
    MarkReward() = default;
    explicit MarkReward(BingoGame::MarkType type) : MarkType(type) {}

    BingoGame::MarkType MarkType = BingoGame::MarkType::Null;
    int32_t range = 0;
    std::vector<int32_t> points;

    // True for the kinds drawn by weight.
    bool IsRange() const { return MarkType == BingoGame::MarkType::Gold || MarkType == BingoGame::MarkType::Green; }

    static void DescribeFields(engine::RecordBuilder<MarkReward>& record)
    {
        record.Field("MarkType", &MarkReward::MarkType)
            .Field("range", &MarkReward::range)
            .Field("points", &MarkReward::points);
    }
};

} // namespace BingoGame
