#pragma once

#include "platform/engine/RecordInfo.h"

#include <array>
#include <cstdint>
#include <vector>

namespace BingoGame {

// The cells of one card that get called, as cell ids 1-25.
class DefaultCallGridId
{
public:
    std::vector<int32_t> GridId;

    // The 5 x 5 flags of GridId, made on every read: [i][j] is set when GridId holds i * 5 + j + 1 (i the
    // column, j the row).
    std::array<std::array<bool, 5>, 5> CallGrid() const
    {
        std::array<std::array<bool, 5>, 5> flags{};
        for (int32_t id : GridId) {
            if (id >= 1 && id <= 25) {
                flags[static_cast<std::size_t>((id - 1) / 5)][static_cast<std::size_t>((id - 1) % 5)] = true;
            }
        }
        return flags;
    }
    // The flags in the card model's order: position p = cell id - 1.
    std::vector<bool> CallMap() const
    {
        std::vector<bool> map(25, false);
        const auto flags = CallGrid();
        for (std::size_t i = 0; i < 5; ++i) {
            for (std::size_t j = 0; j < 5; ++j) {
                map[i * 5 + j] = flags[i][j];
            }
        }
        return map;
    }

    static void DescribeFields(engine::RecordBuilder<DefaultCallGridId>& record)
    {
        record.Field("GridId", &DefaultCallGridId::GridId);
    }
};

} // namespace BingoGame
