#pragma once

#include "platform/engine/RecordInfo.h"

#include <limits>

namespace engine {

// One key of an AnimationCurve: a value at a time, with the slopes (value per second) with which the curve
// arrives at it and leaves it. An infinite out-tangent holds the key's value until the next key (a step).
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out)
    {
    }

    bool operator==(const Keyframe&) const = default;

    static void DescribeFields(RecordBuilder<Keyframe>& record)
    {
        record.Field("time", &Keyframe::time)
            .Field("value", &Keyframe::value)
            .Field("inTangent", &Keyframe::inTangent)
            .Field("outTangent", &Keyframe::outTangent);
    }
};

} // namespace engine
