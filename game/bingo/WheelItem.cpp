/*
 * Puts a wheel face's data into its icon and text views, and registers the component with those
 * two view references.
 */
#include "game/bingo/WheelItem.h"

#include "game/bingo/ItemTools.h"
#include "platform/engine/TypeRegistry.h"

namespace BingoGame {

void WheelItem::Init(const PrizeWheel::WheelData& data)
{
    if (m_icon) {
        m_icon->SetSprite(data.m_icon.get());
    }
    // The two views are tested separately, so a face without an icon still gets its text.
    if (m_ValueTex) {
        m_ValueTex->SetText(ItemTools::GetString(data.m_itemType, data.m_prizeValue));
    }
}

void WheelItem::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<WheelItem>("BingoGame.WheelItem", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("m_icon", &WheelItem::m_icon)
        .Field("m_ValueTex", &WheelItem::m_ValueTex);
}

} // namespace BingoGame
