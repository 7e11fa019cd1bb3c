/*
 * Parses hexadecimal colour texts, converts HSL to RGB, shifts brightness and finds the palette
 * entry closest to a target. Hue, saturation and value are read through one RGB to HSV conversion,
 * with byte colours turned into float colours first. Both palette searches score each entry into a
 * list and return the position of the smallest score, so the earliest of equal scores wins.
 */
#include "vantel/utils/ColourUtils.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/base/Utf16.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <vector>

namespace QX::Vantel {

using engine::Color;
using engine::Color32;
using engine::Mathf;

namespace {

bool IsNumberWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Two characters read as a hexadecimal number, white space allowed around the digits.
float ReadPair(std::string_view pair)
{
    // Trimming lets " F" read as 15, while a pair of two blanks ends up empty and is refused
    // below.
    while (!pair.empty() && IsNumberWhiteSpace(pair.front())) {
        pair.remove_prefix(1);
    }
    while (!pair.empty() && IsNumberWhiteSpace(pair.back())) {
        pair.remove_suffix(1);
    }
    if (pair.empty()) {
        throw base::FormatException("Input string was not in a correct format.");
    }
    int value = 0;
    for (const char c : pair) {
        const int digit = base::Text::HexDigitValue(c);
        if (digit < 0) {
            throw base::FormatException("Input string was not in a correct format.");
        }
        // For "c2" this gives 12, then 12 * 16 + 2 = 194.
        value = value * 16 + digit;
    }
    return static_cast<float>(value);
}

// Packs hue, saturation and value into r, g and b of a Color, which is why the getters below read
// .r for hue, .g for saturation and .b for value.
Color HSVOf(Color colour)
{
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    Color::RGBToHSV(colour, h, s, v);
    return Color(h, s, v, 1.0f);
}

void RequireColours(std::span<const Color32> colours)
{
    if (colours.empty()) {
        throw base::InvalidOperationException("Sequence contains no elements");
    }
}

} // namespace

const base::Culture& ColourUtils::CULTURE()
{
    return base::Culture::Invariant();
}

Color ColourUtils::Parse(std::string_view text)
{
    // Lengths are counted in UTF-16 units, not UTF-8 bytes, so a non-ASCII character weighs one or
    // two here. Nine is "#" plus eight digits.
    const int32_t length = base::Text::Utf16Length(text);
    if (length == 0 || length > 9) {
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (text.front() == '#') {
        text.remove_prefix(1);
    }
    // Nine characters without a leading "#" pass the first check and are turned away by this one.
    const int32_t digits = base::Text::Utf16Length(text);
    if (digits != 6 && digits != 8) {
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    // A character outside ASCII sits in some pair and is no hexadecimal digit.
    if (static_cast<int32_t>(text.size()) != digits) {
        throw base::FormatException("Input string was not in a correct format.");
    }
    // Each character is a single byte by now, so these byte offsets fall exactly on the pairs.
    const float r = ReadPair(text.substr(0, 2));
    const float g = ReadPair(text.substr(2, 2));
    const float b = ReadPair(text.substr(4, 2));
    const float a = digits == 8 ? ReadPair(text.substr(6, 2)) : 255.0f;
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

Color ColourUtils::ColorFromHSL(float h, float s, float l)
{
    if (l == 0.0f) {
        return Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    if (s == 0.0f) {
        return Color(l, l, l, 1.0f);
    }
    // p and q are the lowest and highest channel values, and their mean is l. With h = 0, s = 1
    // and l = 0.5, q is 1 and p is 0; red is sampled at a third of the wheel and gets 1, while
    // green at 0 and blue at two thirds get about 0.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return Color(GetColorComponent(p, q, h + 0.33333334f), GetColorComponent(p, q, h),
                 GetColorComponent(p, q, h - 0.33333334f), 1.0f);
}

float ColourUtils::GetColorComponent(float p, float q, float t)
{
    // One turn either way is enough because h lies in 0 to 1 and is shifted by a third at most.
    if (t < 0.0f) {
        t += 1.0f;
    } else if (t > 1.0f) {
        t -= 1.0f;
    }
    // Round the wheel a channel climbs from p to q over the first sixth, stays at q until one
    // half, falls back to p by two thirds and remains there.
    if (t < 0.16666667f) {
        return p + (q - p) * 6.0f * t;
    }
    if (t < 0.5f) {
        return q;
    }
    if (t < 0.6666667f) {
        return p + (q - p) * (0.6666667f - t) * 6.0f;
    }
    return p;
}

Color ColourUtils::Darken(Color colour, float amount)
{
    return Color(Mathf::Clamp01(colour.r - amount), Mathf::Clamp01(colour.g - amount),
                 Mathf::Clamp01(colour.b - amount), colour.a);
}

Color ColourUtils::Lighten(Color colour, float amount)
{
    return Color(Mathf::Clamp01(colour.r + amount), Mathf::Clamp01(colour.g + amount),
                 Mathf::Clamp01(colour.b + amount), colour.a);
}

float ColourUtils::GetHue(Color colour)
{
    return HSVOf(colour).r;
}

float ColourUtils::GetSaturation(Color colour)
{
    return HSVOf(colour).g;
}

float ColourUtils::GetValue(Color colour)
{
    return HSVOf(colour).b;
}

float ColourUtils::GetHue(Color32 colour)
{
    return GetHue(static_cast<Color>(colour));
}

float ColourUtils::GetSaturation(Color32 colour)
{
    return GetSaturation(static_cast<Color>(colour));
}

float ColourUtils::GetValue(Color32 colour)
{
    return GetValue(static_cast<Color>(colour));
}

bool ColourUtils::IsEqualTo(Color a, Color b)
{
    return Mathf::Approximately(a.r, b.r) && Mathf::Approximately(a.g, b.g) && Mathf::Approximately(a.b, b.b) &&
           Mathf::Approximately(a.a, b.a);
}

bool ColourUtils::IsEqualTo(Color32 a, Color32 b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

int32_t ColourUtils::ColorDiff(Color32 a, Color32 b)
{
    const int32_t dr = static_cast<int32_t>(a.r) - static_cast<int32_t>(b.r);
    const int32_t dg = static_cast<int32_t>(a.g) - static_cast<int32_t>(b.g);
    const int32_t db = static_cast<int32_t>(a.b) - static_cast<int32_t>(b.b);
    // The fraction is dropped, so different distances can tie: differences of (1, 0, 0) and (1, 1,
    // 0) both give 1. The sum of squares is at most 195075, well within 32 bits.
    return Mathf::CastToInt(Mathf::Sqrt(static_cast<float>(dr * dr + dg * dg + db * db)));
}

float ColourUtils::ColorNum(Color32 colour)
{
    // Ranges from 0 to 200, since saturation and value count up to 100 each.
    return GetSaturation(colour) * 100.0f + GetValue(colour) * 100.0f;
}

float ColourUtils::GetHueDistance(float a, float b)
{
    const float d = Mathf::Abs(a - b);
    // Hue is circular, so 0.9 and 0.1 are 0.2 apart rather than 0.8, and no distance exceeds 0.5.
    return d > 0.5f ? 1.0f - d : d;
}

int32_t ColourUtils::GetClosestColourFromRGB(std::span<const Color32> colours, Color32 target)
{
    RequireColours(colours);
    std::vector<int32_t> diffs;
    diffs.reserve(colours.size());
    for (const Color32 colour : colours) {
        diffs.push_back(ColorDiff(colour, target));
    }
    const auto nearest = std::min_element(diffs.begin(), diffs.end());
    return static_cast<int32_t>(nearest - diffs.begin());
}

int32_t ColourUtils::GetClosestWeightedColour(std::span<const Color32> colours, Color32 target)
{
    RequireColours(colours);
    const float hue = GetHue(target);
    const float num = ColorNum(target);
    std::vector<float> scores;
    scores.reserve(colours.size());
    for (const Color32 colour : colours) {
        // The first term reaches 200 and the hue term only 0.5, so one point of saturation plus
        // value outweighs even opposite hues. Hue decides mainly between entries that are
        // otherwise nearly level.
        scores.push_back(Mathf::Abs(ColorNum(colour) - num) + GetHueDistance(GetHue(colour), hue));
    }
    const auto nearest = std::min_element(scores.begin(), scores.end());
    return static_cast<int32_t>(nearest - scores.begin());
}

} // namespace QX::Vantel
