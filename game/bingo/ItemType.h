#pragma once

#include <cstdint>

namespace BingoGame {

// The kinds of items a reward pays out; amounts travel over the event bus with (ItemType, amount). The values
// are not dense (GoldCard is 600): code that switches on them must not assume a range.
enum class ItemType : int32_t
{
    Gold = 0,
    Green = 1,
    Card = 2, // gate card
    Amazon = 3,
    Walmart = 4,
    GoldCard = 600
};

} // namespace BingoGame
