#pragma once

#include "game/bingo/CallIdConfig.h"
#include "game/bingo/DefaultCallGridId.h"
#include "platform/engine/RecordInfo.h"

#include <vector>

namespace BingoGame {

// The call layout of a one-card round: its own grid and its stages.
class DefaultCallGridId_One : public DefaultCallGridId
{
public:
    std::vector<CallIdConfig> callIdConfigs;

    static void DescribeFields(engine::RecordBuilder<DefaultCallGridId_One>& record)
    {
        record.Field("GridId", &DefaultCallGridId_One::GridId)
            .Field("callIdConfigs", &DefaultCallGridId_One::callIdConfigs);
    }
};

} // namespace BingoGame
