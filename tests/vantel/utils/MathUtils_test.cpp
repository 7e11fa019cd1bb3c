/*
 * Pins the numeric results of the math helpers: short texts for large numbers, scalar ranges and
 * rounding, frame-based smoothing, random draws, vector geometry and Bezier curves. Most tests
 * walk a table of inputs and expected results, with SCOPED_TRACE naming the failing row. Three
 * kinds of shared state matter: the culture is set by a scope object, the frame delta by stepping
 * the engine loop, and the random sequence by seeding. Tests that depend on one of these set it up
 * before calling the helper.
 */
#include "vantel/utils/MathUtils.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QX::Vantel::Utils::MathUtils;

constexpr float kNear = 1e-5f;

// Compares component by component. A tolerance of 0 demands exact equality, which the conversion
// tests use.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kNear)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathUtilsLargeNum, Integers_CutTwoDecimalsAndPickTheGroupSuffix)
{
    // Digits are grouped in threes from the right, and the two after the leading group are cut,
    // not rounded: 12345 splits into 12 and 345 and gives "12.34K". Values below 1000 in size stay
    // whole. The smallest 32-bit integer is a case of its own because its positive counterpart
    // does not fit in 32 bits.
    struct Case
    {
        std::int32_t value;
        bool showDecimals;
        const char* text;
    } cases[] = {
        {0, true, "0"},
        {999, true, "999"},
        {-999, true, "-999"},
        {1000, true, "1.00K"},
        {-1000, true, "-1.00K"},
        {1005, true, "1.00K"},
        {1050, true, "1.05K"},
        {1234, true, "1.23K"},
        {1500, true, "1.50K"},
        {12345, true, "12.34K"},
        {999999, true, "999.99K"}, // cut, never rounded up to 1000.00K or 1.00M
        {1000000, true, "1.00M"},
        {-1234, true, "-1.23K"},
        {2147483647, true, "2.14B"},
        {std::numeric_limits<std::int32_t>::min(), true, "-2.14B"},
        {1500, false, "1K"},
        {999999, false, "999K"},
        {12345, false, "12K"},
        {123456, false, "123K"},
        {-999, false, "-999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.showDecimals ? "" : " without decimals"));
        EXPECT_EQ(MathUtils::ToLargeNum(c.value, c.showDecimals), c.text);
    }
    EXPECT_EQ(MathUtils::ToLargeNum(std::int32_t{1234}), "1.23K"); // decimals by default
}

TEST(MathUtilsLargeNum, WideAndFloatingValues_RoundOnceThenCut)
{
    // Values below a thousand are written with the culture's decimal separator, so "999.5" below
    // needs a fixed culture.
    base::CultureScope culture(base::Culture::EnUS());
    // Nineteen digits leave 9 in front of six groups of three. The sixth suffix, at index 5 of the
    // table, is "AB".
    EXPECT_EQ(MathUtils::ToLargeNum(std::int64_t{9223372036854775807}), "9.22AB");
    EXPECT_EQ(MathUtils::ToLargeNum(std::int64_t{-1000}), "-1.00K");
    EXPECT_EQ(MathUtils::ToLargeNum(std::int64_t{-999}), "-999");
    EXPECT_EQ(MathUtils::ToLargeNum(std::int64_t{1000000000000000}), "1.00AA");

    // The suffix index is the number of full groups after the leading one, less one. 1e90 has 30
    // groups and takes index 29, "AZ"; 1e93 takes index 30, "BA". The largest double has 309
    // digits, so 179 is followed by 102 groups and index 101 gives "DT".
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {
        {999.5, "999.5"},    {999.9, "999.9"}, {-999.99, "-999.99"},
        {1234.5, "1.23K"},   // written as 1235 first
        {999999.6, "1.00M"}, // rounding comes before the digits are counted
        {-1000.0, "-1.00K"}, {1e15, "1.00AA"}, {1e30, "1.00AF"},
        {1e90, "1.00AZ"},    {1e93, "1.00BA"}, {std::numeric_limits<double>::max(), "179.76DT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtils::ToLargeNum(c.value), c.text);
    }
    // A float keeps 7 significant digits: 123456789 becomes 123456800.
    EXPECT_EQ(MathUtils::ToLargeNum(123456789.0f), "123.45M");
    EXPECT_EQ(MathUtils::ToLargeNum(999.5f), "999.5");
    // NaN and the infinities have no digits to group and come back as words without a suffix.
    EXPECT_EQ(MathUtils::ToLargeNum(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(MathUtils::ToLargeNum(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(MathUtilsLargeNum, DecimalPoint_IsAFullStopWhileSmallValuesFollowTheCulture)
{
    // German writes a decimal comma. Shortened values keep the full stop, and only the unshortened
    // 999.5 shows the comma.
    base::CultureScope german(base::Culture::DeDE());
    EXPECT_EQ(MathUtils::ToLargeNum(1234.5), "1.23K");
    EXPECT_EQ(MathUtils::ToLargeNum(std::int32_t{98765}), "98.76K");
    EXPECT_EQ(MathUtils::ToLargeNum(999.5), "999,5");
}

TEST(MathUtilsLargeNum, SuffixTable_RunsKmbtThenFourRunsOfLetterPairs)
{
    // Four single letters fill indices 0 to 3, then each run of pairs takes 26 places. "BZ" is
    // therefore at 4 + 26 + 25 = 55, and the last pair, "DZ", at 4 + 3 * 26 + 25 = 107.
    const auto& signs = MathUtils::toLargeNumSign();
    struct Case
    {
        std::size_t index;
        const char* sign;
    } cases[] = {{0, "K"},   {1, "M"},   {3, "T"},   {4, "AA"},  {5, "AB"},  {29, "AZ"},
                 {30, "BA"}, {55, "BZ"}, {56, "CA"}, {81, "CZ"}, {82, "DA"}, {107, "DZ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(signs[c.index], c.sign);
    }
}

TEST(MathUtilsScalar, Approach_MovesByTheAmountWithoutPassingTheTarget)
{
    struct Case
    {
        // The amount is a positive size and the direction comes from the two ends: 1 toward -1 by
        // 0.5 gives 0.5. An amount larger than the gap, such as 10 from 5 to 3, lands on the
        // target.
        float from, to, amount, result;
    } cases[] = {{5, 3, 10, 3}, {3, 5, 1, 4}, {4, 4, 1, 4}, {0, 1, 0.25f, 0.25f}, {1, -1, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " by " << c.amount);
        EXPECT_EQ(MathUtils::Approach(c.from, c.to, c.amount), c.result);
    }
}

TEST(MathUtilsScalar, Approach_AtLoaderSpeedReachesEachTargetExactlyAtConstantSpeed)
{
    // 0.15 per second at 60 frames a second, as the scene loader's bar moves.
    const float step = (1.0f / 60.0f) * 0.15f;
    float bar = 0.0f;
    int frames = 0;
    for (const float target : {0.4f, 1.0f}) {
        // The exact comparison ends the loop only if Approach returns the target itself. The frame
        // cap stops the test from hanging if the bar stalls just short of it.
        while (bar != target && frames < 10000) {
            const float next = MathUtils::Approach(bar, target, step);
            ASSERT_LE(next, target);
            // The small factor leaves room for float rounding in the subtraction.
            ASSERT_LE(next - bar, step * 1.0001f);
            bar = next;
            ++frames;
        }
        EXPECT_EQ(bar, target);
    }
    // One step is 0.0025, so the bar needs 160 frames to 0.4 and 240 more to 1, about 400 in
    // total. The bounds allow for a frame gained or lost to rounding.
    EXPECT_GE(frames, 399); // a full bar takes about 6.7 s
    EXPECT_LE(frames, 402);
}

TEST(MathUtilsScalar, Ranges_TestClampAndRemapUnclamped)
{
    // ClampIn accepts its bounds in either order and counts both ends as inside. InRange needs the
    // smaller bound first.
    EXPECT_TRUE(MathUtils::ClampIn(5, 10, 1));
    EXPECT_TRUE(MathUtils::ClampIn(5, 1, 10));
    EXPECT_TRUE(MathUtils::ClampIn(10, 1, 10));
    EXPECT_TRUE(MathUtils::ClampIn(1, 10, 1));
    EXPECT_FALSE(MathUtils::ClampIn(0.999, 1, 10));
    EXPECT_FALSE(MathUtils::ClampIn(11, 10, 1));
    EXPECT_TRUE(MathUtils::InRange(3, 3, 5));
    EXPECT_FALSE(MathUtils::InRange(4, 5, 3)); // not in either order

    EXPECT_DOUBLE_EQ(MathUtils::Clamp(5.0, 1.0, 3.0), 3.0);
    EXPECT_DOUBLE_EQ(MathUtils::Clamp(-5.0, 1.0, 3.0), 1.0);
    EXPECT_DOUBLE_EQ(MathUtils::Clamp(2.0, 3.0, 1.0), 1.0); // min above max gives max
    // The two flags switch the lower and the upper bound on separately. With the lower one off, -2
    // passes through; with the upper one off, so does 2.
    EXPECT_EQ(MathUtils::Clamp(-2.0f, 0.0f, 1.0f, false, true), -2.0f);
    EXPECT_EQ(MathUtils::Clamp(2.0f, 0.0f, 1.0f, true, false), 2.0f);
    EXPECT_EQ(MathUtils::Clamp(2.0f, 0.0f, 1.0f, true, true), 1.0f);

    // InverseLerp takes the value last and Lerp undoes it: 15 is 1.5 of the way from 0 to 10.
    // Neither stops at 1.
    EXPECT_DOUBLE_EQ(MathUtils::InverseLerp(0, 10, 15), 1.5);
    EXPECT_DOUBLE_EQ(MathUtils::Lerp(0.0, 10.0, 1.5), 15.0);
    // Normalize takes the value first, unlike InverseLerp: (15 - 10) / (20 - 10) is 0.5.
    EXPECT_FLOAT_EQ(MathUtils::Normalize(15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(MathUtils::Map(5, 0, 10, 100, 200), 150.0f);
    EXPECT_FLOAT_EQ(MathUtils::Map(20, 0, 10, 100, 200), 300.0f);
    // The target range may run downward. Halfway from 1 to -1 is 0.
    EXPECT_FLOAT_EQ(MathUtils::Remap(15, 10, 20, 1, -1), 0.0f);
    // A source range of zero width divides by zero. A value off the range gives infinity, and a
    // value on it gives 0 / 0, which is NaN.
    EXPECT_TRUE(std::isinf(MathUtils::InverseLerp(2, 2, 3)));
    EXPECT_TRUE(std::isnan(MathUtils::Normalize(2, 2, 2)));
    EXPECT_TRUE(std::isinf(MathUtils::Map(3, 2, 2, 0, 1)));
}

TEST(MathUtilsScalar, Wrap_LeavesMinOut)
{
    // The result is the distance from min, not a value inside the range. For 10 to 20, 15 gives 15
    // - 10 = 5, and -1 gives -11, which wraps by the width of 10 to 9. A caller who wants a value
    // within the range has to add min.
    struct Case
    {
        float value, min, max, wrapped;
    } cases[] = {{370, 0, 360, 10}, {-10, 0, 360, 350}, {360, 0, 360, 0}, {15, 10, 20, 5}, {-1, 10, 20, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(MathUtils::Wrap(c.value, c.min, c.max), c.wrapped);
        // The integer form must agree with the float form on the same whole numbers.
        EXPECT_EQ(MathUtils::Wrap(static_cast<std::int32_t>(c.value), static_cast<std::int32_t>(c.min),
                                  static_cast<std::int32_t>(c.max)),
                  static_cast<std::int32_t>(c.wrapped));
    }
    // With a range of zero width the float form gives NaN, while the integer form, which has no
    // NaN, answers 0.
    EXPECT_TRUE(std::isnan(MathUtils::Wrap(3.0f, 2.0f, 2.0f)));
    EXPECT_EQ(MathUtils::Wrap(3, 2, 2), 0);
}

TEST(MathUtilsScalar, Rounding_FollowsEachHelpersRule)
{
    // A value just under the next whole number counts as that number: 0.99995 is 0.00005 short and
    // gives 1, while 0.9998 is 0.0002 short and drops to 0. The optional argument widens that
    // tolerance, and ApproxCeil mirrors the rule from above.
    EXPECT_EQ(MathUtils::ApproxFloor(0.99995f), 1.0f);
    EXPECT_EQ(MathUtils::ApproxFloor(0.9998f), 0.0f);
    EXPECT_EQ(MathUtils::ApproxFloor(0.9f, 0.2f), 1.0f);
    EXPECT_EQ(MathUtils::ApproxCeil(1.00005f), 1.0f);
    EXPECT_EQ(MathUtils::ApproxCeil(1.0002f), 2.0f);
    EXPECT_EQ(MathUtils::ApproxCeil(1.1f, 0.2f), 1.0f);

    // Values are cut toward zero to a multiple of 0.5, not moved to the nearest one: 1.99 gives
    // 1.5 and -0.74 gives -0.5.
    struct HalfCase
    {
        float value, rounded;
    } halves[] = {{1.99f, 1.5f}, {0.74f, 0.5f}, {-0.74f, -0.5f}, {2.0f, 2.0f}, {0.49f, 0.0f}};
    for (const HalfCase& c : halves) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(MathUtils::RoundToNearestHalf(c.value), c.rounded);
    }

    // Each row fits a scale of ten times the decimals. For 1.23 with two decimals, 1.23 * 20 =
    // 24.6 rounds to 25, and 25 / 20 is 1.25. A plain two-decimal rounding would have kept 1.23.
    struct DecimalCase
    {
        float value;
        std::int32_t decimals;
        float rounded;
    } decimals[] = {
        {1.26f, 1, 1.3f},   {0.25f, 1, 0.2f},  // 2.5 goes to the even 2
        {0.75f, 1, 0.8f},                      // 7.5 to the even 8
        {-0.25f, 1, -0.2f}, {1.23f, 2, 1.25f}, // two decimals give multiples of 0.05
        {1.22f, 2, 1.2f},
    };
    for (const DecimalCase& c : decimals) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_FLOAT_EQ(MathUtils::RoundToDecimal(c.value, c.decimals), c.rounded);
    }
    // With no decimals that scale is 0, and 0 / 0 is NaN instead of a whole number.
    EXPECT_TRUE(std::isnan(MathUtils::RoundToDecimal(1.5f, 0)));

    // Each component rounds halves to the even neighbour, so 2.5 goes down to 2 while 3.5 goes up
    // to 4.
    const Vector3 rounded = MathUtils::RoundVector3({2.5f, 3.5f, -2.5f});
    EXPECT_EQ(rounded.x, 2.0f);
    EXPECT_EQ(rounded.y, 4.0f);
    EXPECT_EQ(rounded.z, -2.0f);
}

TEST(MathUtilsScalar, RoundToClosest_BreaksTiesBySignAndFlag)
{
    // The value 2 is exactly 1 away from both elements, and -2 is likewise midway in the negative
    // list, so only the tie rule decides these results.
    const std::vector<float> odd{1, 3};
    const std::vector<float> negative{-1, -3};
    const std::vector<float> empty;
    EXPECT_EQ(MathUtils::RoundToClosest(2, odd), 3.0f);
    EXPECT_EQ(MathUtils::RoundToClosest(2, odd, true), 1.0f);
    EXPECT_EQ(MathUtils::RoundToClosest(-2, negative), -1.0f); // negative values keep the earlier element
    EXPECT_EQ(MathUtils::RoundToClosest(-2, negative, true), -1.0f);
    // The list needs no sorting. 3 is 0.1 away and beats 2.5, which is 0.4 away, although it does
    // not come last.
    EXPECT_EQ(MathUtils::RoundToClosest(2.9f, std::vector<float>{5, 1, 3, 2.5f}), 3.0f);
    // An empty list gives 0, which a caller cannot tell from a real element 0.
    EXPECT_EQ(MathUtils::RoundToClosest(7, empty), 0.0f);
}

TEST(MathUtilsScalar, PowersSumsAndClampAngle_HoldTheirResults)
{
    // Values above 0 and up to 1 give 1, while zero, negative numbers and NaN give 0. The largest
    // power of two in 32 signed bits is 2^30, so 3e9 is held at the integer maximum, which is not
    // a power of two itself.
    struct PowCase
    {
        float value;
        std::int32_t power;
    } powers[] = {{1, 1},
                  {2, 2},
                  {3, 4},
                  {5, 8},
                  {8, 8},
                  {9, 16},
                  {1000, 1024},
                  {1024, 1024},
                  {0.5f, 1},
                  {0.2f, 1},
                  {0, 0},
                  {-4, 0},
                  {3e9f, std::numeric_limits<std::int32_t>::max()},
                  {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const PowCase& c : powers) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtils::CeilToPow2(c.value), c.power);
    }

    // The sum wraps around on overflow and raises no failure: the maximum plus 1 becomes the
    // minimum.
    const std::vector<std::int32_t> wrapping{std::numeric_limits<std::int32_t>::max(), 1};
    EXPECT_EQ(MathUtils::Sum(wrapping), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(MathUtils::Sum(std::vector<std::int32_t>{4, -9, 2}), -3);
    EXPECT_EQ(MathUtils::Sum(std::vector<std::int32_t>{}), 0);

    // At most one full turn is added or removed before clamping. -370 becomes -10, but -730
    // becomes -370, which is still below -360 and is clamped to it.
    struct AngleCase
    {
        float angle, min, max, clamped;
    } angles[] = {
        {-370, -360, 360, -10}, {370, -360, 360, 10}, {-730, -360, 360, -360}, {720, 0, 360, 360}, {45, 0, 30, 30}};
    for (const AngleCase& c : angles) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(MathUtils::ClampAngle(c.angle, c.min, c.max), c.clamped);
    }
}

TEST(MathUtilsScalar, Spring_StartsAtFromOvershootsAndSettlesOnTo)
{
    // Progress outside 0 to 1 is held at the nearer end, so -1 acts as 0 and 5 acts as 1.
    EXPECT_FLOAT_EQ(MathUtils::Spring(2, 4, 0), 2.0f);
    EXPECT_FLOAT_EQ(MathUtils::Spring(2, 4, -1), 2.0f);
    EXPECT_FLOAT_EQ(MathUtils::Spring(2, 4, 1), 4.0f);
    EXPECT_FLOAT_EQ(MathUtils::Spring(2, 4, 5), 4.0f);
    // Samples the curve in steps of 0.01. At least one sample has to lie above the target for the
    // overshoot to show.
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i)
        highest = std::max(highest, MathUtils::Spring(0, 1, static_cast<float>(i) / 100.0f));
    EXPECT_GT(highest, 1.0f);
}

// The smoothing forms read the frame's delta time, so each test steps a headless loop.
class MathUtilsSmoothing : public ::testing::Test
{
protected:
    // The loop's time is shared by the whole process. Resetting it before and after keeps one
    // test's frame delta out of the next.
    void SetUp() override { engine::Loop::Reset(); }
    void TearDown() override { engine::Loop::Reset(); }
};

TEST_F(MathUtilsSmoothing, Lerp_CoversTheRateOfTheDistancePerSixtiethOfASecond)
{
    // At exactly one sixtieth of a second the share covered equals the rate, here half of the
    // distance.
    engine::Loop::Step(1.0 / 60.0);
    EXPECT_NEAR(MathUtils::Lerp(0.0f, 1.0f, 0.5f), 0.5f, kNear);
    engine::Loop::Step(1.0 / 30.0);
    EXPECT_NEAR(MathUtils::Lerp(0.0f, 1.0f, 0.5f), 0.75f, kNear); // two sixtieths: 1 - 0.5^2
    // Rates 0 and 1 give the two ends exactly whatever the frame delta is, hence the exact
    // comparisons.
    EXPECT_EQ(MathUtils::Lerp(0.25f, 1.0f, 0.0f), 0.25f);
    EXPECT_EQ(MathUtils::Lerp(0.25f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(MathUtils::Lerp(0.25f, 1.0f, 7.0f), 1.0f); // the rate is clamped
}

TEST_F(MathUtilsSmoothing, Lerp_WithAZeroFrameDeltaUsesTenMilliseconds)
{
    ASSERT_EQ(engine::Time::deltaTime(), 0.0f);
    const float expected = 1.0f - std::pow(0.5f, 0.6f);
    EXPECT_NEAR(MathUtils::Lerp(0.0f, 1.0f, 0.5f), expected, kNear);
}

TEST_F(MathUtilsSmoothing, Lerp_VectorColourAndRotationFormsShareTheRetainedShare)
{
    // One sixtieth makes the covered share 0.5, so each expected component below is the midpoint
    // of its two ends.
    engine::Loop::Step(1.0 / 60.0);
    ExpectNear(MathUtils::Lerp(Vector3{0, 2, -4}, Vector3{2, 2, 0}, 0.5f), {1, 2, -2});
    const Vector2 v2 = MathUtils::Lerp(Vector2{0, 4}, Vector2{4, 0}, 0.5f);
    EXPECT_NEAR(v2.x, 2.0f, kNear);
    EXPECT_NEAR(v2.y, 2.0f, kNear);
    const Vector4 v4 = MathUtils::Lerp(Vector4{0, 0, 0, 8}, Vector4{1, 1, 1, 0}, 0.5f);
    EXPECT_NEAR(v4.x, 0.5f, kNear);
    EXPECT_NEAR(v4.w, 4.0f, kNear);
    const Color colour = MathUtils::Lerp(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0.5f);
    EXPECT_NEAR(colour.r, 0.5f, kNear);
    EXPECT_NEAR(colour.b, 0.5f, kNear);
    // Byte channels are cut toward zero: 255 + (0 - 255) * 0.5 gives 127.
    const Color32 bytes = MathUtils::Lerp(Color32{0, 10, 255, 255}, Color32{255, 11, 0, 255}, 0.5f);
    // The second channel shows the cut as well: halfway from 10 to 11 is 10.5, which is stored as
    // 10.
    EXPECT_EQ(bytes, (Color32{127, 10, 127, 255}));

    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 0, 90);
    EXPECT_TRUE(MathUtils::Lerp(from, to, 1.0f) == to);
    EXPECT_TRUE(MathUtils::Lerp(from, to, 0.0f) == from);
    const Quaternion half = MathUtils::Lerp(from, to, 0.5f);
    // The rotations are compared by the angle between them in degrees, with a tolerance to match.
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 0, 45)), 0.0f, 0.05f);
}

TEST(MathUtilsRandom, DiceAndChance_StayInTheirRanges)
{
    // A fixed seed makes the 2000 draws the same on every run, so the count checks below cannot
    // fail by chance from run to run.
    engine::Random::InitState(1234);
    bool sawOne = false;
    bool sawSix = false;
    int chances = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t roll = MathUtils::RollADice(6);
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 6);
        sawOne |= roll == 1;
        sawSix |= roll == 6;
        chances += MathUtils::Chance(0) ? 1 : 0;
        // Draws stop at 99, so 99 already succeeds every time, just as 100 does. -1 lies below the
        // smallest draw and never succeeds.
        ASSERT_TRUE(MathUtils::Chance(99));
        ASSERT_TRUE(MathUtils::Chance(100));
        ASSERT_FALSE(MathUtils::Chance(-1));
    }
    EXPECT_TRUE(sawOne && sawSix);
    EXPECT_GT(chances, 0); // a draw of 0 is at most 0: about one in a hundred
    // About 20 successes are expected from 2000 draws, so 60 is a loose upper limit.
    EXPECT_LT(chances, 60);
    EXPECT_EQ(MathUtils::RollADice(1), 1);
    // One past this number of sides does not fit in 32 bits, so the roll must not wrap to a value
    // below 1.
    const std::int32_t huge = MathUtils::RollADice(std::numeric_limits<std::int32_t>::max());
    EXPECT_GE(huge, 1);
}

TEST(MathUtilsRandom, RandomVectors_DrawEachComponentBetweenItsBoundsXFirst)
{
    engine::Random::InitState(99);
    const Vector3 drawn = MathUtils::RandomVector3({0, 10, -5}, {1, 20, -5});
    // The same seed replays the same sequence, so two separate draws must give x and then y.
    // Drawing the components in another order would break this match. The equal z bounds leave
    // only -5.
    engine::Random::InitState(99);
    const float x = engine::Random::Range(0.0f, 1.0f);
    const float y = engine::Random::Range(10.0f, 20.0f);
    EXPECT_EQ(drawn.x, x);
    EXPECT_EQ(drawn.y, y);
    EXPECT_EQ(drawn.z, -5.0f);

    engine::Random::InitState(5);
    // The x bounds are given as 3 then 1, so the larger one may come first.
    const Vector2 flat = MathUtils::RandomVector2({3, 7}, {1, 8});
    EXPECT_TRUE(flat.x >= 1 && flat.x <= 3);
    EXPECT_TRUE(flat.y >= 7 && flat.y <= 8);
}

TEST(MathUtilsVectors, Rotations_TurnCounterClockwiseAboutThePivot)
{
    // The form with a single angle works in the plane and returns depth 0, whatever the depths of
    // the point and the pivot are.
    ExpectNear(MathUtils::RotatePointAroundPivot(Vector3{1, 0, 5}, Vector3{0, 0, 0}, 90.0f), {0, 1, 0});
    ExpectNear(MathUtils::RotatePointAroundPivot(Vector3{2, 1, 3}, Vector3{1, 1, 7}, 180.0f), {0, 1, 0});
    // The forms with Euler angles or a quaternion keep depth. The offset (1, 0, 0) turns to (0, 1,
    // 0), and adding the pivot back gives (1, 2, 3).
    ExpectNear(MathUtils::RotatePointAroundPivot(Vector3{2, 1, 3}, Vector3{1, 1, 3}, Vector3{0, 0, 90}), {1, 2, 3});
    // Turning the offset (0, 0, 1) by 90 degrees about x gives (0, -1, 0), which added to the
    // pivot is (1, 0, 0).
    ExpectNear(MathUtils::RotatePointAroundPivot(Vector3{1, 1, 1}, Vector3{1, 1, 0}, Vector3{90, 0, 0}), {1, 0, 0});
    ExpectNear(
        MathUtils::RotatePointAroundPivot(Vector3{0, 0, 1}, Vector3{0, 0, 0}, Quaternion::AngleAxis(90, Vector3::up())),
        {1, 0, 0});

    const Vector2 turned = MathUtils::RotateVector2({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0.0f, kNear);
    EXPECT_NEAR(turned.y, 1.0f, kNear);
    // A turn of 0 degrees must return the input exactly, without rounding error.
    const Vector2 still = MathUtils::RotateVector2({0.1f, 0.3f}, 0);
    EXPECT_EQ(still.x, 0.1f);
    EXPECT_EQ(still.y, 0.3f);

    // The two angles are added, so 45 and 45 equal 90 and 0. The 3D form starts at +z and turns
    // toward +x; the 2D form starts at +y, and -90 there points to -x.
    ExpectNear(MathUtils::DirectionFromAngle(90, 0), {1, 0, 0});
    ExpectNear(MathUtils::DirectionFromAngle(45, 45), {1, 0, 0});
    ExpectNear(MathUtils::DirectionFromAngle(0, 180), {0, 0, -1});
    ExpectNear(MathUtils::DirectionFromAngle2D(0, 0), {0, 1, 0});
    ExpectNear(MathUtils::DirectionFromAngle2D(-90, 0), {-1, 0, 0});
}

TEST(MathUtilsVectors, AngleBetween_MeasuresTheClockwiseTurn)
{
    // The turn runs from a to b and covers the full circle, so order matters: (1, 0) to (0, 1) is
    // 270 and the reverse is 90. Length has no effect, and a zero vector gives 0.
    struct Case
    {
        Vector2 a, b;
        float angle;
    } cases[] = {
        {{1, 0}, {0, 1}, 270}, {{0, 1}, {1, 0}, 90},  {{1, 0}, {-1, 0}, 180}, {{1, 0}, {3, 0}, 0},
        {{0, 0}, {1, 0}, 0},   {{1, 0}, {1, -1}, 45}, {{1, 0}, {1, 1}, 315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.x << "," << c.a.y << ") to (" << c.b.x << "," << c.b.y << ")");
        EXPECT_NEAR(MathUtils::AngleBetween(c.a, c.b), c.angle, 1e-3f);
    }
}

TEST(MathUtilsVectors, ProjectPointOnLine_StaysOnTheSegment)
{
    const Vector3 start{0, 0, 0};
    const Vector3 end{4, 0, 0};
    // The foot of the perpendicular is used only if it falls on the segment; beyond either end the
    // result is that end point.
    ExpectNear(MathUtils::ProjectPointOnLine({1, 3, 0}, start, end), {1, 0, 0});
    ExpectNear(MathUtils::ProjectPointOnLine({-2, 1, 0}, start, end), start);
    ExpectNear(MathUtils::ProjectPointOnLine({9, -1, 2}, start, end), end);
    // A segment of zero length gives its single point, with no division by the length.
    ExpectNear(MathUtils::ProjectPointOnLine({5, 5, 5}, {1, 1, 1}, {1, 1, 1}), {1, 1, 1});
    EXPECT_NEAR(MathUtils::DistanceBetweenPointAndLine({1, 3, 0}, start, end), 3.0f, kNear);
    // The nearest point is the end (4, 0, 0), so the offset (3, 4, 0) gives a distance of 5.
    EXPECT_NEAR(MathUtils::DistanceBetweenPointAndLine({7, 4, 0}, start, end), 5.0f, kNear);
}

TEST(MathUtilsVectors, Conversions_DropOrSetTheDepth)
{
    const Vector2 flat = MathUtils::Vector3ToVector2({1, 2, 3});
    EXPECT_EQ(flat.x, 1.0f);
    EXPECT_EQ(flat.y, 2.0f);
    // The depth defaults to 0 when it is not given.
    ExpectNear(MathUtils::Vector2ToVector3({1, 2}), {1, 2, 0}, 0);
    ExpectNear(MathUtils::Vector2ToVector3({1, 2}, -4), {1, 2, -4}, 0);
}

TEST(MathUtilsBezier, Points_InterpolateRepeatedlyAndAgreeAcrossForms)
{
    const Vector3 p0{0, 0, 0};
    const Vector3 p1{1, 2, 0};
    const Vector3 p2{2, 0, 0};
    const Vector3 p3{3, 2, 1};
    ExpectNear(MathUtils::BezierPoint(p0, p2, 0.5f), {1, 0, 0});
    ExpectNear(MathUtils::BezierPoint(p0, p2, 1.5f), {3, 0, 0}); // t is not clamped
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, which gives x = 0.5 + 0.5 = 1 and y = 0.5 * 2
    // = 1.
    ExpectNear(MathUtils::BezierPoint(p0, p1, p2, 0.5f), {1, 1, 0});
    ExpectNear(MathUtils::BezierPoint(p0, p1, p2, p3, 0.0f), p0);
    ExpectNear(MathUtils::BezierPoint(p0, p1, p2, p3, 1.0f), p3);

    const std::vector<Vector3> two{p0, p1};
    const std::vector<Vector3> three{p0, p1, p2};
    const std::vector<Vector3> four{p0, p1, p2, p3};
    // The list form takes t first and must match the fixed forms for two, three and four points.
    for (const float t : {0.0f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        SCOPED_TRACE(t);
        ExpectNear(MathUtils::BezierPoint(t, two), MathUtils::BezierPoint(p0, p1, t));
        ExpectNear(MathUtils::BezierPoint(t, three), MathUtils::BezierPoint(p0, p1, p2, t));
        ExpectNear(MathUtils::BezierPoint(t, four), MathUtils::BezierPoint(p0, p1, p2, p3, t));
        ExpectNear(MathUtils::BezierPoint(t * 7.0f, std::vector<Vector3>{p3}), p3);
    }
    // A single point is the result for any t tried above, but an empty list has no point to return
    // and throws.
    EXPECT_THROW(MathUtils::BezierPoint(0.5f, std::vector<Vector3>{}), base::ArgumentOutOfRangeException);
}

TEST(MathUtilsBezier, PointList_LeavesTheStartOutAndEndsOnTheEnd)
{
    const Vector3 start{0, 0, 0};
    const Vector3 control{5, 10, 0};
    const Vector3 end{10, 0, 0};
    // Point i lies at t = (i + 1) / 20, so the first is at 0.05 and index 9 is at 0.5. A caller
    // who draws the whole curve has to add the start point itself.
    const std::vector<Vector3> curve = MathUtils::GetBeizerPointList(start, control, end, 20);
    ASSERT_EQ(curve.size(), 20u);
    ExpectNear(curve.front(), MathUtils::BezierPoint(start, control, end, 0.05f));
    // The last point is compared exactly, so t has to reach 1 without rounding error.
    EXPECT_EQ(curve.back().x, end.x);
    EXPECT_EQ(curve.back().y, end.y);
    ExpectNear(curve[9], {5, 5, 0});

    const std::vector<Vector3> points{start, control, end};
    const std::vector<Vector3> listCurve = MathUtils::GetBeizerPointList(20, points);
    ASSERT_EQ(listCurve.size(), 20u);
    for (std::size_t i = 0; i < curve.size(); ++i)
        ExpectNear(listCurve[i], curve[i]);

    // A count of 0 gives an empty list, while a negative count throws. With a positive count, an
    // empty list of control points throws too.
    EXPECT_TRUE(MathUtils::GetBeizerPointList(start, control, end, 0).empty());
    EXPECT_TRUE(MathUtils::GetBeizerPointList(0, points).empty());
    EXPECT_THROW(MathUtils::GetBeizerPointList(start, control, end, -1), base::OverflowException);
    EXPECT_THROW(MathUtils::GetBeizerPointList(-1, points), base::OverflowException);
    EXPECT_THROW(MathUtils::GetBeizerPointList(3, std::vector<Vector3>{}), base::ArgumentOutOfRangeException);
}

} // namespace
