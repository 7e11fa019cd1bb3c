#pragma once

#include "game/bingo/DifficultyType.h"
#include "platform/engine/RecordInfo.h"

#include <string>
#include <vector>

namespace BingoGame {

// One checkpoint of the difficulty schedule: the difficulties of its positions-fixed rounds, in order.
class CheckpointSequence
{
public:
    std::string sequenceName;
    std::vector<DifficultyType> difficultieList;

    const std::string& SequenceName() const noexcept { return sequenceName; }
    const std::vector<DifficultyType>& DifficultieList() const noexcept { return difficultieList; }

    static void DescribeFields(engine::RecordBuilder<CheckpointSequence>& record)
    {
        record.Field("sequenceName", &CheckpointSequence::sequenceName)
            .Field("difficultieList", &CheckpointSequence::difficultieList);
    }
};

} // namespace BingoGame
