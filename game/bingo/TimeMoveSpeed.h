#pragma once

#include "platform/engine/RecordInfo.h"

// The reels' speed from a point in time on.
class TimeMoveSpeed
{
public:
    float TimeSpot = 0.0f;
    float Speed = 0.0f;

    static void DescribeFields(engine::RecordBuilder<TimeMoveSpeed>& record)
    {
        record.Field("TimeSpot", &TimeMoveSpeed::TimeSpot).Field("Speed", &TimeMoveSpeed::Speed);
    }
};
