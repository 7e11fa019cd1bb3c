/*
 * Keeps the count of unspun wheels and the free spin in PlayerPrefs with no copy in memory, so
 * each call works on the stored value.
 */
#include "game/bingo/ClearingWheelPrefs.h"

#include "platform/base/NumberParse.h"
#include "platform/engine/PlayerPrefs.h"

#include <limits>

namespace BingoGame {

using engine::PlayerPrefs;

int32_t ClearingWheelPrefs::UnclaimIndex()
{
    return PlayerPrefs::GetInt(kUnclaimIndex, 0);
}

void ClearingWheelPrefs::AddUnclaimIndex()
{
    const int32_t value = UnclaimIndex();
    // At the largest int32_t the count stays put, because adding 1 there would overflow.
    PlayerPrefs::SetInt(kUnclaimIndex, value < std::numeric_limits<int32_t>::max() ? value + 1 : value);
}

void ClearingWheelPrefs::ResetUnclaimIndex()
{
    PlayerPrefs::SetInt(kUnclaimIndex, 0);
}

bool ClearingWheelPrefs::IsFree()
{
    bool value = false;
    return base::TryParseBool(PlayerPrefs::GetString(kIsFree, "True"), value) && value;
}

void ClearingWheelPrefs::UseFree()
{
    if (IsFree()) {
        PlayerPrefs::SetString(kIsFree, "False");
    }
}

} // namespace BingoGame
