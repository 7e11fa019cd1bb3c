#pragma once

#include <cstdint>

namespace BingoGame {

// The kinds of marks a card cell carries.
enum class MarkType : int32_t
{
};

} // namespace BingoGame
