#include "platform/tween/Easing.h"

#include "platform/engine/AnimationCurve.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

namespace tween::testing {

namespace {

struct EaseCase
{
    Ease ease;
    float middle;
};

// The value at the middle of each ease, worked out by hand from its formula; every ease starts at 0 and
// ends at 1.
constexpr EaseCase kEases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 0.29289322f},
    {Ease::OutSine, 0.70710678f},
    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},
    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},
    {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.13397460f},
    {Ease::OutCirc, 0.86602540f},
    {Ease::InOutCirc, 0.5f},
    // 2^-5 times sin(pi/6), below and above the end.
    {Ease::InElastic, -0.015625f},
    {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},
    // (s + 1) / 8 - s / 4 with s = 1.70158.
    {Ease::InBack, -0.0876975f},
    {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},
    {Ease::InBounce, 0.234375f},
    {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
    {Ease::Flash, 0.5f},
    {Ease::InFlash, 0.25f},
    {Ease::OutFlash, 0.75f},
    {Ease::InOutFlash, 0.5f},
};

} // namespace

TEST(Easing, EveryEase_StartsAtZero_EndsAtOne_AndPassesItsMiddle)
{
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.middle, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Easing, Parameters_ChangeTheShape)
{
    const struct
    {
        Ease ease;
        float t;
        float amplitude;
        float expected;
    } cases[] = {
        // Two flash strokes: out to the end and back to the start.
        {Ease::Flash, 0.5f, 2.0f, 1.0f},
        {Ease::Flash, 0.75f, 2.0f, 0.5f},
        {Ease::Flash, 1.0f, 2.0f, 0.0f},
        {Ease::InFlash, 0.75f, 2.0f, 0.75f},
        // Three strokes end at the end again.
        {Ease::OutFlash, 1.0f, 3.0f, 1.0f},
        // Back with no overshoot is a cubic.
        {Ease::InBack, 0.5f, 0.0f, 0.125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t, c.amplitude, 0.3f), c.expected, 1e-5f);
    }
}

TEST(Easing, FractionsOutsideTheLoop_AreClamped)
{
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 2.0f), 1.0f);
}

class EaseOfTween : public TweenTest
{
};

TEST_F(EaseOfTween, Curve_IsEvaluatedAtTheElapsedFraction)
{
    // A pop: up to 1.5 times the change at 30 % of the tween and back to the start at the end.
    const engine::AnimationCurve pop({{0.0f, 0.0f}, {0.3f, 1.5f}, {1.0f, 0.0f}});
    Driven driven;
    driven.value = 1.0f;
    Tweens::To<float>(driven.Getter(), driven.Setter(), 1.5f, 10.0f).SetEase(pop);
    Step(24); // 3 s of 10
    EXPECT_NEAR(driven.value, 1.75f, 1e-5f);
    Step(56);
    EXPECT_NEAR(driven.value, 1.0f, 1e-5f);
}

TEST_F(EaseOfTween, Unset_AndNewTweens_UseTheDefaultEase)
{
    Tweens::SetDefaultEase(Ease::InQuad);
    Driven a;
    Driven b;
    Tweens::To<float>(a.Getter(), a.Setter(), 1.0f, 1.0f);
    Tweens::To<float>(b.Getter(), b.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear).SetEase(Ease::Unset);
    Step(4);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_FLOAT_EQ(b.value, 0.25f);
}

} // namespace tween::testing
