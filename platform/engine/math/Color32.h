#pragma once
// An RGBA colour of bytes. From a Color each channel is clamped to [0, 1], scaled by 255 and rounded
// (halves to even); to a Color it is divided by 255. Lerp cuts its result toward zero.

#include "platform/base/Culture.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const
    {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    // Per channel x + (y - x) * t with t clamped to [0, 1], cut to a whole byte.
    static Color32 Lerp(Color32 x, Color32 y, float t)
    {
        t = Mathf::Clamp01(t);
        return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
    }

    // "RGBA(r, g, b, a)"; a format, when given, applies to each channel.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const base::Culture& culture) const;

    friend constexpr bool operator==(Color32 x, Color32 y) = default;

private:
    static std::uint8_t ToByte(float channel)
    {
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
    static std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t)
    {
        const float value = static_cast<float>(x) + static_cast<float>(y - x) * t;
        return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::CastToInt(value), 0, 255));
    }
};

// Composite-formatting hook: an empty spec gives ToString().
std::string FormatValue(Color32 value, std::string_view spec, const base::Culture& culture);

} // namespace engine
