#pragma once

#include <cstdint>

namespace QX::Vantel::UI {

// A lane a state holds while it is registered. DeleyCall, NotClick and NoSwichCard act only through
// GameInState and the listeners of its events.
enum class StateThread : uint8_t
{
    Null = 0,
    // Carried by every state of the game.
    Main = 1,
    // The state takes part in the queue.
    Thread = 2,
    // While any registered state carries it, number calling pauses.
    DeleyCall = 3,
    // While any registered state carries it, taps on card cells are ignored.
    NotClick = 4,
    // While any registered state carries it, switching cards is blocked.
    NoSwichCard = 5,
};

} // namespace QX::Vantel::UI
