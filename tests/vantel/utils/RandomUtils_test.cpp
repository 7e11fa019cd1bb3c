/*
 * Pins down which numbers the random helpers take from a generator and what they do with empty,
 * zero-weight or impossible input. Many tests replay a draw: they rewind the shared generator, or
 * create a second one with the same seed, ask it directly for the expected number and compare the
 * helper's answer. Such tests depend on the exact number and order of draws inside a helper, so an
 * additional draw there makes them fail even if the results are still random. Other tests follow
 * seeded streams, which keep their own position while the shared generator is used for something
 * else.
 */
#include "vantel/utils/RandomUtils.h"

#include "platform/base/ClockScope.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

// Each test starts the shared generator from a known seed and leaves it as it found it.
class RandomUtilsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The state has to be saved before the reseed; the other way round, TearDown would restore
        // this fixture's seed instead of the state found on entry.
        m_saved = engine::Random::state();
        engine::Random::InitState(20240611);
    }
    void TearDown() override { engine::Random::SetState(m_saved); }

private:
    engine::Random::State m_saved;
};

// Gives 0 to count - 1 in ascending order, so Iota(3) is {0, 1, 2}, and an empty vector for a
// count of zero or less.
std::vector<int> Iota(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(i);
    return values;
}

TEST_F(RandomUtilsTest, GetRandoms_FromList_ReturnsDistinctDrawsAndLeavesTheRestInOrder)
{
    // Covers drawing nothing, one, several and the whole list; with 10 the list must end up empty.
    for (const int amount : {0, 1, 3, 10}) {
        SCOPED_TRACE(amount);
        std::vector<int> list = Iota(10);
        const std::vector<int> drawn = RandomUtils::GetRandoms(list, amount);

        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(amount));
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
        EXPECT_EQ(list.size(), static_cast<std::size_t>(10 - amount));
        // The list started ascending, so being sorted still means that the removals kept the order
        // of the elements left behind.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
        // Leftovers and draws together must rebuild 0 to 9, which catches a value that was
        // replaced by another; the sizes alone would not show it.
        std::vector<int> all = list;
        all.insert(all.end(), drawn.begin(), drawn.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, Iota(10));
    }
}

TEST_F(RandomUtilsTest, GetRandoms_FromArray_LeavesTheArrayIntact)
{
    const std::array<int, 5> array{4, 8, 15, 16, 23};
    const std::vector<int> drawn = RandomUtils::GetRandoms(array, 3);

    EXPECT_EQ(array, (std::array<int, 5>{4, 8, 15, 16, 23}));
    ASSERT_EQ(drawn.size(), 3u);
    for (const int value : drawn)
        EXPECT_NE(std::find(array.begin(), array.end(), value), array.end());
    // The five source values all differ, so three distinct results mean three distinct positions.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
}

TEST_F(RandomUtilsTest, GetRandoms_MoreThanTheList_ThrowsWithEveryElementAlreadyRemoved)
{
    std::vector<int> list{1, 2};
    // The exception does not bring the removed elements back: a caller that catches it is left
    // with an empty list.
    EXPECT_THROW(RandomUtils::GetRandoms(list, 3), base::IndexOutOfRangeException);
    EXPECT_TRUE(list.empty());

    // The pointer form treats a null list as "no result" and hands back an empty optional instead
    // of throwing.
    std::vector<int>* missing = nullptr;
    EXPECT_FALSE(RandomUtils::GetRandoms(missing, 2).has_value());
}

TEST_F(RandomUtilsTest, GetRandom_ReturnsTheElementAtTheDrawnPosition)
{
    const std::list<std::string> sequence{"a", "b", "c", "d", "e", "f", "g"};
    const std::vector<std::string> asVector(sequence.begin(), sequence.end());
    for (int i = 0; i < 50; ++i) {
        // The index is drawn straight from the engine and the state is then put back, so the
        // helper meets the same draw. The upper bound is exclusive: Range(0, 7) gives 0 to 6, the
        // valid positions of seven elements.
        const engine::Random::State before = engine::Random::state();
        const std::int32_t index = engine::Random::Range(0, 7);
        engine::Random::SetState(before);
        ASSERT_EQ(RandomUtils::GetRandom(sequence), asVector[static_cast<std::size_t>(index)]);
        // GetRandom has used up the draw, so the state is restored once more; otherwise
        // GetRandomIndex would see the next number.
        engine::Random::SetState(before);
        ASSERT_EQ(RandomUtils::GetRandomIndex(asVector), index);
    }

    // Generators with equal seeds give equal sequences, so b predicts a as long as the helper
    // takes exactly one Next(0, 7) per call. One draw more would put the two out of step for the
    // rest of the loop.
    engine::SeededRandom a(5);
    engine::SeededRandom b(5);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(RandomUtils::GetRandom(asVector, a), asVector[static_cast<std::size_t>(b.Next(0, 7))]);
}

