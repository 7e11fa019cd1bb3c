/*
 * Checks the numeric helpers of MathTools against results worked out by hand. The table-driven
 * tests name the current input with SCOPED_TRACE, so that a failing row can be told from the
 * others. Where an outcome depends on a random draw, the draw is passed in, and real random
 * numbers are used only for results that hold for every draw.
 */
#include "vantel/utils/tools/MathTools.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Tools::MathTools;

TEST(MathToolsTest, GetDownTimeStr_WritesTheConfiguredParts)
{
    struct Case
    {
        int64_t time;
        bool openHours;
        bool openDays;
        const char* expected;
    };
    // 93784 is 86400 + 2 * 3600 + 3 * 60 + 4, hence 01:02:03:04. A part that is switched off is
    // dropped, not carried over: 90000 seconds are 25 hours, yet read 01:00:00 without days.
    const Case cases[] = {
        {93784, true, true, "01:02:03:04"}, {864000, true, true, "10:00:00:00"}, {863999, true, true, "09:23:59:59"},
        {90000, true, false, "01:00:00"},   {3725, false, false, "02:05"},       {3725, false, true, "02:05"},
        {0, true, true, "00:00:00:00"},     {-5, false, false, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(MathTools::GetDownTimeStr(c.time, c.openHours, c.openDays), c.expected);
    }
}

TEST(MathToolsTest, RandomByProbability_PicksTheFirstEntryWhoseRunningTotalReachesTheDraw)
{
    struct Case
    {
        std::vector<float> probability;
        int32_t draw;
        int32_t expected;
    };
    // The totals of {50, 50} run 50, 100, so draw 50 picks entry 0 and draw 51 entry 1. A table
    // adding up to 99.5 gives -1 even for draw 1, which its first entry would cover.
    const Case cases[] = {
        {{50.0f, 49.5f}, 1, -1},
        {{}, 1, -1},
        {{100.0f}, 1, 0},
        {{100.0f}, 99, 0},
        {{50.0f, 50.0f}, 1, 0},
        {{50.0f, 50.0f}, 50, 0},
        {{50.0f, 50.0f}, 51, 1},
        {{50.0f, 50.0f}, 99, 1},
        {{0.0f, 30.0f, 70.0f}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(MathTools::RandomByProbability(c.probability, c.draw), c.expected);
    }
    const std::vector<float> all = {100.0f};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(MathTools::RandomByProbability(all), 0);
        EXPECT_TRUE(MathTools::ProbabilityCanHappen(99)) << "the draw never exceeds 99";
        EXPECT_FALSE(MathTools::ProbabilityCanHappen(0)) << "the draw is never below 1";
    }
}

TEST(MathToolsTest, Calculate_CountsZOnlyWhenBothAreGiven)
{
    // sqrt(9 + 16 + 144) is 13; with either z missing, sqrt(9 + 16) is 5.
    EXPECT_FLOAT_EQ(MathTools::Calculate(0, 0, 0.0f, 3, 4, 12.0f), 13.0f);
    EXPECT_FLOAT_EQ(MathTools::Calculate(0, 0, std::nullopt, 3, 4, 12.0f), 5.0f);
    EXPECT_FLOAT_EQ(MathTools::Calculate(0, 0, 12.0f, 3, 4, std::nullopt), 5.0f);
}

TEST(MathToolsTest, Bounds_WorkWhateverTheirOrder)
{
    struct Case
    {
        float value;
        float f1;
        float f2;
        float clamped;
        bool isClamp;
        bool clampIn;
    };
    // The rows at the bounds tell the two range checks apart: 5 in 5..10 passes both, while 10
    // passes ClampIn but not IsClamp. The values are whole numbers, so the integer overload must
    // agree after the casts.
    const Case cases[] = {
        {5, 10, 5, 5, true, true},   {10, 5, 10, 10, false, true}, {12, 10, 5, 10, false, false},
        {-1, 0, 3, 0, false, false}, {2, 3, 0, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathTools::Clamp(c.value, c.f1, c.f2), c.clamped);
        EXPECT_EQ(
            MathTools::Clamp(static_cast<int32_t>(c.value), static_cast<int32_t>(c.f1), static_cast<int32_t>(c.f2)),
            static_cast<int32_t>(c.clamped));
        EXPECT_EQ(MathTools::IsClamp(c.value, c.f1, c.f2), c.isClamp);
        EXPECT_EQ(MathTools::ClampIn(c.value, c.f1, c.f2), c.clampIn);
    }
}

TEST(MathToolsTest, Lerps_AreUnclampedOrHeldBetweenTheBounds)
{
    // 2 + (4 - 2) * 1.5 is 5, past the upper bound.
    EXPECT_FLOAT_EQ(MathTools::FloatLerp(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(MathTools::FloatLerp01(0, 10, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(MathTools::FloatLerp01(0, 10, 20), 1.0f);
    // Reversed bounds measure from the first one: (2.5 - 10) / (0 - 10) is 0.75.
    EXPECT_FLOAT_EQ(MathTools::FloatLerp01(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(MathTools::FloatLerp01(3, 3, 3), 0.0f) << "equal bounds give 0, not a division by zero";
    EXPECT_EQ(MathTools::Max(2.5f, -1.0f), 2.5f);
    EXPECT_EQ(MathTools::Min(2, -1), -1);
}

} // namespace
