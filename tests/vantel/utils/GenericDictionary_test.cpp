/*
 * Exercises a dictionary that holds its pairs in a public list and finds them through a separate
 * lookup. Code that assigns the list directly must call OnAfterDeserialize before using the
 * lookup; after that, Set, Add, Remove and Clear keep both in step. The cases centre on where the
 * two could drift apart: repeated or null keys in loaded data, and positions that shift after a
 * removal.
 */
#include "vantel/utils/GenericDictionary.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Dictionary = GenericDictionary<std::string, int>;
using Pairs = std::vector<Dictionary::KeyValuePair>;

// The dictionary as an asset load leaves it.
Dictionary Loaded(Pairs pairs)
{
    Dictionary dictionary;
    dictionary.list = std::move(pairs);
    // Assigning the list does not touch the lookup, so without this call the keys could not be
    // found.
    dictionary.OnAfterDeserialize();
    return dictionary;
}

// The invariant: every live key's pair stands in the list with its value.
void ExpectConsistent(const Dictionary& dictionary)
{
    int live = 0;
    for (const auto& [key, value] : dictionary) {
        ++live;
        int found = 0;
        for (const auto& pair : dictionary.list)
            found += pair.Key == key && pair.Value == value ? 1 : 0;
        // At least one match, not exactly one, because a loaded duplicate with the same key and
        // value may stay in the list.
        EXPECT_GE(found, 1) << key;
    }
    EXPECT_EQ(live, dictionary.Count());
}

TEST(GenericDictionaryTest, Load_RepeatedKey_FirstWinsAndPairStays)
{
    const Dictionary dictionary = Loaded({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_EQ(dictionary["b"], 2);
    EXPECT_EQ(dictionary.Count(), 2);
    EXPECT_TRUE(dictionary.keyCollision());
    EXPECT_EQ(dictionary.list.size(), 3u);
    EXPECT_FALSE(Loaded({{"a", 1}}).keyCollision());
}

TEST(GenericDictionaryTest, Load_NullKey_SkippedAsCollision)
{
    static const int kOne = 1;
    // A std::string cannot be null, so an optional key is used to produce the null case.
    GenericDictionary<std::optional<std::string>, const int*> dictionary;
    dictionary.list = {{std::nullopt, &kOne}, {"x", &kOne}};
    dictionary.OnAfterDeserialize();
    EXPECT_TRUE(dictionary.keyCollision());
    EXPECT_EQ(dictionary.Count(), 1);
    // Loading skips a null key and flags it, but writing one through Set is an error.
    EXPECT_THROW(dictionary.Set(std::nullopt, &kOne), base::ArgumentNullException);
}

TEST(GenericDictionaryTest, Set_ExistingKeyInPlace_NewKeyAppended)
{
    Dictionary dictionary = Loaded({{"a", 1}, {"b", 2}});
    dictionary.Set("a", 10);
    dictionary.Set("c", 3);
    EXPECT_EQ(dictionary.list, (Pairs{{"a", 10}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(dictionary["a"], 10);
    ExpectConsistent(dictionary);
}

TEST(GenericDictionaryTest, Remove_FirstKey_LaterPositionsMoveForward)
{
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_FALSE(dictionary.Remove("a"));
    // Removing a moved c from position 2 to 1. A stale position would point past the end of the
    // two remaining pairs.
    dictionary.Set("c", 30);
    EXPECT_EQ(dictionary.list, (Pairs{{"b", 2}, {"c", 30}}));
    ExpectConsistent(dictionary);
}

// A duplicate left in the list by the load sits between live pairs; removals must still point at the right
// pairs.
TEST(GenericDictionaryTest, Remove_AroundLoadedDuplicate_KeepsPositions)
{
    Dictionary dictionary = Loaded({{"a", 1}, {"a", 9}, {"b", 2}, {"c", 3}});
    // The live pairs stand at 0, 2 and 3, with the dead duplicate at 1. Removing a moves b to 1
    // and c to 2, and the leftover pair with 9 stays in the list without becoming live.
    EXPECT_TRUE(dictionary.Remove("a"));
    dictionary.Set("c", 30);
    dictionary.Set("b", 20);
    EXPECT_EQ(dictionary.list, (Pairs{{"a", 9}, {"b", 20}, {"c", 30}}));
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    ExpectConsistent(dictionary);
}

TEST(GenericDictionaryTest, Add_PresentKey_ThrowsAndChangesNothing)
{
    Dictionary dictionary = Loaded({{"a", 1}});
    EXPECT_THROW(dictionary.Add("a", 2), base::ArgumentException);
    // The pair overload has to refuse the key before appending, or the list would gain a second a.
    EXPECT_THROW(dictionary.Add(std::pair<std::string, int>("a", 3)), base::ArgumentException);
    EXPECT_EQ(dictionary.list, (Pairs{{"a", 1}}));
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_THROW(dictionary["missing"], base::KeyNotFoundException);
}

TEST(GenericDictionaryTest, PairMembers_MatchKeyAndValue)
{
    Dictionary dictionary = Loaded({{"a", 1}, {"b", 2}});
    EXPECT_TRUE(dictionary.Contains({"a", 1}));
    EXPECT_FALSE(dictionary.Contains({"a", 2}));
    // Removing by pair needs the value to match as well, so b stays and the next call can still
    // remove it.
    EXPECT_FALSE(dictionary.Remove(std::pair<std::string, int>("b", 3)));
    EXPECT_TRUE(dictionary.Remove(std::pair<std::string, int>("b", 2)));
    EXPECT_EQ(dictionary.list, (Pairs{{"a", 1}}));
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_TRUE(dictionary.list.empty());
    // A new pair must land at position 0, with no position left over from before the Clear.
    dictionary.Add("z", 26);
    EXPECT_EQ(dictionary.list, (Pairs{{"z", 26}}));
}

TEST(GenericDictionaryTest, CopyTo_Bounds_CheckedBeforeCopying)
{
    using Pair = Dictionary::Pair;
    const Dictionary dictionary = Loaded({{"a", 1}, {"b", 2}});
    // Two pairs starting at index 1 exactly fill the three slots, and slot 0 keeps its filler.
    std::vector<Pair> target(3, Pair{"-", 0});
    dictionary.CopyTo(&target, 1);
    EXPECT_EQ(target, (std::vector<Pair>{{"-", 0}, {"a", 1}, {"b", 2}}));

    struct Case
    {
        std::vector<Pair>* array;
        int32_t index;
        const char* message;
    };
    std::vector<Pair> small(3, Pair{"-", 0});
    // Index 2 leaves one slot for two pairs. Index 4 lies past the end, where an unsigned 3 - 4
    // would wrap round and look like ample room.
    const Case cases[] = {
        {nullptr, 0, "The array cannot be null."},
        {&small, -1, "The starting array index cannot be negative."},
        {&small, 2, "The destination array has fewer elements than the collection."},
        {&small, 4, "The destination array has fewer elements than the collection."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        try {
            dictionary.CopyTo(c.array, c.index);
            ADD_FAILURE() << "no failure";
        } catch (const base::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // With index 2, a bounds check made during the copy would already have written the first
        // pair into the last slot.
        EXPECT_EQ(small, std::vector<Pair>(3, Pair{"-", 0}));
    }
    // The handler above catches the base type for all the cases, so the narrower type for a
    // negative index is checked separately.
    EXPECT_THROW(dictionary.CopyTo(&small, -1), base::ArgumentOutOfRangeException);
}

} // namespace
