#pragma once
// Colours from and to hexadecimal texts and HSL, lighter and darker shades, HSV components and matching a
// colour against a palette.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace base {
class Culture;
} // namespace base

namespace QX::Vantel {

class ColourUtils
{
public:
    ColourUtils() = delete;

    // The culture hexadecimal texts are read in: the invariant one.
    static const base::Culture& CULTURE();
    // The number style of hexadecimal text with white space allowed before and after it.
    static constexpr int32_t HEX = 515;

    // "#RRGGBB", "#RRGGBBAA" or either without "#" (digits of either case; alpha 255 when left out). Any
    // other length, an empty text or one over 9 characters gives (0, 0, 0, 0); a pair that is not
    // hexadecimal throws base::FormatException.
    static engine::Color Parse(std::string_view text);
    // The opaque colour of hue, saturation and lightness, each 0 to 1.
    static engine::Color ColorFromHSL(float h, float s, float l);
    // r, g and b lowered / raised by amount and clamped to [0, 1]; alpha kept.
    static engine::Color Darken(engine::Color colour, float amount);
    static engine::Color Lighten(engine::Color colour, float amount);
    // The H, S and V components, each 0 to 1.
    static float GetHue(engine::Color colour);
    static float GetSaturation(engine::Color colour);
    static float GetValue(engine::Color colour);
    static float GetHue(engine::Color32 colour);
    static float GetSaturation(engine::Color32 colour);
    static float GetValue(engine::Color32 colour);
    // All four components approximately equal (floats) / equal (bytes).
    static bool IsEqualTo(engine::Color a, engine::Color b);
    static bool IsEqualTo(engine::Color32 a, engine::Color32 b);
    // The index of the first colour nearest target by the distance of r, g and b (alpha ignored), cut to a
    // whole number. An empty list throws base::InvalidOperationException.
    static int32_t GetClosestColourFromRGB(std::span<const engine::Color32> colours, engine::Color32 target);
    // The index of the first colour nearest target by saturation plus value, each in percent, plus the
    // distance of their hues round the colour wheel. An empty list throws base::InvalidOperationException.
    static int32_t GetClosestWeightedColour(std::span<const engine::Color32> colours, engine::Color32 target);

private:
    static int32_t ColorDiff(engine::Color32 a, engine::Color32 b);
    static float ColorNum(engine::Color32 colour);
    static float GetHueDistance(float a, float b);
    static float GetColorComponent(float p, float q, float t);
};

} // namespace QX::Vantel
