#pragma once

#include "game/bingo/CallIdConfig.h"
#include "game/bingo/DefaultCallGridId.h"
#include "platform/engine/RecordInfo.h"

#include <vector>

namespace BingoGame {

// The call layout of a four-card round: one grid per card and the stages.
class DefaultCallGridId_Four
{
public:
    DefaultCallGridId grid1;
    DefaultCallGridId grid2;
    DefaultCallGridId grid3;
    DefaultCallGridId grid4;
    std::vector<CallIdConfig> callIdConfigs;

    static void DescribeFields(engine::RecordBuilder<DefaultCallGridId_Four>& record)
    {
        record.Field("grid1", &DefaultCallGridId_Four::grid1)
            .Field("grid2", &DefaultCallGridId_Four::grid2)
            .Field("grid3", &DefaultCallGridId_Four::grid3)
            .Field("grid4", &DefaultCallGridId_Four::grid4)
            .Field("callIdConfigs", &DefaultCallGridId_Four::callIdConfigs);
    }
};

} // namespace BingoGame
