#pragma once

#include <cstdint>

namespace BingoGame {

// The number of cards in a round.
enum class CardNumber : int32_t
{
    one = 1,
    two = 2,
    four = 4
};

} // namespace BingoGame
