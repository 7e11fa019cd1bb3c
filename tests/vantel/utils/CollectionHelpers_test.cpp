/*
 * Checks the small helpers for enums, lists and maps. The enum tests register their types in a
 * registry owned by the fixture and pass it to each call, since names and neighbours come from
 * registered members and not from the C++ type. The list helpers filter a vector in place, and the
 * map helpers test for emptiness and merge one ordered map into another without overwriting
 * values.
 */
#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/DictionaryUtils.h"
#include "vantel/utils/EnumsUtils.h"
#include "vantel/utils/ListExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel {
namespace {

enum class Letter
{
    A = 0,
    B = 1,
    C = 2
};

// Registered out of value order, with a negative member that sorts last and an alias of B.
enum class Signed : std::int32_t
{
    // Read as an unsigned 32-bit number, -1 is 4294967295, so this member sorts after Two.
    Minus = -1,
    Zero = 0,
    One = 1,
    Two = 2,
    AlsoOne = 1
};

// This type is left out of the registry on purpose: asking for its names must throw.
enum class Unregistered
{
    X
};

class EnumsUtilsTest : public testing::Test
{
protected:
    EnumsUtilsTest()
    {
        // The test framework builds a new fixture for each test, so the registrations do not carry
        // over from one test to the next.
        m_registry.Enum<Letter>("Test.Letter", engine::TypeGroup::Game,
                                {{"A", Letter::A}, {"B", Letter::B}, {"C", Letter::C}});
        m_registry.Enum<Signed>("Test.Signed", engine::TypeGroup::Game,
                                {{"Two", Signed::Two},
                                 {"Minus", Signed::Minus},
                                 {"One", Signed::One},
                                 {"Zero", Signed::Zero},
                                 {"AlsoOne", Signed::AlsoOne}});
    }
    engine::TypeRegistry m_registry;
};

TEST_F(EnumsUtilsTest, GetNames_InUnsignedValueOrder)
{
    EXPECT_EQ(EnumsUtils::GetNames<Letter>(m_registry), (std::vector<std::string>{"A", "B", "C"}));
    // One and AlsoOne have equal values, and the one registered first stays in front.
    EXPECT_EQ(EnumsUtils::GetNames<Signed>(m_registry),
              (std::vector<std::string>{"Zero", "One", "AlsoOne", "Two", "Minus"}));
    EXPECT_THROW(EnumsUtils::GetNames<Unregistered>(m_registry), base::ArgumentException);
}

TEST_F(EnumsUtilsTest, NextAndPrevious_WrapAround)
{
    struct Case
    {
        Signed value;
        Signed next;
        Signed previous;
    };
    // The order walked is Zero, One, AlsoOne, Two, Minus. One is found at index 1, and its
    // successor at index 2 is AlsoOne, which equals One, so Next gives the same value again.
    // Previous from Two lands on AlsoOne as well, which compares equal to One.
    const Case cases[] = {
        {Signed::Zero, Signed::One, Signed::Minus},
        {Signed::One, Signed::One, Signed::Zero}, // One and AlsoOne share a value: the first is found
        {Signed::Two, Signed::Minus, Signed::One},
        {Signed::Minus, Signed::Zero, Signed::Two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        EXPECT_EQ(EnumsUtils::Next(c.value, m_registry), c.next);
        EXPECT_EQ(EnumsUtils::Previous(c.value, m_registry), c.previous);
    }
    EXPECT_EQ(EnumsUtils::Next(Letter::C, m_registry), Letter::A);
    EXPECT_EQ(EnumsUtils::Previous(Letter::A, m_registry), Letter::C);
}

TEST_F(EnumsUtilsTest, NextAndPrevious_OfANonMember)
{
    const auto stranger = static_cast<Letter>(7);
    // A value without a member acts like index -1: one step forward is index 0, the first member,
    // while a step back falls outside the list and throws.
    EXPECT_EQ(EnumsUtils::Next(stranger, m_registry), Letter::A);
    EXPECT_THROW(EnumsUtils::Previous(stranger, m_registry), base::IndexOutOfRangeException);
}

TEST(ListExtensionsTest, RemoveNullEntries_KeepsTheRestInOrder)
{
    auto a = std::make_shared<std::string>("a");
    auto b = std::make_shared<std::string>("b");
    std::vector<std::shared_ptr<std::string>> list{a, nullptr, b, nullptr};
    ListExtensions::RemoveNullEntries(list);
    EXPECT_EQ(list, (std::vector<std::shared_ptr<std::string>>{a, b}));

    // An optional that holds 0 is not null, so it stays. RemoveDefaultValues, by contrast, drops a
    // plain 0.
    std::vector<std::optional<int>> optionals{std::nullopt, 0, std::nullopt, 3};
    ListExtensions::RemoveNullEntries(optionals);
    EXPECT_EQ(optionals, (std::vector<std::optional<int>>{0, 3}));
}

TEST(ListExtensionsTest, RemoveDefaultValues_RemovesZeroAndEmpty)
{
    // Zeros at the start and in adjacent places check that no entry is missed while others are
    // being removed.
    std::vector<int> numbers{0, 4, 0, 0, 2};
    ListExtensions::RemoveDefaultValues(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{4, 2}));

    std::vector<std::string> texts{"", "x", "", "y"};
    ListExtensions::RemoveDefaultValues(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "y"}));
}

using Map = base::OrderedMap<std::string, int>;

// Copying the entries to a vector makes the comparison depend on their order as well as on their
// content.
std::vector<std::pair<std::string, int>> Entries(const Map& map)
{
    return {map.begin(), map.end()};
}

TEST(DictionaryUtilsTest, IsInvalid_NullOrEmpty)
{
    const Map empty;
    const Map one{{"a", 1}};
    EXPECT_TRUE(DictionaryUtils::IsInvalid(empty));
    // The cast gives the null pointer a map type, which a bare nullptr does not carry.
    EXPECT_TRUE(DictionaryUtils::IsInvalid(static_cast<const Map*>(nullptr)));
    EXPECT_FALSE(DictionaryUtils::IsInvalid(one));
    EXPECT_FALSE(DictionaryUtils::IsInvalid(&one));
}

TEST(DictionaryUtilsTest, UnionWith_AddsMissingKeysInOrderAndKeepsPresentValues)
{
    Map target{{"b", 1}, {"a", 2}};
    const Map other{{"c", 30}, {"a", 20}, {"d", 40}};
    // The key a keeps its value 2 and its place, and the 20 is ignored. The new keys c and d are
    // appended in the order of the other map.
    DictionaryUtils::UnionWith(target, &other);
    EXPECT_EQ(Entries(target), (std::vector<std::pair<std::string, int>>{{"b", 1}, {"a", 2}, {"c", 30}, {"d", 40}}));

    // Merging a map with itself finds each key present, so nothing is inserted while the same map
    // is being read.
    DictionaryUtils::UnionWith(target, target);
    EXPECT_EQ(target.Count(), 4u);
}

TEST(DictionaryUtilsTest, UnionWith_NullOther_ThrowsWithItsText)
{
    Map target{{"a", 1}};
    try {
        DictionaryUtils::UnionWith(target, static_cast<const Map*>(nullptr));
        FAIL() << "no exception";
    } catch (const base::ArgumentNullException& e) {
        // The message text itself is part of what is checked, not just the exception type.
        EXPECT_STREQ(e.what(), "You cant union with empty dictionary.");
    }
    // The failed call leaves the target unchanged.
    EXPECT_EQ(target.Count(), 1u);
}

} // namespace
} // namespace QX::Vantel