TEST_F(RandomUtilsTest, GetRandom_EmptyCollection_ThrowsIndexOutOfRange)
{
    // There is no element or index to give back here, so these overloads throw rather than return
    // a default, with the shared generator as well as with one passed in.
    const std::vector<int> empty;
    const std::list<int> emptyList;
    engine::SeededRandom rng(1);
    EXPECT_THROW(RandomUtils::GetRandom(empty), base::IndexOutOfRangeException);
    EXPECT_THROW(RandomUtils::GetRandom(emptyList), base::IndexOutOfRangeException);
    EXPECT_THROW(RandomUtils::GetRandom(empty, rng), base::IndexOutOfRangeException);
    EXPECT_THROW(RandomUtils::GetRandomIndex(empty), base::IndexOutOfRangeException);
    EXPECT_THROW(RandomUtils::GetRandomIndex(empty, rng), base::IndexOutOfRangeException);
}

// d is the seeded generator's draw below the total; each key owns the draws [sum before it, sum with it).
TEST_F(RandomUtilsTest, WeightedRandom_EachKeyOwnsExactlyItsWeightOfDraws)
{
    // ownerOfDraw must have as many entries as the weights add up to, because the test takes the
    // total from its size.
    struct Case
    {
        const char* name;
        base::OrderedMap<std::string, std::int32_t> weights;
        std::vector<std::string> ownerOfDraw; // index d -> key
    };
    // With weights 3, 1 and 2 the total is 6: draws 0 to 2 belong to A, 3 to B, 4 and 5 to C. A
    // key of weight zero owns no draw, so in "zero first" a draw of 0 must skip A and give B, and
    // in "zero between" a draw of 1 must pass over B and give C.
    const Case cases[] = {
        {"zero first", {{"A", 0}, {"B", 5}}, {"B", "B", "B", "B", "B"}},
        {"zero last", {{"A", 5}, {"B", 0}}, {"A", "A", "A", "A", "A"}},
        {"weight one last", {{"A", 5}, {"B", 1}}, {"A", "A", "A", "A", "A", "B"}},
        {"three keys", {{"A", 3}, {"B", 1}, {"C", 2}}, {"A", "A", "A", "B", "C", "C"}},
        {"zero between", {{"A", 1}, {"B", 0}, {"C", 1}}, {"A", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto total = static_cast<std::int32_t>(c.ownerOfDraw.size());
        std::set<std::string> seen;
        // The seed is the one handle on the draw from outside, so many seeds are tried to reach
        // each value below the total. The set compared at the end shows that no key with a weight
        // was missed.
        for (std::int32_t seed = 0; seed < 300; ++seed) {
            // A fresh generator with the same seed repeats the draw that WeightedRandom makes, so
            // the owner is known independently of the helper.
            const std::int32_t d = engine::SeededRandom(seed).Next(total);
            const std::string key = RandomUtils::WeightedRandom(c.weights, seed);
            ASSERT_EQ(key, c.ownerOfDraw[static_cast<std::size_t>(d)]) << "seed " << seed;
            seen.insert(key);
        }
        EXPECT_EQ(seen, std::set<std::string>(c.ownerOfDraw.begin(), c.ownerOfDraw.end()));
    }
}

TEST_F(RandomUtilsTest, WeightedRandom_DegenerateTotals)
{
    // An empty map yields a default-constructed key and does not throw.
    EXPECT_EQ(RandomUtils::WeightedRandom(base::OrderedMap<std::string, std::int32_t>{}, 3), "");
    EXPECT_EQ(RandomUtils::WeightedRandom(base::OrderedMap<int, std::int32_t>{}), 0);
    // When all weights are zero there is no draw to own, and the first key is the answer despite
    // its weight.
    EXPECT_EQ(RandomUtils::WeightedRandom(base::OrderedMap<std::string, std::int32_t>{{"A", 0}, {"B", 0}}, 3), "A");
    // The total is 2 - 5 = -3, which cannot serve as the upper bound of a draw.
    EXPECT_THROW(RandomUtils::WeightedRandom(base::OrderedMap<std::string, std::int32_t>{{"A", 2}, {"B", -5}}, 3),
                 base::ArgumentOutOfRangeException);
    // The largest 32-bit value plus 1 does not fit the total. The sum has to notice this, since a
    // silent wrap would produce a negative total.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_THROW(RandomUtils::WeightedRandom(base::OrderedMap<std::string, std::int32_t>{{"A", kMax}, {"B", 1}}, 3),
                 base::OverflowException);
}

TEST_F(RandomUtilsTest, WeightedRandom_WithoutSeed_DoesNotRepeatOneKeyForCallsInTheSameTick)
{
    // Four equal weights give each key one chance in four, so missing one in 64 independent draws
    // has odds of about 4 in 100 million. Reseeding from the same tick on each call would collect
    // a single key instead.
    const base::OrderedMap<int, std::int32_t> weights{{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    std::set<int> seen;
    for (int i = 0; i < 64; ++i)
        seen.insert(RandomUtils::WeightedRandom(weights));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

// Takes count numbers from the stream kept under this seed and moves it on, so a second call
// continues where the first stopped unless InitState rewinds the stream.
std::vector<std::int32_t> Draws(std::int32_t seed, int count)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(RandomUtils::Range(seed, 0, 1000000));
    return values;
}

TEST_F(RandomUtilsTest, SeededStreams_RepeatPerSeedAndIgnoreEachOther)
{
    // Two objects with one seed must give the same floats, although the shared generator is
    // reseeded between their runs.
    RandomUtils::SCRandom first(77);
    RandomUtils::SCRandom second(77);
    std::vector<float> a;
    std::vector<float> b;
    for (int i = 0; i < 5; ++i)
        a.push_back(RandomUtils::Range(&first, 0.0f, 10.0f));
    engine::Random::InitState(1); // whatever happened in between
    for (int i = 0; i < 5; ++i)
        b.push_back(RandomUtils::Range(&second, 0.0f, 10.0f));
    EXPECT_EQ(a, b);

    RandomUtils::InitState(9101);
    RandomUtils::InitState(9102);
    const std::vector<std::int32_t> alone1 = Draws(9101, 6);
    const std::vector<std::int32_t> alone2 = Draws(9102, 6);
    EXPECT_NE(alone1, alone2);
    // Draws has moved each stream on by six numbers, so both are rewound before the interleaved
    // run is compared with the runs made alone.
    RandomUtils::InitState(9101);
    RandomUtils::InitState(9102);
    std::vector<std::int32_t> mixed1;
    std::vector<std::int32_t> mixed2;
    for (int i = 0; i < 6; ++i) {
        mixed1.push_back(RandomUtils::Range(9101, 0, 1000000));
        EXPECT_GE(RandomUtils::Value(), 0.0f); // an unseeded draw between them changes nothing either
        mixed2.push_back(RandomUtils::Range(9102, 0, 1000000));
    }
    EXPECT_EQ(mixed1, alone1);
    EXPECT_EQ(mixed2, alone2);
}

TEST_F(RandomUtilsTest, CheckAddSeed_TrueOnlyForANewSeed)
{
    // Streams live for the process, so look for a seed no earlier test has used.
    std::int32_t seed = 424242;
    // CheckAddSeed registers the seed it accepts, so the loop ends on a seed that is now taken and
    // the next check of it must fail.
    while (!RandomUtils::CheckAddSeed(seed))
        ++seed;
    EXPECT_FALSE(RandomUtils::CheckAddSeed(seed));
    // InitState registers a seed as well, so the one after it no longer counts as new either.
    RandomUtils::InitState(seed + 1);
    EXPECT_FALSE(RandomUtils::CheckAddSeed(seed + 1));
}

// After a seeded draw the shared generator carries on with that stream, and SaveCurrentState keeps the
// engine draws made meanwhile as part of it.
TEST_F(RandomUtilsTest, SaveCurrentState_KeepsEngineDrawsMadeAfterASeededDraw)
{
    RandomUtils::SCRandom followed(31337);
    RandomUtils::SCRandom reference(31337);
    std::vector<std::int32_t> viaEngine{RandomUtils::Range(&followed, 0, 1000000)};
    for (int i = 0; i < 3; ++i)
        viaEngine.push_back(engine::Random::Range(0, 1000000));
    RandomUtils::SaveCurrentState();
    viaEngine.push_back(RandomUtils::Range(&followed, 0, 1000000));

    // Five plain draws from the same seed are the expected run: the first and last match the
    // seeded draws on followed, and the second to fourth match the three made directly on the
    // engine.
    std::vector<std::int32_t> viaStream;
    for (int i = 0; i < 5; ++i)
        viaStream.push_back(RandomUtils::Range(&reference, 0, 1000000));
    EXPECT_EQ(viaEngine, viaStream);
}

TEST_F(RandomUtilsTest, UnseededDraws_LeaveAStreamOnceByTheClockThenDrawOn)
{
    // The clock is pinned so that the seed taken from it can be computed again below.
    base::ClockScope clock(base::DateTime(2024, 6, 11, 12, 0, 0, base::DateTimeKind::Utc));
    RandomUtils::SCRandom stream(55);
    RandomUtils::SCRandom reference(55);
    // Both streams move on by one number, so the comparison near the end is about their second.
    // This also leaves the shared generator on a seeded stream, which the unseeded draws then have
    // to leave.
    RandomUtils::Range(&stream, 0, 1000000);
    RandomUtils::Range(&reference, 0, 1000000);

    std::vector<std::int32_t> unseeded;
    for (int i = 0; i < 20; ++i)
        unseeded.push_back(RandomUtils::Range(0, 1000000));

    // The tick count is cut to its low 32 bits and read as signed; the helper has to convert it
    // the same way or the sequences differ.
    engine::Random::InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(base::DateTime::Now().Ticks())));
    std::vector<std::int32_t> fromClock;
    for (int i = 0; i < 20; ++i)
        fromClock.push_back(engine::Random::Range(0, 1000000));
    EXPECT_EQ(unseeded, fromClock);
    // Reseeding on every draw would repeat one value under the pinned clock; a varied set shows
    // that it happened once.
    EXPECT_GT(std::set<std::int32_t>(unseeded.begin(), unseeded.end()).size(), 15u);

    // The stream saved its state when the unseeded draws took over, and goes on where it was.
    EXPECT_EQ(RandomUtils::Range(&stream, 0, 1000000), RandomUtils::Range(&reference, 0, 1000000));
    // With equal bounds the result can only be 5, so this null-stream check does not depend on the
    // generator's state.
    EXPECT_EQ(RandomUtils::Range(static_cast<RandomUtils::SCRandom*>(nullptr), 5, 5), 5);
}

TEST_F(RandomUtilsTest, FlipACoin_FavourIsClampedAndEndsAreCertain)
{
    struct Case
    {
        float favour;
        bool always;
    };
    // 1.7 must act as 1 and -2 as 0. The many repetitions look for a draw at the very edge that
    // would turn a certain result around.
    const Case cases[] = {{1.0f, true}, {1.7f, true}, {0.0f, false}, {-2.0f, false}};
    engine::SeededRandom rng(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.favour);
        for (int i = 0; i < 500; ++i) {
            ASSERT_EQ(RandomUtils::FlipACoin(c.favour), c.always);
            ASSERT_EQ(RandomUtils::FlipACoin(rng, c.favour), c.always);
        }
    }
    int heads = 0;
    // A favour of 0.25 gives 500 heads in 2000 flips on average, with a standard deviation of
    // about 19, so the limits 400 and 600 lie some five deviations away.
    for (int i = 0; i < 2000; ++i)
        heads += RandomUtils::FlipACoin(0.25f) ? 1 : 0;
    EXPECT_GT(heads, 400);
    EXPECT_LT(heads, 600);
}

