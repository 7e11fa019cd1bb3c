#pragma once
// An RGBA colour of floats, nominally each 0 to 1 (values above 1 are HDR). Operators are hidden
// friends (see Vector2.h).

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Mathf.h"

#include <string>
#include <string_view>

namespace engine {

struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color(float red, float green, float blue) : r(red), g(green), b(blue), a(1.0f) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // 0 to 3 are r, g, b, a; anything else throws IndexOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    // Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The colour converted from gamma (sRGB) to linear space, and back; alpha is unchanged.
    Color linear() const;
    Color gamma() const;

    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value, each 0 to 1, of the colour's r, g and b.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // The opaque colour of hue h (wrapped into [0, 1)), saturation s and value v. Without hdr the
    // channels are clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    // "RGBA(r, g, b, a)" with each channel in format ("F3" when empty), invariant culture unless given.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const base::Culture& culture) const;

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    friend constexpr Color& operator+=(Color& x, Color y) { return x = x + y; }
    friend constexpr Color& operator-=(Color& x, Color y) { return x = x - y; }
    friend constexpr Color& operator*=(Color& x, Color y) { return x = x * y; }
    friend constexpr Color& operator*=(Color& x, float d) { return x = x * d; }
    friend constexpr Color& operator/=(Color& x, float d) { return x = x / d; }
    // Approximate: the squared distance of the four channels is below 1e-10.
    friend constexpr bool operator==(Color x, Color y)
    {
        const Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
    }
};

// Composite-formatting hook: an empty spec gives ToString().
std::string FormatValue(Color value, std::string_view spec, const base::Culture& culture);

} // namespace engine
