/*
 * Converts colours between gamma and linear space and between RGB and HSV, and formats them as
 * text. The conversions work on r, g and b; alpha is passed through by the space conversions and
 * set to 1 by HSVToRGB. The ToString overloads all end in the last one, which picks the default
 * format.
 */
#include "platform/engine/math/Color.h"

#include "platform/base/NumberFormat.h"

#include <cmath>

namespace engine {

namespace {

// The sRGB transfer curve, per channel.
float GammaToLinear(float c)
{
    // The straight piece meets the power curve at the threshold: 0.04045 / 12.92 is about
    // 0.0031308, the threshold of the way back. Negative input takes the straight piece, so pow
    // gets no negative base.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float c)
{
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

} // namespace

float& Color::operator[](int index)
{
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw base::IndexOutOfRangeException("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

Color Color::linear() const
{
    return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a};
}

Color Color::gamma() const
{
    return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a};
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v)
{
    const float max = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    const float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // A grey has no hue; returning 0 here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths = 0.0f;
    // The largest channel picks the centre, 0 for red, 2 for green and 4 for blue, and the other
    // two shift it by at most 1 either way.
    if (max == rgb.r) {
        sixths = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sixths = (rgb.b - rgb.r) / delta + 2.0f;
    } else {
        sixths = (rgb.r - rgb.g) / delta + 4.0f;
    }
    h = sixths / 6.0f;
    // Hues on the blue side of red come out negative: (1, 0, 0.5) gives -0.5 sixths, so h is
    // -0.083 and wraps to 0.917.
    if (h < 0.0f) {
        h += 1.0f;
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr)
{
    Color result(v, v, v, 1.0f);
    if (s != 0.0f) {
        // Subtracting the floor wraps any hue, so -0.25 counts as 0.75. For h = 0.25 with s and v
        // at 1, sector is 1.5, f is 0.5, p is 0 and q is 0.5, and case 1 gives (0.5, 1, 0).
        const float sector = (h - std::floor(h)) * 6.0f;
        const float whole = std::floor(sector);
        const float f = sector - whole;
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (Mathf::CastToInt(whole)) {
        case 0:
            result = {v, t, p, 1.0f};
            break;
        case 1:
            result = {q, v, p, 1.0f};
            break;
        case 2:
            result = {p, v, t, 1.0f};
            break;
        case 3:
            result = {p, q, v, 1.0f};
            break;
        case 4:
            result = {t, p, v, 1.0f};
            break;
        default:
            result = {v, p, q, 1.0f};
            break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

std::string Color::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Color::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Color::ToString(std::string_view format, const base::Culture& culture) const
{
    const std::string_view f = format.empty() ? std::string_view("F3") : format;
    return "RGBA(" + base::ToString(r, f, culture) + ", " + base::ToString(g, f, culture) + ", " +
           base::ToString(b, f, culture) + ", " + base::ToString(a, f, culture) + ")";
}

std::string FormatValue(Color value, std::string_view spec, const base::Culture& culture)
{
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