TEST_F(RandomUtilsTest, FlipACoin_WithActions_CallsTheChosenOneAndAMissingOneThrows)
{
    int heads = 0;
    int tails = 0;
    const base::Action<> onHeads([&heads] { ++heads; });
    const base::Action<> onTails([&tails] { ++tails; });
    // Favours of 1 and 0 make the choice certain. The counts differ, one against two, so swapped
    // actions would show.
    RandomUtils::FlipACoin(onHeads, onTails, 1.0f);
    RandomUtils::FlipACoin(onHeads, onTails, 0.0f);
    RandomUtils::FlipACoin(onHeads, onTails, 0.0f);
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(tails, 2);
    // At favour 0 the second action is chosen, and it is empty: the call throws instead of doing
    // nothing.
    EXPECT_THROW(RandomUtils::FlipACoin(onHeads, base::Action<>(), 0.0f), base::NullReferenceException);
}

TEST_F(RandomUtilsTest, GetRandomIntListRandomLength_LengthAndValuesStayInTheirRanges)
{
    std::set<std::size_t> lengths;
    std::set<std::int32_t> values;
    for (int i = 0; i < 300; ++i) {
        // Both upper limits are exclusive: 2 and 5 give lengths 2 to 4, 10 and 20 give values 10
        // to 19. The 300 lists hold at least 600 values, plenty for all ten to turn up.
        const std::vector<std::int32_t> list = RandomUtils::GetRandomIntListRandomLength(2, 5, 10, 20);
        lengths.insert(list.size());
        values.insert(list.begin(), list.end());
    }
    EXPECT_EQ(lengths, (std::set<std::size_t>{2, 3, 4}));
    EXPECT_EQ(*values.begin(), 10);
    EXPECT_EQ(*values.rbegin(), 19);
    EXPECT_EQ(values.size(), 10u);
}

