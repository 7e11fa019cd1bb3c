/*
 * Pins down the numeric edges of the Mathf helpers: saturation, ties, wrap-around, clamping and
 * degenerate ranges. Table-driven tests loop over small Case arrays and add the input to the
 * trace, so a failing row can be told from its neighbours. Exact comparison is used where the
 * result must be exact, and a tolerance where rounding may differ. The SmoothDamp tests differ in
 * that the caller's velocity variable carries state from one call to the next.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
// NaN compares unequal even to itself, so a float result that should be NaN has to be checked with
// std::isnan.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathfCast, CastToInt_NaNAndOutOfRange_ZeroOrSaturated)
{
    struct Case
    {
        float value;
        std::int32_t expected;
    };
    // A plain C++ cast from float to int32 is undefined for NaN and for values out of range, so
    // these rows fix a defined result: 0 for NaN and the nearer limit for the rest. In-range
    // values drop their fraction toward zero, so -1.9 gives -1 and not -2.
    const Case cases[] = {
        {kNaN, 0},
        {Mathf::Infinity, kIntMax},
        {Mathf::NegativeInfinity, kIntMin},
        {3e9f, kIntMax},
        {-3e9f, kIntMin},
        {2147483648.0f, kIntMax},    // 2^31: the first float past int32 max
        {-2147483648.0f, kIntMin},   // exactly int32 min, in range
        {2147483520.0f, 2147483520}, // the largest float below 2^31
        {1.9f, 1},
        {-1.9f, -1},
        {-0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::CastToInt(c.value), c.expected);
    }
}

TEST(MathfCast, CastToIntDouble_KeepsDigitsFloatWouldLose_SaturatesOutside)
{
    EXPECT_EQ(Mathf::CastToInt(16777217.0), 16777217); // a float would round this to 16777216
    // Truncation alone brings this value to 2147483647, so it lands on the limit with or without
    // saturation; 1e300 is the row that needs the clamp.
    EXPECT_EQ(Mathf::CastToInt(2147483647.9), kIntMax);
    EXPECT_EQ(Mathf::CastToInt(1e300), kIntMax);
    EXPECT_EQ(Mathf::CastToInt(-2147483648.9), kIntMin);
    EXPECT_EQ(Mathf::CastToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::CastToInt(-7.99), -7);
}

TEST(MathfRounding, RoundAndRoundToInt_Halves_GoToEven)
{
    struct Case
    {
        float value;
        float rounded;
    };
    // An exact half goes to the even neighbour: 1.5 and 2.5 both give 2, while 3.5 gives 4. The
    // rows at 2.49999 and 2.50001 show that the rule touches exact ties and nothing beside them.
    const Case cases[] =
        {
            {0.5f, 0.0f},
            {1.5f, 2.0f},
            {2.5f, 2.0f},
            {3.5f, 4.0f},
            {-0.5f, -0.0f},
            {-1.5f, -2.0f},
            {-2.5f, -2.0f},
            {2.49999f, 2.0f},
            {2.50001f, 3.0f},
            {-2.7f, -3.0f},
            {8388609.0f, 8388609.0f}, // above 2^23 every float is whole already
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Positive and negative zero compare equal, so the -0.5 row checks the magnitude of the
        // result but not the sign of its zero.
        EXPECT_EQ(Mathf::Round(c.value), c.rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<std::int32_t>(c.rounded));
    }
    EXPECT_EQ(Mathf::Round(Mathf::Infinity), Mathf::Infinity);
    EXPECT_TRUE(std::isnan(Mathf::Round(kNaN)));
}

TEST(MathfRounding, FloorCeilRoundToInt_NonFiniteAndHuge_Saturate)
{
    struct Case
    {
        float value;
        std::int32_t floor;
        std::int32_t ceil;
        std::int32_t round;
    };
    // The -0.5 row separates the three functions: floor goes down to -1, ceil up to 0, and the tie
    // rounds to the even 0. At 1e10 all three must meet the same int32 limit.
    const Case cases[] = {
        {-0.5f, -1, 0, 0},
        {0.5f, 0, 1, 0},
        {-3.0f, -3, -3, -3},
        {1e10f, kIntMax, kIntMax, kIntMax},
        {-1e10f, kIntMin, kIntMin, kIntMin},
        {kNaN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    }
}

TEST(MathfApproximately, Edges_RelativeMillionthOrEightDenormals)
{
    struct Case
    {
        float a;
        float b;
        bool expected;
    };
    // The bound scales with the larger operand and has a floor for values near zero. At 1e6 it is
    // about 1.000001, so a difference of 1 passes and 1.125 fails. Near zero a relative bound
    // would shrink to nothing, so the floor of 8 * Epsilon decides there.
    const Case cases[] = {
        {1.0f, 1.0000001f, true}, // one ulp
        {1.0f, 1.000002f, false}, // above a millionth
        {-1.0f, -1.0000001f, true},
        {1e6f, 1e6f + 1.0f, true},            // just inside a millionth of 1e6
        {1e6f, 1e6f + 1.125f, false},         // just outside
        {0.0f, 1e-44f, true},                 // 7 denormals, under 8 * Epsilon
        {0.0f, Mathf::Epsilon * 8.0f, false}, // exactly the bound: the test is strict
        {0.0f, 1.5e-44f, false},              // 11 denormals
        {0.0f, -0.0f, true},
        {1.0f, kNaN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // Swapping the operands must not change the answer, which would break if the bound were
        // scaled by the first argument alone.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

TEST(MathfAngles, DeltaLerpMoveTowardsAngle_TakeTheShortWayRound)
{
    // The raw difference is 340 degrees; going the other way is 20 degrees, hence -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // A half turn is equally far both ways, and the result must be +180 rather than -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
    // The result is start plus half of the +20 delta, so it reads 360 and is not wrapped back to
    // 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f); // t clamps to 1
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step of 50 exceeds the 20 degrees left, so the target comes back as it was given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfWrap, RepeatAndPingPong_WrapNegativeAndLargeValues)
{
    struct Case
    {
        float t;
        float length;
        float repeat;
        float pingPong;
    };
    // For t = -1 and length 3, Repeat gives -1 + 3 = 2. PingPong runs over a period of twice the
    // length: -1 wraps to 5 in [0, 6), and 3 - |5 - 3| = 1. At t = 3 Repeat has already restarted
    // at 0, while PingPong is at its peak of 3.
    const Case cases[] = {
        {-1.0f, 3.0f, 2.0f, 1.0f}, {4.0f, 3.0f, 1.0f, 2.0f}, {7.0f, 3.0f, 1.0f, 1.0f},
        {3.0f, 3.0f, 0.0f, 3.0f},  {0.0f, 3.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }
}

TEST(MathfInterpolation, LerpInverseLerpSmoothStep_ClampAndDegenerateRange)
{
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Reversed ends still work: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    // Equal ends would mean 0 / 0, so the result is fixed at 0 instead of NaN.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfMoveTowards, MaxDelta_NeverOvershoots)
{
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    // The step is given as a positive size; its direction comes from the target, so 3 moves the
    // value to -3.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0f, 5.0f, 0.0f), 5.0f);
}

TEST(MathfSign, ZeroAndNegativeZero_GiveOne)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero counts as not below zero, so a test of the sign bit would give the wrong
    // answer here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(MathfMinMax, Lists_PickExtremesAndEmptyGivesZero)
{
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.5f}), 7.5f);
    EXPECT_EQ(Mathf::Min({4, 9, -2}), -2);
    EXPECT_EQ(Mathf::Max({4, 9, -2}), 9);
    const std::vector<float> none;
    // An empty list has no extreme, and both functions answer 0 instead of reading a first
    // element.
    EXPECT_EQ(Mathf::Min(none), 0.0f);
    EXPECT_EQ(Mathf::Max(std::span<const std::int32_t>{}), 0);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-7.0f, 0.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(MathfSmoothDamp, Approach_ReachesTargetWithoutOvershoot)
{
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // 300 frames of 1/60 s make 5 s, more than 16 smoothing times of 0.3 s, which leaves ample
    // time to settle within the final tolerance.
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        // Together with the upper bound this demands a steady climb: no overshoot and no swing
        // back on any frame.
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathfSmoothDamp, MaxSpeed_CapsTheStep)
{
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        const float next = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
        // A speed of 5 over 0.1 s allows a step of 0.5; the extra 1e-4 absorbs float rounding. The
        // target of 1000 is far enough away that the cap matters through all ten steps.
        EXPECT_LE(next - value, 5.0f * 0.1f + 1e-4f);
        value = next;
    }
}

TEST(MathfSmoothDamp, ZeroDeltaTime_LeavesValueAndVelocity)
{
    float velocity = 2.0f;
    // A velocity worked out as distance over time would be 0 / 0 here, so a zero time step must
    // leave the caller's velocity of 2 untouched.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(MathfPowerOfTwo, IsNextClosest_EdgesAndLimits)
{
    struct Case
    {
        std::int32_t value;
        bool isPower;
        std::int32_t next;
        std::int32_t closest;
    };
    // For 5 the neighbours are 4 and 8 at distances 1 and 3, so the closest is 4; for 6 both are 2
    // away and the larger wins. Zero and negative inputs are not powers and give 0 for both
    // searches.
    const Case cases[] = {
        {0, false, 0, 0},
        {-8, false, 0, 0},
        {1, true, 1, 1},
        {3, false, 4, 4}, // a tie goes up
        {5, false, 8, 4},
        {6, false, 8, 8},
        {64, true, 64, 64},
        {1 << 30, true, 1 << 30, 1 << 30},
        {(1 << 30) + 1, false, 0, 1 << 30}, // no int32 power of two above 2^30
        {kIntMin, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
    }
}

TEST(MathfPerlinNoise, Grid_InUnitRangeSmoothAndFixed)
{
    // The two trackers start at the opposite ends of the range, so the samples pull them apart.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = -200; i < 200; ++i) {
        for (int j = -20; j < 20; ++j) {
            // Steps of 0.173 and 0.311 are not whole numbers, so the 16000 samples fall at varied
            // places inside the noise cells, on both sides of zero.
            const float x = static_cast<float>(i) * 0.173f;
            const float y = static_cast<float>(j) * 0.311f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            // A tiny step moves the value only a little: no jumps at cell edges.
            ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 5e-3f);
            // Exact equality on a repeated call shows that the result depends on the coordinates
            // alone and not on earlier calls.
            ASSERT_EQ(Mathf::PerlinNoise(x, y), n);
            lowest = Mathf::Min(lowest, n);
            highest = Mathf::Max(highest, n);
        }
    }
    // A constant result such as 0.5 would pass the checks in the loop; these two bounds demand
    // real variation.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

} // namespace
} // namespace engine
