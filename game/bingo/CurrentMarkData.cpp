/*
 * Hands out the planned cells of one mark kind, card by card. The constructor copies the cleaned
 * lists, GetGridIds takes cells and moves the card's position, and GetAllGridIds reads the list
 * without moving it.
 */
#include "game/bingo/CurrentMarkData.h"

#include "platform/base/Exceptions.h"

#include <algorithm>

namespace BingoGame {

CurrentMarkData::CurrentMarkData(CallAndCardData_Mark& record)
{
    for (std::vector<int32_t>& cells : record.gridIds) {
        std::erase(cells, -1);
    }
    type = record.type;
    gridIds = record.gridIds;
    // One position per card: GetGridIds checks its index against gridIds alone, so both must keep
    // the same size.
    currents.assign(gridIds.size(), 0);
}

std::optional<std::vector<int32_t>> CurrentMarkData::GetGridIds(int32_t cardIndex, int32_t number)
{
    if (cardIndex < 0 || static_cast<std::size_t>(cardIndex) >= gridIds.size()) {
        return std::nullopt;
    }
    const std::vector<int32_t>& cells = gridIds[static_cast<std::size_t>(cardIndex)];
    if (cells.empty()) {
        return std::nullopt;
    }
    int32_t& cursor = currents[static_cast<std::size_t>(cardIndex)];
    std::vector<int32_t> taken;
    for (int32_t i = 0; i < number; ++i) {
        if (static_cast<std::size_t>(cursor) >= cells.size()) {
            // With cells 4, 9 and 12, a first request for 2 gives 4 and 9; a second steps past 12,
            // runs out and returns nothing.
            return std::nullopt;
        }
        taken.push_back(cells[static_cast<std::size_t>(cursor)]);
        ++cursor;
    }
    return taken;
}

const std::vector<int32_t>& CurrentMarkData::GetAllGridIds(int32_t cardIndex) const
{
    if (cardIndex < 0 || static_cast<std::size_t>(cardIndex) >= gridIds.size()) {
        throw base::ArgumentOutOfRangeException("cardIndex");
    }
    return gridIds[static_cast<std::size_t>(cardIndex)];
}

} // namespace BingoGame
