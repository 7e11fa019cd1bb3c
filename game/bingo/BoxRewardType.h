#pragma once

#include <cstdint>

namespace BingoGame {

// Where a treasure box came from.
enum class BoxRewardType : int32_t
{
};

} // namespace BingoGame
