#pragma once
// The game's A/B state as the analytics common values read it.

#include <string>

namespace BingoGame {

class ABTest
{
public:
    ABTest() = delete;

    // The name of the last group applied; "Null" until one is known.
    static inline std::string abType = "Null";
};

} // namespace BingoGame
