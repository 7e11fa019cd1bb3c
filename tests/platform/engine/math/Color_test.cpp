/*
 * Checks colour values in floats and in bytes: conversion between the two, blending,
 * hue-saturation-value, linear and gamma space, and plain arithmetic. The rounding rules are the
 * main point, since converting a float to a byte rounds to nearest while blending bytes cuts the
 * fraction off. Float results are compared within a tolerance.
 */
#include "platform/engine/math/Color.h"

#include "platform/engine/math/Color32.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

void ExpectNear(Color actual, Color expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(Color32Conversion, FromColor_ClampsThenRoundsHalvesToEven)
{
    struct Case
    {
        float channel;
        std::uint8_t expected;
    };
    // The channel is limited to 0..1, scaled by 255 and rounded, with exact halves going to the
    // even neighbour: 126.5 gives 126, but 1.5 gives 2. Not-a-number ends up as 0.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {0.5f / 255.0f, 0}, // 0.5 -> 0
        {1.5f / 255.0f, 2}, // 1.5 -> 2
        {2.5f / 255.0f, 2}, // 2.5 -> 2
        {126.5f / 255.0f, 126},
        {0.2f, 51},
        {-0.3f, 0},
        {1.7f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const Color32 converted = Color(c.channel, 0.0f, 1.0f, c.channel);
        EXPECT_EQ(converted.r, c.expected);
        EXPECT_EQ(converted.a, c.expected);
        EXPECT_EQ(converted.b, 255);
    }
}

TEST(Color32Conversion, ToColor_DividesBy255)
{
    const Color c = Color32(255, 51, 0, 128);
    ExpectNear(c, {1.0f, 0.2f, 0.0f, 128.0f / 255.0f});
    // Every byte survives the round trip.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color32 back = Color(Color32(byte, byte, byte, byte));
        ASSERT_EQ(back.g, byte);
    }
}

TEST(Color32Lerp, Fractions_CutTowardZeroAndTClamps)
{
    struct Case
    {
        std::uint8_t from;
        std::uint8_t to;
        float t;
        std::uint8_t expected;
    };
    // The blended value is cut, not the difference. From 255 to 0 at one half, cutting the
    // difference of 127.5 to 127 would give 128 instead of 127.
    const Case cases[] = {
        {0, 255, 0.5f, 127},  // 127.5
        {255, 0, 0.5f, 127},  // 127.5 going down
        {10, 13, 0.9f, 12},   // 12.7
        {100, 0, 0.333f, 66}, // 66.7
        {10, 13, 1.5f, 13},   // t clamps to 1
        {10, 13, -1.0f, 10},  // and to 0
    };
    for (const Case& c : cases) {
        // The bytes are widened to int because a stream would print them as characters.
        SCOPED_TRACE(testing::Message() << int{c.from} << " -> " << int{c.to} << " at " << c.t);
        const Color32 result = Color32::Lerp({c.from, 0, 0, c.from}, {c.to, 0, 0, c.to}, c.t);
        EXPECT_EQ(result.r, c.expected);
        EXPECT_EQ(result.a, c.expected);
    }
}

TEST(ColorHsv, RoundTripAndKnownHues)
{
    struct Case
    {
        Color rgb;
        float h;
        float s;
        float v;
    };
    // The hue runs from 0 to 1 over six sectors. For (0.2, 0.4, 0.3) green leads with a spread of
    // 0.2, so the hue is (2 + 0.1 / 0.2) / 6 = 5/12, and the saturation is 0.2 / 0.4 = 0.5. Greys
    // have no hue and report 0.
    const Case cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {{1.0f, 0.0f, 0.5f}, 11.0f / 12.0f, 1.0f, 1.0f}, // hue wraps below red
        {Color::gray(), 0.0f, 0.0f, 0.5f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
        {{0.2f, 0.4f, 0.3f}, 5.0f / 12.0f, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb.r << ", " << c.rgb.g << ", " << c.rgb.b);
        // Starting at -1, outside the valid range, shows up an output that the call fails to
        // write, even where 0 is expected.
        float h = -1.0f;
        float s = -1.0f;
        float v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        ExpectNear(Color::HSVToRGB(h, s, v), {c.rgb.r, c.rgb.g, c.rgb.b, 1.0f});
    }
    ExpectNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red()); // hue 1 is hue 0
    ExpectNear(Color::HSVToRGB(0.0f, 0.5f, 2.0f, true), {2.0f, 1.0f, 1.0f, 1.0f});
    // Without the last flag the finished channels are clamped: (2, 1, 1) becomes white. Clamping
    // the value of 2 beforehand would give (1, 0.5, 0.5).
    ExpectNear(Color::HSVToRGB(0.0f, 0.5f, 2.0f, false), {1.0f, 1.0f, 1.0f, 1.0f});
}

TEST(ColorSpaces, LinearAndGamma_InverseOfEachOtherAlphaKept)
{
    // The channels cover the curved part, the straight part near black and the end point. Alpha is
    // not a light intensity and passes through unchanged.
    const Color c(0.5f, 0.02f, 1.0f, 0.25f);
    const Color lin = c.linear();
    EXPECT_NEAR(lin.r, 0.2140411f, 1e-5f);
    EXPECT_NEAR(lin.g, 0.02f / 12.92f, 1e-7f); // the straight part of the curve
    EXPECT_NEAR(lin.b, 1.0f, 1e-6f);
    EXPECT_EQ(lin.a, 0.25f);
    ExpectNear(lin.gamma(), c);
}

TEST(ColorArithmetic, GrayscaleLerpAndEquality)
{
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color(1.0f, 0.0f, 0.0f).grayscale(), 0.299f, 1e-6f);
    ExpectNear(Color::Lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1.0f});
    ExpectNear(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
    ExpectNear(Color::LerpUnclamped(Color::clear(), Color::white(), 2.0f), {2.0f, 2.0f, 2.0f, 2.0f});
    ExpectNear(Color::red() * Color(0.5f, 1.0f, 1.0f, 0.5f), {0.5f, 0.0f, 0.0f, 0.5f});
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f) == Color::grey());
    // Equality allows a small difference, here 0.000005.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.500005f) == Color::gray());
    // Both have zero colour channels, so only alpha tells them apart.
    EXPECT_FALSE(Color::clear() == Color::black());
    Color indexed = Color::cyan();
    indexed[0] = 0.75f;
    EXPECT_EQ(indexed.r, 0.75f);
    // Indices 0 to 3 cover the four channels; 4 is the first one refused.
    EXPECT_THROW((void)indexed[4], base::IndexOutOfRangeException);
}

} // namespace
} // namespace engine
