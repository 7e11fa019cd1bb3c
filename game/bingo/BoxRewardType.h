#pragma once

#include <cstdint>

namespace BingoGame {

// Where a treasure box came from. The member names are part of preference keys ("BoxReward_click"); the values
// are not dense (CashBubbleBox is 600).
enum class BoxRewardType : int32_t
{
    click = 0,
    energy = 1,
    task = 2,
    CountBox = 3,
    FlyBox = 4,
    CashBubbleBox = 600
};

} // namespace BingoGame
