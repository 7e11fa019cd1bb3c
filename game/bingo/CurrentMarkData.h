#pragma once

#include "game/bingo/CallAndCardData_Mark.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace BingoGame {

// The cursor of one mark kind over its planned cells: one position per card, each card on its own.
class CurrentMarkData : public CallAndCardData_Mark
{
public:
    // Removes every deleted (-1) entry from the record's own per-card lists, then starts each card at 0.
    explicit CurrentMarkData(CallAndCardData_Mark& record);

    // The next number cells of the card, advancing its cursor; nothing when the card has no cells or its list
    // runs out within this request (the cursor then stays at the end). A number of 0 gives an empty list.
    std::optional<std::vector<int32_t>> GetGridIds(int32_t cardIndex, int32_t number);
    // Every cell of the card; a card index beyond the record's cards throws ArgumentOutOfRangeException.
    const std::vector<int32_t>& GetAllGridIds(int32_t cardIndex) const;

    std::vector<int32_t> currents;
};

} // namespace BingoGame
