#pragma once

#include <cstdint>

// The bingo celebrations, by how many bingos a call made.
enum class OpeningType : int32_t
{
    singleBingo = 0,
    doubleBingo = 1,
    mutipleBingo = 2,
    jackpotBingo = 3
};
