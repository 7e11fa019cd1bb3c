/*
 * Checks how large numbers are shortened for display: with K/M/B suffixes, with doubled letters,
 * in scientific form and with Latin number names. The tables step through the places where a rule
 * changes, up to the largest finite double. ToFormattedString chooses among these notations and is
 * tested as the common entry point. The results depend on the current culture, so a fixture member
 * fixes it for each test.
 */
#include "platform/base/Culture.h"
#include "vantel/utils/StringUtils.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using QX::Vantel::StringFormatType;
using QX::Vantel::StringUtils;

// About 1.797e308, so the highest group of three digits a double can reach starts at 1e306.
constexpr double kLargest = std::numeric_limits<double>::max();

// The notations print in the current culture; pin it so the texts below hold on any machine.
class NotationTest : public ::testing::Test
{
protected:
    // As a member it lasts for one test and is released with the fixture; a test may open a
    // further scope inside it.
    base::CultureScope m_culture{base::Culture::EnUS()};
};

// Each factor of 1000 moves one entry along the table. The letters start after T: 1e15 is AA, 25
// groups later 1e90 is ZZ, and 1e93 starts again with AAA. The scaled value is rounded by the
// format, so 999999 becomes 999.999 and prints as 1000K without moving on to M.
TEST_F(NotationTest, Suffixes_ClimbThroughTheirTablesGroupByGroup)
{
    struct Case
    {
        double value;
        const char* kmb;
        const char* alphabet;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {-5000, "-5000", "-5000"}, // negative values are always plain
        {1000, "1K", "1K"},
        {1500, "1.5K", "1.5K"},
        {2000, "2K", "2K"},
        {12000, "12K", "12K"},
        {999999, "1000K", "1000K"}, // only the name notation holds the fraction below the next group
        {2500000, "2.5M", "2.5M"},
        {1e12, "1T", "1T"},
        {2e15, "2Qa", "2AA"},
        {1e18, "1Qt", "1BB"},
        {1e30, "1No", "1FF"},
        {1e33, "1Dc", "1GG"},
        {1e57, "1ODc", "1OO"}, // the decade prefix is "O", the single "Oc"
        {1e60, "1NDc", "1PP"},
        {1e90, "1NVg", "1ZZ"},
        {1e93, "1Tg", "1AAA"},
        {1e300, "1NNn", "1RRRRR"},
        {1e303, "1Ce", "1SSSSS"},
        {kLargest, "179.77UCe", "179.77TTTTT"}, // the last entry a finite value reaches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringUtils::ToKMBNotationString(c.value, "0.##"), c.kmb);
        EXPECT_EQ(StringUtils::ToAlphabetNotationString(c.value, "0.##"), c.alphabet);
    }
    // The table ends one entry beyond what a finite value can reach.
    EXPECT_EQ(StringUtils::kmbBase.back(), "Infinity");
}

