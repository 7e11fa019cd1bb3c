/*
 * Exercises the shared random generator: bounds of ranges, repeatable sequences, saving and
 * restoring state, and the shapes that points are drawn from. The generator's state is global, so
 * the fixture saves it, seeds it, and puts it back afterwards. Within a test each draw moves that
 * state on, which makes the order and number of calls part of the expected sequence. Statistical
 * checks use fixed seeds, so their outcome is the same on each run.
 */
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Each test starts from a known seed and leaves the shared state as it found it.
class RandomTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The state must be read before InitState overwrites it, or the restore would bring back
        // the test's own seed.
        m_saved = Random::state();
        Random::InitState(12345);
    }
    // GoogleTest runs this even after a fatal assertion ends the test body, so a failing test does
    // not pass its state on to later ones.
    void TearDown() override { Random::SetState(m_saved); }

private:
    Random::State m_saved;
};

TEST_F(RandomTest, RangeInt_MaxExcludedEveryValueReached)
{
    // A set drops duplicates, so after 2000 draws it must hold exactly the five reachable values:
    // one that is missing or out of range shows up in the comparison.
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{-2, -1, 0, 1, 2}));
}

TEST_F(RandomTest, RangeInt_EqualBoundsGiveMinReversedBoundsGiveUpperHalfOpen)
{
    EXPECT_EQ(Random::Range(7, 7), 7);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        // The first argument stays reachable and the second stays excluded when the bounds are
        // reversed, so 5 can come up and 2 cannot.
        const std::int32_t value = Random::Range(5, 2); // (2, 5]
        ASSERT_GT(value, 2);
        ASSERT_LE(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{3, 4, 5}));
}

TEST_F(RandomTest, RangeInt_FullInt32Span_NoOverflow)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 4294967295, which does not fit in int32, so a width computed in that type
        // would overflow. Seeing both signs shows that the draws are not confined to one half.
        const std::int32_t value = Random::Range(kMin, kMax);
        ASSERT_LT(value, kMax);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST_F(RandomTest, RangeFloat_BothEndsReachableAndNeverPast)
{
    // States whose next draw has all 23 value bits clear, and all set.
    Random::SetState({0u, 0u, 0u, 0u});
    EXPECT_EQ(Random::value(), 0.0f);
    // The preceding draw moved the state on, so it has to be set again before each check.
    Random::SetState({0u, 0u, 0u, 0u});
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    Random::SetState({0u, 0u, 0u, 0x7FFFF0u});
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState({0u, 0u, 0u, 0x7FFFF0u});
    // Exact comparison matters: blending 0.1 and 0.7 in float can round to a neighbour of 0.7,
    // which would put a result past the end.
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    Random::SetState({0u, 0u, 0u, 0x7FFFF0u});
    EXPECT_EQ(Random::Range(0.7f, 0.1f), 0.1f); // reversed bounds
    Random::SetState({0u, 0u, 0u, 0x7FFFF0u});
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);

    // The states set by hand above replaced the fixture's seed, so the statistical part starts
    // from a seed of its own.
    Random::InitState(99);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = Random::Range(0.1f, 0.7f);
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.7f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        lowest = Mathf::Min(lowest, unit);
        highest = Mathf::Max(highest, unit);
    }
    // With 20000 draws, missing the lowest thousandth altogether has a chance of about 2 in a
    // billion for an even spread.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST_F(RandomTest, SameSeed_SameSequenceDifferentSeedDiffers)
{
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            // Whole numbers below 1000000 fit exactly in a float, so storing them beside the other
            // draws loses nothing.
            values.push_back(static_cast<float>(Random::Range(0, 1000000)));
            values.push_back(Random::value());
            values.push_back(Random::onUnitSphere().x);
        }
        return values;
    };
    Random::InitState(42);
    const std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
    Random::InitState(0);
    EXPECT_NE(Random::state(), (Random::State{0u, 0u, 0u, 0u})); // seed 0 must not stall the generator
}

TEST_F(RandomTest, StateSaveRestore_ReplaysTheDraws)
{
    // Drawing a few values first makes the saved state one from mid-sequence and not one fresh
    // from a seed.
    for (int i = 0; i < 5; ++i) {
        (void)Random::value();
    }
    const Random::State saved = Random::state();
    std::vector<std::int32_t> first;
    for (int i = 0; i < 10; ++i) {
        first.push_back(Random::Range(0, 100));
    }
    EXPECT_NE(Random::state(), saved);
    Random::SetState(saved);
    std::vector<std::int32_t> second;
    for (int i = 0; i < 10; ++i) {
        second.push_back(Random::Range(0, 100));
    }
    EXPECT_EQ(first, second);
}

TEST_F(RandomTest, Shapes_PointsInsideOrOnTheirShapes)
{
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        // The dot product of a quaternion with itself is its squared length, so 1 means a valid
        // rotation.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        const Color c = Random::ColorHSV();
        ASSERT_GE(Mathf::Min({c.r, c.g, c.b}), 0.0f);
        ASSERT_LE(Mathf::Max({c.r, c.g, c.b}), 1.0f);
        ASSERT_EQ(c.a, 1.0f);
    }
    // Spread over the shape, not stuck in one place.
    Vector3 sum;
    for (int i = 0; i < 4000; ++i) {
        sum += Random::onUnitSphere();
    }
    // Evenly spread directions nearly cancel: the mean of 4000 has a length of about 1 /
    // sqrt(4000) = 0.016, well below the limit, while clustered points would exceed it.
    EXPECT_LT((sum / 4000.0f).magnitude(), 0.1f);
}

} // namespace
} // namespace engine