TEST_F(RandomUtilsTest, GetRandomIntDictionary_DistinctKeysUpToTheWholeRange)
{
    // Ten entries from a range of ten keys must use each of 0 to 9 once, so a repeated key has to
    // be drawn again or avoided, not written over.
    const auto all = RandomUtils::GetRandomIntDictionary(10, 0, 10, -3, 3);
    std::set<std::int32_t> keys;
    for (const auto& [key, value] : all) {
        keys.insert(key);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 3);
    }
    EXPECT_EQ(keys.size(), 10u);
    EXPECT_EQ(*keys.begin(), 0);
    EXPECT_EQ(*keys.rbegin(), 9);

    const auto some = RandomUtils::GetRandomIntDictionaryRandomLength(1, 4, 100, 200, 0, 1);
    EXPECT_GE(some.Count(), 1u);
    EXPECT_LE(some.Count(), 3u);

    // A range of ten cannot supply eleven distinct keys, so the request is refused.
    EXPECT_THROW(RandomUtils::GetRandomIntDictionary(11, 0, 10, 0, 1), base::ArgumentOutOfRangeException);
    // Equal bounds still offer one key, although the upper bound is otherwise exclusive.
    EXPECT_EQ(RandomUtils::GetRandomIntDictionary(1, 7, 7, 0, 1).Count(), 1u);
}