// Below a million, and for any negative value, the number is printed plainly. The significand goes
// through the given format, so 1.797 at exponent 308 rounds to 1.80 and "0.##" drops the zero.
TEST_F(NotationTest, Scientific_WritesSignificandAndExponentFromAMillionOn)
{
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {
        {999999, "999999"},   {-2e6, "-2000000"},  {1e6, "1e+6"},
        {1234567, "1.23e+6"}, {2.5e33, "2.5e+33"}, {kLargest, "1.8e+308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringUtils::ToScientificNotationString(c.value, "0.##"), c.text);
    }
}

// The name follows from the exponent: divide by 3 and subtract 1. 1e42 gives 13, written as units
// before tens, "tre" and "dec"; 1e303 gives 100, "cent". The linking letter depends on both the
// unit and the ten that follows, so the cases cover such pairs.
TEST_F(NotationTest, Latin_BuildsShortScaleNamesWithLinkLetters)
{
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {
        {999999, "999999"},
        {-3e9, "-3000000000"},
        {1.5e6, "1.5 million"},
        {2e9, "2 billion"},
        {1e30, "1 nonillion"},
        {2.5e33, "2.5 decillion"},
        {1e42, "1 tredecillion"}, // 3 before 1 takes no letter
        {1e51, "1 sedecillion"},
        {1e60, "1 novendecillion"},     // 9 before 1: "n"
        {1e72, "1 tresvigintillion"},   // 3 before 2: "s"
        {1e84, "1 septemvigintillion"}, // 7 before 2: "m"
        {1e90, "1 novemvigintillion"},
        {1e93, "1 trigintllion"}, // the final "a" goes and "llion" follows directly
        {1e234, "1 septenseptuagintllion"},
        {1e252, "1 tresoctogintllion"}, // 3 before 8: "s"
        {1e261, "1 sexoctogintllion"},  // 6 before 8: "x"
        {1e291, "1 senonagintllion"},   // 6 before 9: none
        {1e300, "1 novenonagintllion"},
        {1e303, "1 centillion"},
        {1e306, "1 uncentillion"},
        {kLargest, "179.77 uncentillion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringUtils::ToLatinNotationString(c.value, "0.##"), c.text);
    }
}

TEST_F(NotationTest, Latin_NeverRoundsUpIntoTheNextThousand)
{
    // The scaled value is cut to two decimals before it is formatted. 999.999999 becomes 999.99,
    // where rounding would have printed "1000 million".
    EXPECT_EQ(StringUtils::ToLatinNotationString(999999999, "0.##"), "999.99 million");
    EXPECT_EQ(StringUtils::ToLatinNotationString(1999999, "0.##"), "1.99 million");
    EXPECT_EQ(StringUtils::ToLatinNotationString(1996000, "0.##"), "1.99 million"); // "0.##" alone gives 2
    EXPECT_EQ(StringUtils::ToLatinNotationString(1984999, "0.##"), "1.98 million");
    // The cut happens whatever the format asks for, so the extra places are filled with zeros
    // rather than the real digits.
    EXPECT_EQ(StringUtils::ToLatinNotationString(999999999, "0.0000"), "999.9900 million");
}

// Without a format argument, None prints all the digits while the notations keep at most two
// decimals. A value outside the enum, 42 here, is treated like None.
TEST_F(NotationTest, ToFormattedString_DispatchesOnTheNotation)
{
    struct Case
    {
        double value;
        StringFormatType format;
        const char* text;
    } cases[] = {
        {5, StringFormatType::None, "5"},
        {1234.5678, StringFormatType::None, "1234.5678"},
        {1500, StringFormatType::KMB, "1.5K"},
        {2e15, StringFormatType::Alphabet, "2AA"},
        {1234567, StringFormatType::Scientific, "1.23e+6"},
        {1.5e6, StringFormatType::Latin, "1.5 million"},
        {5, static_cast<StringFormatType>(42), "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::ToFormattedString(c.value, c.format), c.text);
    }
    // An explicit format applies to the scaled number in front of the suffix, and to the plain
    // number under None.
    EXPECT_EQ(StringUtils::ToFormattedString(2000.0, StringFormatType::KMB, "0.00"), "2.00K");
    EXPECT_EQ(StringUtils::ToFormattedString(5.0, StringFormatType::None, "0.00"), "5.00");
    // This calls with a float, whose text must come from the float itself: 0.1f widened to double
    // would print as 0.10000000149011612.
    EXPECT_EQ(StringUtils::ToFormattedString(1500.0f, StringFormatType::KMB), "1.5K");
    // A float keeps its own digits when no notation applies, not those of its widened double.
    EXPECT_EQ(StringUtils::ToFormattedString(0.1f, StringFormatType::None), "0.1");
    EXPECT_EQ(StringUtils::ToFormattedString(1.1f, StringFormatType::None, "R"), "1.1");
}

TEST_F(NotationTest, Notations_FollowTheCurrentCulture)
{
    // Takes precedence over the fixture's scope until the test ends. Only the decimal separator
    // changes; suffixes, names and the exponent stay the same.
    base::CultureScope german(base::Culture::DeDE());
    EXPECT_EQ(StringUtils::ToKMBNotationString(1500, "0.##"), "1,5K");
    EXPECT_EQ(StringUtils::ToScientificNotationString(1234567, "0.##"), "1,23e+6");
    EXPECT_EQ(StringUtils::ToLatinNotationString(1.5e6, "0.##"), "1,5 million");
    EXPECT_EQ(StringUtils::ToFormattedString(2.5, StringFormatType::None), "2,5");
}

// NaN fails every ordered comparison and an infinity has no finite exponent, so neither can be
// given a suffix by the usual thresholds.
TEST_F(NotationTest, NonFiniteValues_PrintPlainly)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const StringFormatType format :
         {StringFormatType::Scientific, StringFormatType::Latin, StringFormatType::KMB, StringFormatType::Alphabet}) {
        SCOPED_TRACE(static_cast<int>(format));
        EXPECT_EQ(StringUtils::ToFormattedString(nan, format), "NaN");
        EXPECT_EQ(StringUtils::ToFormattedString(inf, format), "Infinity");
        EXPECT_EQ(StringUtils::ToFormattedString(-inf, format), "-Infinity");
    }
}

// The exponent is the logarithm rounded down, and the significand is the input divided by that
// power of ten: log10 of 1234567 is about 6.09, which gives 6 and 1.234567. The exponent is
// unsigned, so inputs below 1 keep exponent 0 and are returned as they are. Zero, whose logarithm
// is minus infinity, takes the same route.
TEST_F(NotationTest, GetScientificNotation_SplitsAtTheWholeDecimalLogarithm)
{
    struct Case
    {
        double input;
        double significand;
        std::uint16_t exponent;
    } cases[] = {
        {1234567, 1.234567, 6}, {1e15, 1.0, 15}, {kLargest, 1.7976931348623157, 308},
        {0.5, 0.5, 0}, // a negative logarithm saturates at 0
        {0.001, 0.001, 0},      {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The starting values -1 and 1 match no expected result, so an output that is never
        // written fails the test.
        double significand = -1;
        std::uint16_t exponent = 1;
        StringUtils::GetScientificNotation(c.input, significand, exponent);
        EXPECT_EQ(exponent, c.exponent);
        EXPECT_NEAR(significand, c.significand, 1e-12);
    }
}

} // namespace
