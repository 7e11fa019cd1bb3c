#pragma once

#include "game/bingo/DefaultCallGridId_One.h"
#include "game/bingo/DifficultyType.h"
#include "platform/engine/RecordInfo.h"

#include <vector>

namespace BingoGame {

// The call layouts of one difficulty for rounds of this card count.
class DefaultCallGridId_One_Diff
{
public:
    DifficultyType difficulty = DifficultyType::DifficultyA;
    std::vector<DefaultCallGridId_One> DefaultCallGridIds;

    DifficultyType Difficulty() const noexcept { return difficulty; }

    static void DescribeFields(engine::RecordBuilder<DefaultCallGridId_One_Diff>& record)
    {
        record.Field("difficulty", &DefaultCallGridId_One_Diff::difficulty)
            .Field("DefaultCallGridIds", &DefaultCallGridId_One_Diff::DefaultCallGridIds);
    }
};

} // namespace BingoGame
