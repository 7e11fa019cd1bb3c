/*
 * Lends one of the record's two sprites; the record keeps its reference.
 */
#include "game/bingo/PropData.h"

#include "game/bingo/GamePrefs.h"

namespace BingoGame {

engine::Sprite* PropData::IGuideIcon() const
{
    return GamePrefs::IsWzType() ? WzIcon.get() : Icon.get();
}

} // namespace BingoGame
