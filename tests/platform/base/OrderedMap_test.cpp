/*
 * Checks a map that enumerates in slot order, where a removal leaves a hole and the next new key
 * fills the newest hole before anything is appended. Small cases compare a text dump of the whole
 * map, which fixes keys, values and order in one go. Larger random runs apply the same operations
 * to the map and to OrderModel, a plain reference for the order rule, and compare the two after
 * each phase. Other tests cover exception texts, lookups, insertions that read from the map
 * itself, copies, and removal during iteration.
 */
#include "platform/base/OrderedMap.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Map = base::OrderedMap<std::string, int>;

// Joins key and value with no gap and puts a blank between entries, so a map holding a=0 and d=4
// gives "a0 d4".
std::string Dump(const Map& map)
{
    std::string text;
    for (const auto& [key, value] : map)
        text += (text.empty() ? "" : " ") + key + std::to_string(value);
    return text;
}

// Traced for "+a +b +c -a -c +d +e": a, b and c take slots 0, 1 and 2, then the removals leave
// holes 0 and 2. d is op 5 and fills the newest hole, slot 2; e is op 6 and fills slot 0.
// Enumeration follows the slots and gives "e6 b1 d5".
TEST(OrderedMap, Enumeration_AfterRemovalsAndInsertions_ReusesNewestHole)
{
    struct Case
    {
        // Each op's number n is its position in the list: "+k" Add(k, n), "=k" Set(k, n), "[k" operator[]
        // (a missing key gets 0), "-k" Remove(k), "C" Clear().
        const char* ops;
        const char* expected;
    };
    const Case cases[] = {
        {"+a +b +c -b +d", "a0 d4 c2"},       {"+a +b +c -a -c +d +e", "e6 b1 d5"},
        {"+a +b -b -a +c +d +e", "c4 d5 e6"}, {"+a +b -a -b +c +d", "d5 c4"},
        {"+a +b +c -a +a", "a4 b1 c2"},       {"+a -z +b", "a0 b2"}, // removing a missing key leaves no hole
        {"+a +b =a =c", "a2 b1 c3"},                                 // Set replaces in place, or appends
        {"+a +b -a [b [c", "c0 b1"},   // operator[] inserts only when missing, into the hole
        {"+a +b -a C +c +d", "c4 d5"}, // Clear forgets the hole
        {"+a +b C +c -c +d", "d5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        Map map;
        std::istringstream ops(c.ops);
        // Advances on every op, removals and Clear included, so a value in the dump tells which op
        // wrote it.
        int n = 0;
        for (std::string op; ops >> op; ++n) {
            // For "C" this is the empty string: substr accepts a start equal to the length, so no
            // check is needed.
            const std::string key = op.substr(1);
            switch (op[0]) {
            case '+':
                map.Add(key, n);
                break;
            case '=':
                map.Set(key, n);
                break;
            case '[':
                // The result is dropped because the insertion itself is the point. A present key
                // must keep its value, and a missing one must appear with 0, not with n.
                map[key];
                break;
            case '-':
                map.Remove(key);
                break;
            case 'C':
                map.Clear();
                break;
            }
        }
        EXPECT_EQ(Dump(map), c.expected);
    }
}

// A key type with equality but no text form. It brings out the shorter messages, which leave the
// key out.
struct Point
{
    int x = 0;
    bool operator==(const Point&) const = default;
};
// std::hash has no version for Point, so the map needs a hash of its own.
struct PointHash
{
    std::size_t operator()(const Point& p) const { return std::hash<int>()(p.x); }
};

TEST(OrderedMap, DuplicateOrMissingKey_ThrowsWithKeyText)
{
    Map strings{{"abc", 1}};
    base::OrderedMap<int, int> numbers{{-5, 1}};
    base::OrderedMap<double, int> fractions{{0.1, 1}};
    // The expected text spells the fractional key as 0.1, so the current culture is fixed to one
    // whose decimal separator is a point.
    base::CultureScope culture(base::Culture::Invariant());
    base::OrderedMap<Point, int, PointHash> points{{Point{1}, 1}};
    const std::string duplicate = "An item with the same key has already been added.";

    struct Case
    {
        const char* name;
        // The lambdas hold the maps above by reference, so those maps must outlive the table.
        std::function<void()> act;
        bool keyNotFound; // else an ArgumentException
        std::string message;
    };
    const std::vector<Case> cases = {
        {"string key added twice", [&] { strings.Add("abc", 2); }, false, duplicate + " Key: abc"},
        {"number key added twice", [&] { numbers.Add(-5, 2); }, false, duplicate + " Key: -5"},
        {"fractional key added twice", [&] { fractions.Add(0.1, 2); }, false, duplicate + " Key: 0.1"},
        {"other key added twice", [&] { points.Add(Point{1}, 2); }, false, duplicate},
        {"missing string key", [&] { strings.At("zz"); }, true,
         "The given key 'zz' was not present in the dictionary."},
        {"missing number key", [&] { std::as_const(numbers).At(7); }, true,
         "The given key '7' was not present in the dictionary."},
        {"missing other key", [&] { points.At(Point{2}); }, true, "The given key was not present in the dictionary."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.act();
            ADD_FAILURE() << "nothing thrown";
        } catch (const base::KeyNotFoundException& e) {
            // The handler that runs shows which type was thrown, so a wrong type lands in the
            // other handler and fails its flag check.
            EXPECT_TRUE(c.keyNotFound);
            EXPECT_STREQ(e.what(), c.message.c_str());
        } catch (const base::ArgumentException& e) {
            EXPECT_FALSE(c.keyNotFound);
            EXPECT_STREQ(e.what(), c.message.c_str());
        }
    }
    // A failed Add changes nothing.
    EXPECT_EQ(Dump(strings), "abc1");
    // TryAdd reports a duplicate by its result instead of throwing, and the stored value stays 1.
    EXPECT_FALSE(strings.TryAdd("abc", 3));
    EXPECT_EQ(strings.At("abc"), 1);
}

TEST(OrderedMap, Lookups_PresentAndMissing)
{
    Map map{{"a", 1}, {"b", 2}};

    int out = 99;
    EXPECT_TRUE(map.TryGetValue("b", out));
    EXPECT_EQ(out, 2);
    EXPECT_FALSE(map.TryGetValue("z", out));
    EXPECT_EQ(out, 0); // reset to the default, as the original did

    // Fatal on failure, because the next line writes through the pointer.
    ASSERT_NE(map.Find("a"), nullptr);
    *map.Find("a") = 10;
    // The write through Find must reach the stored entry, so the const lookup now sees 10. That is
    // also why ContainsValue(1) is false further down.
    EXPECT_EQ(std::as_const(map).At("a"), 10);
    EXPECT_EQ(map.Find("z"), nullptr);

    EXPECT_TRUE(map.ContainsKey("b"));
    EXPECT_FALSE(map.ContainsKey("z"));
    EXPECT_TRUE(map.ContainsValue(2));
    EXPECT_FALSE(map.ContainsValue(1));

    out = 99;
    // This form hands the removed value back. Removing the same key again returns false and resets
    // the output to 0.
    EXPECT_TRUE(map.Remove("a", out));
    EXPECT_EQ(out, 10);
    EXPECT_FALSE(map.Remove("a", out));
    EXPECT_EQ(out, 0);
    EXPECT_FALSE(map.Remove("a"));
    EXPECT_EQ(map.Count(), 1u);

    // The loop binds mutable references, so it changes the stored values: the remaining 2 becomes
    // 6.
    for (int& value : map.Values())
        value *= 3;
    std::vector<std::string> keys(map.Keys().begin(), map.Keys().end());
    EXPECT_EQ(keys, std::vector<std::string>{"b"});
    EXPECT_EQ(map.At("b"), 6);

    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.begin(), map.end());
    EXPECT_FALSE(map.ContainsKey("b"));
}