TEST_F(RandomUtilsTest, Range_GeneratorAndVectorForms)
{
    engine::SeededRandom rng(11);
    for (int i = 0; i < 200; ++i) {
        const float f = RandomUtils::Range(rng, 2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LT(f, 4.0f);
        const std::int32_t n = RandomUtils::Range(rng, -3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 3);
    }
    // Reversed bounds are an error and are not swapped.
    EXPECT_THROW(RandomUtils::Range(rng, 5, 4), base::ArgumentOutOfRangeException);

    const engine::Random::State before = engine::Random::state();
    // The three ranges lie apart, so mixed-up axes would show at once. The vector form must draw
    // x, then y, then z, as the replay below does.
    const engine::Vector3 v = RandomUtils::Range(engine::Vector3(0, 10, 20), engine::Vector3(1, 11, 21));
    engine::Random::SetState(before);
    const float x = engine::Random::Range(0.0f, 1.0f);
    const float y = engine::Random::Range(10.0f, 11.0f);
    const float z = engine::Random::Range(20.0f, 21.0f);
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

TEST_F(RandomUtilsTest, GetRandomName_NeverRepeatsAndFitsTheLengthWhenItCan)
{
    std::set<std::string> names;
    bool sawJoined = false;
    bool sawAlone = false;
    // Tells a joined name from a single one by a capital after the first letter, as in "AbcDef".
    // It starts at begin() + 1, so the name must not be empty.
    auto innerCapital = [](const std::string& name) {
        return std::any_of(name.begin() + 1, name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    for (int i = 0; i < 40; ++i) {
        const std::string shortOne = RandomUtils::GetRandomName(3);
        EXPECT_GE(shortOne.size(), 6u); // a first name alone: the two together never fit in 3
        EXPECT_FALSE(innerCapital(shortOne)) << shortOne;
        EXPECT_TRUE(names.insert(shortOne).second) << shortOne;

        // With room for 100 characters both forms are allowed, and each must turn up at least once
        // in the 40 calls. The names set is shared with the short calls, so a long name may not
        // repeat a short one either.
        const std::string longOne = RandomUtils::GetRandomName(100);
        (innerCapital(longOne) ? sawJoined : sawAlone) = true;
        EXPECT_TRUE(names.insert(longOne).second) << longOne;
    }
    EXPECT_TRUE(sawJoined);
    EXPECT_TRUE(sawAlone);
}

} // namespace
} // namespace QX::Vantel::Utils
