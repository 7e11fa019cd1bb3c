#pragma once

#include "game/bingo/DefaultCallGridId_Two.h"
#include "game/bingo/DifficultyType.h"
#include "platform/engine/RecordInfo.h"

#include <vector>

namespace BingoGame {

// The call layouts of one difficulty for rounds of this card count.
class DefaultCallGridId_Two_Diff
{
public:
    DifficultyType difficulty = DifficultyType::DifficultyA;
    std::vector<DefaultCallGridId_Two> DefaultCallGridIds;

    DifficultyType Difficulty() const noexcept { return difficulty; }

    static void DescribeFields(engine::RecordBuilder<DefaultCallGridId_Two_Diff>& record)
    {
        record.Field("difficulty", &DefaultCallGridId_Two_Diff::difficulty)
            .Field("DefaultCallGridIds", &DefaultCallGridId_Two_Diff::DefaultCallGridIds);
    }
};

} // namespace BingoGame