// A simple model of the order contract: slots in an array, holes reused newest first.
struct OrderModel
{
    // The position in this array is the enumeration order. An empty optional is a hole, and slots
    // are never erased, so the other positions stay valid.
    std::vector<std::optional<std::pair<int, int>>> slots;
    // Used as a stack: the last element is the newest hole and is the first to be reused.
    std::vector<std::size_t> holes;
    // Maps a present key to its slot. Set and Remove must keep it in step with slots, since the
    // other methods trust the positions it holds.
    std::unordered_map<int, std::size_t> index;

    std::optional<std::size_t> IndexOf(int key) const
    {
        auto found = index.find(key);
        return found == index.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(int key, int value)
    {
        // A known key keeps its slot, so overwriting a value never changes the order.
        if (auto i = IndexOf(key)) {
            slots[*i]->second = value;
            return;
        }
        std::size_t at = slots.size();
        if (!holes.empty()) {
            at = holes.back();
            holes.pop_back();
        } else {
            // Adds the slot that at already names, because at was taken as the size before the
            // growth.
            slots.emplace_back();
        }
        slots[at] = std::pair{key, value};
        index[key] = at;
    }
    void Remove(int key)
    {
        if (auto i = IndexOf(key)) {
            slots[*i].reset();
            // IndexOf returned a copy of the position, so it remains usable although the slot is
            // now empty and the index entry is about to go.
            holes.push_back(*i);
            index.erase(key);
        }
    }
    std::vector<std::pair<int, int>> Entries() const
    {
        std::vector<std::pair<int, int>> entries;
        for (const auto& slot : slots) {
            if (slot)
                entries.push_back(*slot);
        }
        return entries;
    }
};

// Few distinct hashes, so that most entries share bucket chains and removals unlink from their middle.
struct CrowdedHash
{
    // The test keys run from 0 upwards, so the remainder is 0, 1 or 2 and the cast never sees a
    // negative number.
    std::size_t operator()(int key) const { return static_cast<std::size_t>(key % 3); }
};

// Runs the same random operations on the map and on the model, and compares them after each phase
// and once more after Clear.
template <typename Hash> void CheckAgainstModel(int operations, int keyRange)
{
    base::OrderedMap<int, int, Hash> map;
    OrderModel model;
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    auto compare = [&] {
        std::vector<std::pair<int, int>> entries;
        for (const auto& [key, value] : map)
            entries.emplace_back(key, value);
        ASSERT_EQ(entries, model.Entries());
        ASSERT_EQ(map.Count(), entries.size());
        // Looks up the whole key range and not just the stored entries, so a removed key that can
        // still be found shows up too.
        for (int key = 0; key < keyRange; ++key) {
            const int* found = map.Find(key);
            const auto index = model.IndexOf(key);
            ASSERT_EQ(found != nullptr, index.has_value()) << "key " << key;
            if (found) {
                ASSERT_EQ(*found, model.slots[*index]->second) << "key " << key;
            }
        }
    };
    // Grow first, then churn with removals outnumbering insertions, then refill.
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        // The percentage of steps that remove: 60 in the middle phase, 20 in the two around it.
        const int removeChance = phase == 1 ? 60 : 20;
        for (int i = 0; i < operations; ++i) {
            const int key = static_cast<int>(random() % static_cast<unsigned>(keyRange));
            if (static_cast<int>(random() % 100) < removeChance) {
                // The model is asked before its own Remove below; afterwards it would no longer
                // know whether the key had been there.
                EXPECT_EQ(map.Remove(key), model.IndexOf(key).has_value());
                model.Remove(key);
            } else {
                map.Set(key, i);
                model.Set(key, i);
            }
        }
        compare();
    }
    map.Clear();
    // Resets slots, holes and index together. The map's Clear must forget its holes as well, or
    // the order after the refill would differ.
    model = {};
    for (int key = 0; key < keyRange; key += 7) {
        map.Add(key, key);
        model.Set(key, key);
    }
    compare();
}

