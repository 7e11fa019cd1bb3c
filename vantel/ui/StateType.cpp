/*
 * Turns a state type into text, which StateManager puts in its log when it stops states.
 */
#include "vantel/ui/StateType.h"

namespace QX::Vantel::UI {

std::string ToString(StateType type)
{
    // There is no default case; a value that matches no case drops out of the switch to the
    // numeric fallback.
    switch (type) {
    case StateType::Null:
        return "Null";
    case StateType::MainMenu:
        return "MainMenu";
    case StateType::GameIn:
        return "GameIn";
    case StateType::ThreadEffect:
        return "ThreadEffect";
    case StateType::BoxPanel:
        return "BoxPanel";
    case StateType::Cuide:
        return "Cuide";
    case StateType::GridAddMarkProgressEffects:
        return "GridAddMarkProgressEffects";
    case StateType::TurnGrid:
        return "TurnGrid";
    case StateType::MarkAddProgressEffects:
        return "MarkAddProgressEffects";
    case StateType::BingoPanel:
        return "BingoPanel";
    case StateType::SlotPanel:
        return "SlotPanel";
    case StateType::MarkAddGridRewerdEffects:
        return "MarkAddGridRewerdEffects";
    case StateType::cuide_BoxCall:
        return "cuide_BoxCall";
    case StateType::CashBubblePanel:
        return "CashBubblePanel";
    }
    // Widened to unsigned so that the number is printed: a value of 13, which has no name, gives
    // "13".
    return std::to_string(static_cast<unsigned>(type));
}

} // namespace QX::Vantel::UI
