#pragma once

#include "game/bingo/MarkType.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

#include <cstdint>

namespace BingoGame {

// What one mark kind looks like on the mark bar and how many cells one of its rewards covers.
class MarkData
{
public:
    MarkType markType = MarkType::Null;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> itemIcon;
    int32_t rewardNumber = 0;

    // For Green the user-type sprite "greenIcon_unframe" (read at each call), otherwise icon.
    engine::Sprite* Icon() const;
    // For Green the user-type sprite "greenIcon_unframeBig", otherwise itemIcon.
    engine::Sprite* ItemIcon() const;

    static void DescribeFields(engine::RecordBuilder<MarkData>& record)
    {
        record.Field("markType", &MarkData::markType)
            .Field("icon", &MarkData::icon)
            .Field("itemIcon", &MarkData::itemIcon)
            .Field("rewardNumber", &MarkData::rewardNumber);
    }
};

} // namespace BingoGame
