#pragma once

#include "game/bingo/DefaultCallGridId_Four.h"
#include "game/bingo/DifficultyType.h"
#include "platform/engine/RecordInfo.h"

#include <vector>

namespace BingoGame {

// The call layouts of one difficulty for rounds of this card count.
class DefaultCallGridId_Four_Diff
{
public:
    DifficultyType difficulty = DifficultyType::DifficultyA;
    std::vector<DefaultCallGridId_Four> DefaultCallGridIds;

    DifficultyType Difficulty() const noexcept { return difficulty; }

    static void DescribeFields(engine::RecordBuilder<DefaultCallGridId_Four_Diff>& record)
    {
        record.Field("difficulty", &DefaultCallGridId_Four_Diff::difficulty)
            .Field("DefaultCallGridIds", &DefaultCallGridId_Four_Diff::DefaultCallGridIds);
    }
};

} // namespace BingoGame
