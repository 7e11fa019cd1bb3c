#pragma once

#include "game/bingo/CallAndCardType.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/MarkType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BingoGame {

// One round's data set as the game-script layer reads it: its cards (25 numbers each, column by column), its
// calls in calling order, the mark kind of each mark reward and the planned reward cells.
class ICallAndCardData
{
public:
    virtual ~ICallAndCardData() = default;

    // The set's name (fixed sets carry the designer's name); empty for the other kinds.
    virtual const std::string& Name() const = 0;
    virtual BingoGame::CallAndCardType CallAndCardType() const = 0;
    virtual CardNumber CardNumberType() const = 0;
    // The calls in calling order, the set's own list; null when the set has none.
    virtual const std::vector<int32_t>* GetCallNumbers() = 0;
    // One list of 25 numbers per card, the set's own lists; null when the set has none.
    virtual const std::vector<std::vector<int32_t>>* GetCardNumbers() = 0;
    // The kind granted by the index-th mark reward of the round (from 0); Null when none is planned.
    virtual MarkType GetMarkType(int32_t index) = 0;
    // The cell indices of card cardIndex that the next reward of the kind covers (advancing that card's cursor
    // for the kind); nothing when the set plans no cells.
    virtual std::optional<std::vector<int32_t>> GetMarkIds(int32_t cardIndex, MarkType markType) = 0;
    // Every cell index the set plans for the kind on the card; nothing when it plans none.
    virtual std::optional<std::vector<int32_t>> GetAllMarkIds(int32_t cardIndex, MarkType markType) = 0;
};

} // namespace BingoGame
