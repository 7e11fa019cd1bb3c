/*
 * Picks a mark kind's sprites, sending Green to the user configuration and the other kinds to
 * their own references.
 */
#include "game/bingo/MarkData.h"

#include "game/bingo/UserConfig.h"

namespace BingoGame {

namespace {

// Null without a UserConfig; Green does not fall back to the record's own sprite.
engine::Sprite* UserSprite(const char* name)
{
    const UserConfig* config = UserConfig::Instance();
    return config != nullptr ? config->GetSprite(name) : nullptr;
}

} // namespace

engine::Sprite* MarkData::Icon() const
{
    return markType == MarkType::Green ? UserSprite("greenIcon_unframe") : icon.get();
}

engine::Sprite* MarkData::ItemIcon() const
{
    return markType == MarkType::Green ? UserSprite("greenIcon_unframeBig") : itemIcon.get();
}

} // namespace BingoGame
