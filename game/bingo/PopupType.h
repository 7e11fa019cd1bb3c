#pragma once

#include <cstdint>

// The message popups of the game.
enum class PopupType : int32_t
{
    Null = 0,
    BuyCard = 1,
    BuyCallBall = 2,
    Quit = 3,
    Update = 4
};
