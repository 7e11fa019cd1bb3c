#pragma once

#include "platform/engine/RecordInfo.h"

#include <cstdint>

namespace BingoGame {

// One stage of a positions-fixed round: allotNumber calls, callNumber of which hit flagged cells.
class CallIdConfig
{
public:
    int32_t allotNumber = 0;
    int32_t callNumber = 0;

    int32_t AllotNumber() const noexcept { return allotNumber; }
    int32_t CallNumber() const noexcept { return callNumber; }

    static void DescribeFields(engine::RecordBuilder<CallIdConfig>& record)
    {
        record.Field("allotNumber", &CallIdConfig::allotNumber).Field("callNumber", &CallIdConfig::callNumber);
    }
};

} // namespace BingoGame
