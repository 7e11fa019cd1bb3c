/*
 * Checks the pseudo-random generator through its observable promises: repeatable sequences, value
 * ranges, argument errors and byte filling. Each test builds its generators from fixed seeds, so a
 * failure repeats on the next run. Every draw moves a generator's state on, so comparing two
 * generators requires the same calls in the same order on both.
 */
#include "platform/engine/math/SeededRandom.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::int32_t> Draws(SeededRandom& random, int count)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Next());
    }
    return values;
}

TEST(SeededRandomSequence, SameSeed_SameSequence)
{
    struct Case
    {
        std::int32_t seed;
    };
    const Case cases[] = {
        {0}, {1}, {12345}, {std::numeric_limits<std::int32_t>::max()}, {std::numeric_limits<std::int32_t>::min()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        SeededRandom a(c.seed);
        SeededRandom b(c.seed);
        const std::vector<std::int32_t> first = Draws(a, 200);
        EXPECT_EQ(Draws(b, 200), first);
        for (const std::int32_t value : first) {
            ASSERT_GE(value, 0);
            ASSERT_LT(value, std::numeric_limits<std::int32_t>::max());
        }
    }
    SeededRandom one(1);
    SeededRandom two(2);
    EXPECT_NE(Draws(one, 10), Draws(two, 10));
    // The sign of the seed is dropped: -77 and 77 start the same sequence.
    SeededRandom negative(-77);
    SeededRandom positive(77);
    EXPECT_EQ(Draws(negative, 10), Draws(positive, 10));
}

TEST(SeededRandomBounds, NextWithBounds_StaysInRange)
{
    SeededRandom random(2024);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 3000; ++i) {
        const std::int32_t below = random.Next(6);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 6);
        seen.insert(below);
        const std::int32_t between = random.Next(-3, 4);
        ASSERT_GE(between, -3);
        ASSERT_LT(between, 4);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    // In 3000 rounds each of 0 to 5 is expected to turn up, so a generator that never reaches 5
    // fails here although it stays in range.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(9, 9), 9);
}

// The width kMax - kMin is 4294967295, which a signed 32-bit subtraction can't hold.
TEST(SeededRandomBounds, RangeWiderThanInt32Max_CoversBothSigns)
{
    SeededRandom random(5);
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 500; ++i) {
        const std::int32_t value = random.Next(kMin, kMax);
        ASSERT_LT(value, kMax);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(SeededRandomErrors, BadBounds_ThrowWithParameterNameAndMessage)
{
    SeededRandom random(1);
    try {
        (void)random.Next(-1);
        // FAIL() records the failure and returns from the test; it throws nothing, so the catch
        // below doesn't swallow it.
        FAIL() << "no exception";
    } catch (const base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "maxValue");
        EXPECT_NE(std::string(e.what()).find("'maxValue' must be greater than zero."), std::string::npos);
    }
    try {
        (void)random.Next(5, 4);
        FAIL() << "no exception";
    } catch (const base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "minValue");
        EXPECT_NE(std::string(e.what()).find("'minValue' cannot be greater than maxValue."), std::string::npos);
    }
}

TEST(SeededRandomBytes, NextBytes_FillsDeterministically)
{
    SeededRandom a(31);
    SeededRandom b(31);
    std::array<std::uint8_t, 64> first{};
    std::array<std::uint8_t, 64> second{};
    a.NextBytes(first);
    b.NextBytes(second);
    EXPECT_EQ(first, second);
    // 64 evenly spread bytes hold about 57 distinct values on average, so 30 leaves wide room.
    EXPECT_GT(std::set<std::uint8_t>(first.begin(), first.end()).size(), 30u);
    // The second call continues b's stream instead of restarting it, so the array now differs from
    // a's first 64 bytes.
    b.NextBytes(second);
    EXPECT_NE(first, second);
}

} // namespace
} // namespace engine
