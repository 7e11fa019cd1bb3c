#pragma once

#include "game/bingo/MarkType.h"

#include <cstdint>
#include <vector>

namespace BingoGame {

// The planned reward cells of one mark kind in a fixed round: one list per card (in card order) of cell
// indices 0-24, in the order in which the kind's rewards land on them; -1 is an entry the designer deleted.
class CallAndCardData_Mark
{
public:
    MarkType type = MarkType::Null;
    std::vector<std::vector<int32_t>> gridIds;
};

} // namespace BingoGame
