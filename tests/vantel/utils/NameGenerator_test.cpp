/*
 * Checks a generator that builds names from the letter chains of sample names. The constructor
 * takes the samples, the chain order and the shortest length accepted. NextName hands out names
 * until no new one can be found, Reset makes earlier names available again, and GetLetter exposes
 * a single step of a chain.
 */
#include "vantel/utils/NameGenerator.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace QX::Vantel::Utils {
namespace {

// Samples whose chains allow exactly one name, so the result is known whatever the generator draws.
TEST(NameGeneratorTest, NextName_FormatsEachPart)
{
    struct Case
    {
        const char* samples;
        int order;
        const char* expected;
    };
    // Outer spaces are trimmed, a double space comes out single and each word gets a capital, so "
    // ab cd " becomes "Ab Cd". A leading digit has no upper case, so "7up" stays as it is.
    const Case cases[] = {
        {"abc", 2, "Abc"},    {" ab cd ", 4, "Ab Cd"}, {"a bcd", 4, "A Bcd"},
        {"x  yz", 4, "X Yz"}, {"ab", 0, "Ab"}, // order below 1 acts as 1
        {"ab,c", 1, "Ab"},                     // "c" is too short for order 1 and is dropped
        {"7up", 2, "7up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        NameGenerator generator(c.samples, c.order, 1);
        EXPECT_EQ(generator.NextName(), c.expected);
    }
}

TEST(NameGeneratorTest, NextName_NeverRepeatsUntilReset)
{
    NameGenerator single("abc", 2, 3);
    EXPECT_EQ(single.NextName(), "Abc");
    // The only possible name is used up, so the call throws instead of repeating it.
    EXPECT_THROW(single.NextName(), base::InvalidOperationException);
    single.Reset();
    EXPECT_EQ(single.NextName(), "Abc");

    NameGenerator varied("banana,bandana,cabana,ananas,panama,havana,savanna,caravan,anaconda,canada", 2, 4);
    std::set<std::string> names;
    // The draws aren't predicted here, so only properties that hold for each name are checked.
    for (int i = 0; i < 25; ++i) {
        const std::string name = varied.NextName();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second);
        EXPECT_GE(name.size(), 4u);
        // The cast matters because the character functions are undefined for negative char values.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
        for (std::size_t i = 1; i < name.size(); ++i)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[i])));
    }
}

TEST(NameGeneratorTest, NextName_NoAcceptableName_Throws)
{
    EXPECT_THROW(NameGenerator("abc", 2, 4).NextName(), base::InvalidOperationException);
    // A sample needs more letters than the order: "ab" has only two at order 2, so both samples
    // drop out.
    EXPECT_THROW(NameGenerator("ab,c", 2, 1).NextName(), base::InvalidOperationException);
    EXPECT_THROW(NameGenerator("", 1, 1).NextName(), base::InvalidOperationException);
}

TEST(NameGeneratorTest, GetLetter_DrawsAFollowerOrGivesAQuestionMark)
{
    NameGenerator generator("abac", 1, 1);
    std::set<std::string> letters;
    for (int i = 0; i < 100; ++i)
        letters.insert(generator.GetLetter("A"));
    // In "abac" the letter A is followed once by B and once by C; a hundred draws make missing
    // either one practically impossible.
    EXPECT_EQ(letters, (std::set<std::string>{"B", "C"}));
    EXPECT_EQ(generator.GetLetter("B"), "A");
    EXPECT_EQ(generator.GetLetter("Z"), "?");
    // Chains are kept in upper case, so a lower-case letter finds nothing.
    EXPECT_EQ(generator.GetLetter("a"), "?");
}

} // namespace
} // namespace QX::Vantel::Utils
