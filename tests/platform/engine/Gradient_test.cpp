/*
 * Checks gradients, whose colour and alpha come from two separate key lists, each sampled at the
 * requested time. Comparisons go channel by channel with a small tolerance, because blending
 * leaves rounding errors.
 */
#include "platform/engine/Gradient.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

void ExpectColor(Color actual, Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(Gradient, New_IsOpaqueWhite)
{
    ExpectColor(Gradient().Evaluate(0.3f), Color::white());
}

TEST(Gradient, ColourAndAlphaKeys_BlendOnTheirOwn)
{
    Gradient gradient;
    // Both lists are given out of time order. At 0.25 the colour is a quarter of the way from red
    // to blue, while alpha is halfway to its last key at 0.5; after that alpha stays 0.
    gradient.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const struct
    {
        float time;
        Color expected;
    } cases[] = {
        {-1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {0.25f, {0.75f, 0.0f, 0.25f, 0.5f}},
        {0.75f, {0.25f, 0.0f, 0.75f, 0.0f}},
        {2.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectColor(gradient.Evaluate(c.time), c.expected);
    }
}

TEST(Gradient, FixedMode_TakesTheNextKey)
{
    Gradient gradient;
    gradient.SetKeys({{Color::red(), 0.0f}, {Color::green(), 0.5f}, {Color::blue(), 1.0f}}, {});
    gradient.SetMode(GradientMode::Fixed);
    // A key covers the span up to and including its own time: 0.5 is still green, 0.51 already
    // blue.
    ExpectColor(gradient.Evaluate(0.25f), Color::green());
    ExpectColor(gradient.Evaluate(0.5f), Color::green());
    ExpectColor(gradient.Evaluate(0.51f), Color::blue());
}

} // namespace
} // namespace engine::testing
