#pragma once

#include <cstdint>
#include <string>

namespace QX::Vantel::UI {

// The type of a state of the queue. A lower value goes first; Null marks a state that is not queued.
enum class StateType : uint8_t
{
    Null = 0,
    MainMenu = 1,
    GameIn = 2,
    ThreadEffect = 3,
    BoxPanel = 4,
    Cuide = 5,
    GridAddMarkProgressEffects = 6,
    TurnGrid = 7,
    MarkAddProgressEffects = 8,
    BingoPanel = 9,
    SlotPanel = 10,
    MarkAddGridRewerdEffects = 11,
    cuide_BoxCall = 12,
    CashBubblePanel = 200,
};

// The value's name ("ThreadEffect"); its number in decimal for a value without one.
std::string ToString(StateType type);

} // namespace QX::Vantel::UI
