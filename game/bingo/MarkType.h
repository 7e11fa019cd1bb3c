#pragma once

#include <cstdint>

namespace BingoGame {

// What a mark reward on a card cell grants.
enum class MarkType : int32_t
{
    Null = 0,
    Gold = 1,
    Green = 2,
    Mark = 3,
    Box = 4,
    GoldCard = 5
};

} // namespace BingoGame
