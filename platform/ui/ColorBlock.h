#pragma once

#include "platform/engine/RecordInfo.h"
#include "platform/engine/math/Color.h"

namespace ui {

// The tints of a selectable's colour transition, one per state, each multiplied by colorMultiplier; a
// change of state fades to the new tint over fadeDuration seconds of unscaled time.
struct ColorBlock
{
    engine::Color normalColor = engine::Color::white();
    engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;

    static void DescribeFields(engine::RecordBuilder<ColorBlock>& record)
    {
        record.Field("normalColor", &ColorBlock::normalColor)
            .Field("highlightedColor", &ColorBlock::highlightedColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("selectedColor", &ColorBlock::selectedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier)
            .Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

} // namespace ui
