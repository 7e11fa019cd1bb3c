#pragma once

#include "game/bingo/MarkType.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

#include <string>

namespace BingoGame {

// The tutorial's description of one mark kind.
class PropData
{
public:
    PropData() = default;
    explicit PropData(MarkType markType) : _markType(markType) {}

    // The camp users' icon for camp users, the other one otherwise; read at each call.
    engine::Sprite* IGuideIcon() const;

    static void DescribeFields(engine::RecordBuilder<PropData>& record)
    {
        record.Field("_markType", &PropData::_markType)
            .Field("Icon", &PropData::Icon)
            .Field("WzIcon", &PropData::WzIcon)
            .Field("Describe", &PropData::Describe)
            .Field("Title", &PropData::Title);
    }

    MarkType _markType = MarkType::Null;
    engine::Ref<engine::Sprite> Icon;
    engine::Ref<engine::Sprite> WzIcon;
    std::string Describe;
    std::string Title;
};

} // namespace BingoGame
