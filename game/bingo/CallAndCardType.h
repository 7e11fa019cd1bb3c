#pragma once

#include <cstdint>

namespace BingoGame {

// The kind of a round data set; no set reports ResultFixed.
enum class CallAndCardType : int32_t
{
    FullFixed = 1,
    PosFixed = 2,
    ResultFixed = 3,
    Random = 4
};

} // namespace BingoGame
