#pragma once

#include <cstdint>

namespace BingoGame {

// The kinds of pooled views of the screens, by their fixed numbers.
enum class PoolType : int32_t
{
    // The tip shown when no rewarded advert can be played.
    Popup_RewordUnAvailableTip = 13,
};

} // namespace BingoGame