TEST(OrderedMap, Growth_ManyEntriesWithChurn_MatchesModel)
{
    {
        SCOPED_TRACE("spread hash");
        CheckAgainstModel<std::hash<int>>(20000, 5000);
    }
    {
        SCOPED_TRACE("crowded hash");
        // 400 keys over 3 hash values put up to 134 keys under one hash, so fewer operations
        // already give long chains.
        CheckAgainstModel<CrowdedHash>(3000, 400);
    }
}

TEST(OrderedMap, InsertFromOwnEntry_AcrossGrowth_CopiesIntact)
{
    // Every insertion reads its key or its value from the map itself, and some of them grow the arrays.
    auto name = [](int i) { return std::string(40, 'k') + std::to_string(i); }; // too long for inline text
    {
        SCOPED_TRACE("key read from the map");
        base::OrderedMap<std::string, std::string> map;
        map[name(0)] = name(1);
        // At(name(i - 1)) yields name(i), which is not a key yet, so each step inserts a new
        // entry. For i = 1 the key read is name(1), and it receives name(2). If the map grew
        // before copying the key, the argument could refer to storage already released.
        for (int i = 1; i < 70; ++i)
            map[map.At(name(i - 1))] = name(i + 1);
        ASSERT_EQ(map.Count(), 70u);
        for (int i = 0; i < 70; ++i)
            EXPECT_EQ(map.At(name(i)), name(i + 1));
    }
    {
        SCOPED_TRACE("value read from the map");
        base::OrderedMap<std::string, std::string> map;
        map.Add(name(0), name(100));
        // Each value is copied from the entry before it, so a copy damaged at one step would be
        // carried into the later ones.
        for (int i = 1; i < 70; ++i)
            map.Set(name(i), map.At(name(i - 1)));
        ASSERT_EQ(map.Count(), 70u);
        for (const auto& [key, value] : map)
            EXPECT_EQ(value, name(100));
    }
}

// Removing b leaves slot 1 empty before the copy is made. Both maps then fill their own slot 1,
// one with d and the other with e, without affecting each other.
TEST(OrderedMap, Copy_KeepsHolesAndIsIndependent)
{
    Map original{{"a", 0}, {"b", 1}, {"c", 2}};
    original.Remove("b");
    Map copy = original;
    original.Add("d", 3);
    copy.Add("e", 4);
    EXPECT_EQ(Dump(original), "a0 d3 c2");
    EXPECT_EQ(Dump(copy), "a0 e4 c2");

    Map moved = std::move(copy);
    // e already took the only hole, so f is appended at the end.
    moved.Add("f", 5);
    EXPECT_EQ(Dump(moved), "a0 e4 c2 f5");
}

TEST(OrderedMap, RemoveWhileIterating_VisitsEveryEntryOnce)
{
    Map map;
    for (int i = 0; i < 20; ++i)
        map.Add("k" + std::to_string(i), i);
    int visited = 0;
    // Removes the current entry inside the loop, which the map has to allow. The odd values go, so
    // 10 of the 20 entries remain, and the visit count shows that none was skipped or seen twice.
    for (const auto& [key, value] : map) {
        ++visited;
        if (value % 2)
            map.Remove(key);
    }
    EXPECT_EQ(visited, 20);
    EXPECT_EQ(map.Count(), 10u);
    EXPECT_EQ(*map.Keys().begin(), "k0");
}

} // namespace
