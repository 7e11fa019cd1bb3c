/*
 * Exercises a two-way map that pairs each key with one value and each value with one key. The
 * tests check that lookups from both sides agree after adding, removing, clearing and iterating.
 * Every test builds its own map, so no state passes between them. String and integer maps cover
 * the ordinary paths, and pointer maps cover null arguments.
 */
#include "vantel/utils/MirrorDictionary.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace QX::Vantel {
namespace {

TEST(MirrorDictionaryTest, Add_RepeatedKeyOrValue_Ignored)
{
    MirrorDictionary<std::string, int> mirror;
    mirror.Add("k", 1);
    // Value 1 already belongs to "k", so this pair is dropped whole; the next add is refused for
    // the opposite reason, a known key with a new value.
    mirror.Add("k2", 1);
    mirror.Add("k", 2);
    EXPECT_EQ(mirror.Keys(), std::vector<std::string>{"k"});
    EXPECT_EQ(mirror.Values(), std::vector<int>{1});
    EXPECT_EQ(mirror.GetKeyByValue(1), "k");
    EXPECT_EQ(mirror.GetValueByKey("k"), 1);
    // A failed lookup gives 0 or an empty string instead of throwing, so the result alone can't
    // tell a missing key from a stored 0.
    EXPECT_EQ(mirror.GetValueByKey("k2"), 0);
    EXPECT_EQ(mirror.GetKeyByValue(2), "");
}

TEST(MirrorDictionaryTest, Remove_EitherSide_RemovesThePair)
{
    MirrorDictionary<std::string, int> mirror(4);
    mirror.Add("a", 1);
    mirror.Add("b", 2);
    mirror.RemoveByValue(1);
    EXPECT_FALSE(mirror.ContainsKey("a"));
    mirror.RemoveByKey("b");
    EXPECT_FALSE(mirror.ContainsValue(2));
    // Both freed: the same key and value pair up anew.
    mirror.Add("a", 2);
    EXPECT_EQ(mirror.GetKeyByValue(2), "a");
    mirror.RemoveByKey("missing");
    mirror.RemoveByValue(9);
    EXPECT_EQ(mirror.Keys().size(), 1u);
    mirror.Clear();
    EXPECT_TRUE(mirror.Keys().empty());
    EXPECT_TRUE(mirror.Values().empty());
    using IntMirror = MirrorDictionary<int, int>;
    // The alias keeps the comma of the template arguments out of the macro, which would otherwise
    // split there.
    EXPECT_THROW(IntMirror(-1), base::ArgumentOutOfRangeException);
}

TEST(MirrorDictionaryTest, NullArguments_Ignored)
{
    static const int kOne = 1;
    static const int kTwo = 2;
    MirrorDictionary<const int*, std::string*> mirror;
    std::string name = "one";
    mirror.Add(nullptr, &name);
    // One null half is enough to refuse the pair.
    mirror.Add(&kOne, nullptr);
    EXPECT_TRUE(mirror.Keys().empty());
    mirror.Add(&kOne, &name);
    EXPECT_EQ(mirror.GetValueByKey(nullptr), nullptr);
    EXPECT_EQ(mirror.GetKeyByValue(nullptr), nullptr);
    EXPECT_FALSE(mirror.ContainsKey(nullptr));
    EXPECT_FALSE(mirror.Contains(nullptr, &name));
    EXPECT_TRUE(mirror.Contains(&kOne, &name));
    mirror.RemoveByKey(nullptr);
    mirror.RemoveByValue(nullptr);
    EXPECT_EQ(mirror.GetKeyByValue(&name), &kOne);
    EXPECT_FALSE(mirror.Contains(&kTwo, &name));
}

TEST(MirrorDictionaryTest, Contains_KeyAndValueOfDifferentPairs_True)
{
    MirrorDictionary<std::string, int> mirror;
    mirror.Add("a", 1);
    mirror.Add("b", 2);
    // Each side is looked up on its own: "a" is paired with 1 and 2 belongs to "b", yet both are
    // present, so the answer is true.
    EXPECT_TRUE(mirror.Contains("a", 2));
    EXPECT_FALSE(mirror.Contains("a", 3));
}

TEST(MirrorDictionaryTest, ForEach_PairsInKeyOrder_ActionMayChangeIt)
{
    MirrorDictionary<std::string, int> mirror;
    mirror.Add("b", 2);
    mirror.Add("a", 1);
    mirror.Add("c", 3);
    mirror.RemoveByKey("a");
    mirror.Add("d", 4); // takes the freed place
    std::vector<std::pair<std::string, int>> seen;
    mirror.ForEach(base::Action<std::string, int>([&](std::string key, int value) {
        seen.emplace_back(key, value);
        // Removing the visited pair must not cut the walk short; the key is a by-value copy, so it
        // outlives its entry.
        mirror.RemoveByKey(key);
    }));
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"b", 2}, {"d", 4}, {"c", 3}}));
    EXPECT_TRUE(mirror.Keys().empty());
    mirror.ForEach(base::Action<std::string, int>());
}

} // namespace
} // namespace QX::Vantel
