#pragma once

#include "game/bingo/BoxData.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/math/Vector2.h"

namespace BingoGame {

// A box whose amount is drawn in [vRewardSection.x, vRewardSection.y] and truncated toward zero.
class RandomBox : public BoxData
{
public:
    engine::Vector2 vRewardSection;

    static void DescribeFields(engine::RecordBuilder<RandomBox>& record)
    {
        record.Field("itemType", &RandomBox::itemType)
            .Field("IsDouble", &RandomBox::IsDouble)
            .Field("vRewardSection", &RandomBox::vRewardSection);
    }
};

} // namespace BingoGame
