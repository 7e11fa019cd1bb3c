#pragma once

#include "platform/engine/Object.h"

namespace BingoGame {

// The box reward record, a reference type: the "ShowBoxReward" event carries one. An engine object so that
// it crosses to the game-script layer as a handle rather than as a copy.
class TreasureBox : public engine::Object
{
public:
    TreasureBox() = default;
};

} // namespace BingoGame
