/*
 * Checks the list helpers for validity, containment, removal, flattening, visiting and shuffling.
 * They are tried on vectors, plain arrays, fixed-size arrays and pointers, where a null pointer
 * counts as a missing list. Removal and shuffling change the list they are given, so cases that
 * need the original work on a copy or build a new list. Shuffling draws on the engine's shared
 * random state, which its fixture saves, seeds and restores.
 */
#include "vantel/utils/ArrayUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

TEST(ArrayUtilsTest, IsValidAndIsInvalid_NullAndEmptyAreInvalid)
{
    const std::vector<int> empty;
    const std::vector<int> one{1};
    // A typed null pointer stands for a missing list; a bare nullptr would give the template no
    // element type.
    const std::vector<int>* missing = nullptr;
    const int array[] = {7};

    EXPECT_FALSE(ArrayUtils::IsValid(empty));
    EXPECT_FALSE(ArrayUtils::IsValid(missing));
    EXPECT_TRUE(ArrayUtils::IsValid(one));
    EXPECT_TRUE(ArrayUtils::IsValid(&one));
    EXPECT_TRUE(ArrayUtils::IsValid(array));
    EXPECT_TRUE(ArrayUtils::IsInvalid(missing));
    EXPECT_TRUE(ArrayUtils::IsInvalid(std::array<int, 0>{}));
    EXPECT_FALSE(ArrayUtils::IsInvalid(&one));
}

TEST(ArrayUtilsTest, Contains_EveryValueMustOccurAndAnEmptyListHoldsNothing)
{
    struct Case
    {
        std::vector<int> list;
        std::vector<int> values;
        bool expected;
    };
    // An empty list fails even when no values are asked for, while {5} holds the empty set. One
    // missing value is enough to fail, as 4 does in {2, 4}.
    const Case cases[] = {
        {{1, 2, 3}, {3, 1}, true}, {{1, 2, 3}, {4}, false},    {{}, {}, false},
        {{5}, {}, true},           {{1, 2, 3}, {2, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.list) + " " + testing::PrintToString(c.values));
        EXPECT_EQ(ArrayUtils::Contains(c.list, c.values), c.expected);
    }
    const std::vector<int>* missing = nullptr;
    // A missing list answers like an empty one, even though nothing was asked for.
    EXPECT_FALSE(ArrayUtils::Contains(missing, std::vector<int>{}));
}

TEST(ArrayUtilsTest, Removes_TakesTheFirstOccurrenceOncePerGivenValue)
{
    struct Case
    {
        std::vector<int> list;
        std::vector<int> remove;
        std::vector<int> expected;
    };
    // Only as many copies go as are named, starting from the front, and the rest keep their order.
    // Removing one 3 from {3, 1, 3} takes the leading one and leaves {1, 3}.
    const Case cases[] = {
        {{1, 2, 2, 3}, {2, 2, 9}, {1, 3}},
        {{1, 2, 2, 3}, {2}, {1, 2, 3}},
        {{3, 1, 3}, {3}, {1, 3}},
        {{1, 2}, {}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.list) + " - " + testing::PrintToString(c.remove));
        // Copied because Removes edits its argument and the case table is const.
        std::vector<int> list = c.list;
        ArrayUtils::Removes(list, c.remove);
        EXPECT_EQ(list, c.expected);
    }
    std::vector<int> fromArray{1, 9, 2};
    // The values may come from another container type and in another order than in the list.
    ArrayUtils::Removes(fromArray, std::array<int, 2>{9, 1});
    EXPECT_EQ(fromArray, (std::vector<int>{2}));

    std::vector<int> list{1, 2};
    const std::vector<int> values{1};
    // The casts give the null pointers a type from which the template can deduce its elements.
    // With either side null the list stays as it was.
    ArrayUtils::Removes(&list, static_cast<const std::vector<int>*>(nullptr));
    ArrayUtils::Removes(static_cast<std::vector<int>*>(nullptr), &values);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    ArrayUtils::Removes(&list, &values);
    EXPECT_EQ(list, (std::vector<int>{2}));
}

TEST(ArrayUtilsTest, ToList_FlattensRowByRow)
{
    // The whole first row comes before the second, which gives 1 to 6 in order.
    const int grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(ArrayUtils::ToList(grid), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    const std::array<std::array<int, 2>, 3> card{{{1, 2}, {3, 4}, {5, 6}}};
    EXPECT_EQ(ArrayUtils::ToList(card), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Rows may differ in length, and an empty one adds nothing.
    const std::vector<std::vector<std::string>> lists{{"a"}, {}, {"b", "c"}};
    EXPECT_EQ(ArrayUtils::ToList(lists), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ArrayUtilsTest, ForAndForeach_VisitInOrderAndAMissingActionThrows)
{
    std::vector<std::string> values{"x", "y", "z"};
    std::vector<int> indexes;
    std::string joined;
    // Comparing addresses proves that the list itself is returned and not a copy, so calls can be
    // chained on it.
    EXPECT_EQ(&ArrayUtils::For(values, [&indexes](int i) { indexes.push_back(i); }), &values);
    EXPECT_EQ(&ArrayUtils::Foreach(values, [&joined](const std::string& s) { joined += s; }), &values);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(joined, "xyz");

    EXPECT_THROW(ArrayUtils::For(values, {}), base::ArgumentNullException);
    EXPECT_THROW(ArrayUtils::Foreach(values, {}), base::ArgumentNullException);
    std::vector<std::string> empty;
    // With nothing to visit, a missing action is accepted, so an empty list can hide a forgotten
    // callback.
    EXPECT_NO_THROW(ArrayUtils::For(empty, {}));
}

class UnOrderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The generator is shared by the whole process; putting its state back keeps these cases
        // from changing the numbers drawn elsewhere.
        m_saved = engine::Random::state();
        // A fixed seed makes each run draw the same numbers, so the limits on the counts below
        // cannot fail by chance.
        engine::Random::InitState(99);
    }
    void TearDown() override { engine::Random::SetState(m_saved); }

private:
    engine::Random::State m_saved;
};

TEST_F(UnOrderTest, UnOrder_ReturnsAPermutationAndEmptiesTheList)
{
    std::vector<int> list{1, 2, 3, 4};
    // UnOrder takes the values out of the list it is given, so the caller must use the result.
    std::vector<int> shuffled = ArrayUtils::UnOrder(list);
    EXPECT_TRUE(list.empty());
    // Sorting removes the random order, leaving only the question whether a value was lost or
    // doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4}));

    std::vector<int> repeated{2, 2, 5};
    std::vector<int> result = ArrayUtils::UnOrder(repeated);
    std::sort(result.begin(), result.end());
    EXPECT_EQ(result, (std::vector<int>{2, 2, 5}));

    std::vector<int> empty;
    EXPECT_TRUE(ArrayUtils::UnOrder(empty).empty());
}

TEST_F(UnOrderTest, UnOrder_EveryOrderIsAboutEquallyLikely)
{
    std::map<std::vector<int>, int> counts;
    // Three values have six orders, so each is expected about 1000 times in 6000 runs; the limits
    // allow 15 percent either way.
    constexpr int kRuns = 6000;
    for (int i = 0; i < kRuns; ++i) {
        // Built anew in each run, because UnOrder leaves its list empty.
        std::vector<int> list{1, 2, 3};
        ++counts[ArrayUtils::UnOrder(list)];
    }
    // An order that never came up has no entry in the map, and the loop below would not notice it.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        SCOPED_TRACE(testing::PrintToString(order));
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

} // namespace
} // namespace QX::Vantel::Utils
