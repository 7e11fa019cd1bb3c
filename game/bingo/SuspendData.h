#pragma once

#include "platform/engine/RecordInfo.h"

#include <string>

namespace BingoGame {

// One stop of the multiplier pointer: the multiplier, its label and where the pointer stops for it.
class SuspendData
{
public:
    float Times = 0.0f;
    std::string Describe;
    float Pos = 0.0f;

    static void DescribeFields(engine::RecordBuilder<SuspendData>& record)
    {
        record.Field("Times", &SuspendData::Times)
            .Field("Describe", &SuspendData::Describe)
            .Field("Pos", &SuspendData::Pos);
    }
};

} // namespace BingoGame
