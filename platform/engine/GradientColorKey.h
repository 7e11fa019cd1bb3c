#pragma once

#include "platform/engine/RecordInfo.h"
#include "platform/engine/math/Color.h"

namespace engine {

// A colour of a Gradient at a time in [0, 1] (its alpha is not used; alpha keys carry the alpha).
struct GradientColorKey
{
    Color color = Color::white();
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color keyColor, float keyTime) : color(keyColor), time(keyTime) {}

    bool operator==(const GradientColorKey&) const = default;

    static void DescribeFields(RecordBuilder<GradientColorKey>& record)
    {
        record.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
    }
};

} // namespace engine
