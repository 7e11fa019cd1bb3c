#pragma once

#include "platform/engine/RecordInfo.h"

namespace engine {

// An alpha of a Gradient at a time in [0, 1].
struct GradientAlphaKey
{
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float keyAlpha, float keyTime) : alpha(keyAlpha), time(keyTime) {}

    bool operator==(const GradientAlphaKey&) const = default;

    static void DescribeFields(RecordBuilder<GradientAlphaKey>& record)
    {
        record.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
    }
};

} // namespace engine
