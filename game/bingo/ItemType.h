#pragma once

#include <cstdint>

namespace BingoGame {

// The kinds of items a reward pays out; amounts travel over the event bus with (ItemType, amount).
enum class ItemType : int32_t
{
};

} // namespace BingoGame
