/*
 * Draws each amount afresh from its configured range, so a caller that needs one amount twice must
 * keep the result.
 */
#include "game/bingo/GoldShellData.h"

#include "platform/engine/math/Random.h"

namespace BingoGame {

int32_t GoldShellData::GoldCount() const
{
    return engine::Random::Range(GoldCountRange.x, GoldCountRange.y);
}

int32_t GoldShellData::GreenCount() const
{
    return engine::Random::Range(GreenCountRange.x, GreenCountRange.y);
}

} // namespace BingoGame
