#pragma once

#include <cstdint>

namespace BingoGame {

// The difficulty of a call layout (CardAndCallConfig::DifficultyType); its member names are part of
// preference keys.
enum class DifficultyType : uint8_t
{
    DifficultyA = 10,
    DifficultyB = 20,
    DifficultyC = 30,
    DifficultyD = 40,
    DifficultyE = 50,
    DifficultyF = 60
};

} // namespace BingoGame
