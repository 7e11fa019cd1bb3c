#pragma once

#include "game/bingo/CallIdConfig.h"
#include "game/bingo/DefaultCallGridId.h"
#include "platform/engine/RecordInfo.h"

#include <vector>

namespace BingoGame {

// The call layout of a two-card round: one grid per card and the stages.
class DefaultCallGridId_Two
{
public:
    DefaultCallGridId grid1;
    DefaultCallGridId grid2;
    std::vector<CallIdConfig> callIdConfigs;

    static void DescribeFields(engine::RecordBuilder<DefaultCallGridId_Two>& record)
    {
        record.Field("grid1", &DefaultCallGridId_Two::grid1)
            .Field("grid2", &DefaultCallGridId_Two::grid2)
            .Field("callIdConfigs", &DefaultCallGridId_Two::callIdConfigs);
    }
};

} // namespace BingoGame
