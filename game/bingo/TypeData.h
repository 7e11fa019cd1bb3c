#pragma once

#include "game/bingo/ItemType.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

#include <string>

namespace PrizeWheel {

// A wheel prize type: its designer-chosen name, the item it pays and its icon.
class TypeData
{
public:
    std::string m_wheelType;
    BingoGame::ItemType m_itemType = BingoGame::ItemType::Gold;
    engine::Ref<engine::Sprite> m_icon;

    static void DescribeFields(engine::RecordBuilder<TypeData>& record)
    {
        record.Field("m_wheelType", &TypeData::m_wheelType)
            .Field("m_itemType", &TypeData::m_itemType)
            .Field("m_icon", &TypeData::m_icon);
    }
};

} // namespace PrizeWheel
