#pragma once

#include <cstdint>

namespace BingoGame {

// The five columns of a card; the column of number n is (n - 1) / 15.
enum class ColumnName : int32_t
{
    B = 0,
    I = 1,
    N = 2,
    G = 3,
    O = 4
};

} // namespace BingoGame
