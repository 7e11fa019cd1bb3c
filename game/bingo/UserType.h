#pragma once

#include <cstdint>

namespace BingoGame {

// The player's segment as the backend reports it; camp users see money-like amounts with a money sign.
enum class UserType : int32_t
{
    unknown = -1,
    org = 0,
    camp = 1
};

} // namespace BingoGame
