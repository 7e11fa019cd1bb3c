/*
 * Checks the text that base::ToString produces for floating-point numbers, integers and bool, by
 * default, with standard format letters and with custom patterns. Most tests are tables that pair
 * a value and a format with the exact text expected, often for both US English and German, whose
 * decimal and group separators are swapped. Doubles are normally cut to 15 significant digits and
 * floats to 7 before a format is applied, unless the format asks for more; integers keep all their
 * digits. The last test covers the specifiers that must be refused.
 */
#include "platform/base/NumberFormat.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using base::Culture;
using base::ToString;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Without a format a double shows at most 15 significant digits and a float 7. That is why 0.1 +
// 0.2 reads "0.3", and why the float 12345678, having eight digits before the point, turns into
// "1.234568E+07". Small values switch to an exponent between 0.0001 and 0.00001, and a negative
// zero loses its sign.
TEST(NumberFormat, General_DoubleAndFloat_RuntimeDigitsAndLayout)
{
    struct Case
    {
        double value;
        // The same value prints differently by type: 0.1f widened to double shows
        // "0.100000001490116", the float's error that seven digits would hide.
        bool single; // format as float
        const char* enUS;
        const char* deDE;
    } cases[] = {
        {12345678.0, true, "1.234568E+07", "1,234568E+07"},
        {1234567.0, true, "1234567", "1234567"},
        {1.0 / 3.0, true, "0.3333333", "0,3333333"},
        {1e15, false, "1E+15", "1E+15"},
        {123456789012345.0, false, "123456789012345", "123456789012345"},
        {static_cast<double>(0.1f), false, "0.100000001490116", "0,100000001490116"},
        {0.1 + 0.2, false, "0.3", "0,3"},
        {1.0 / 3.0, false, "0.333333333333333", "0,333333333333333"},
        {0.0001, false, "0.0001", "0,0001"},
        {1e-5, false, "1E-05", "1E-05"},
        {-1.5e-7, false, "-1.5E-07", "-1,5E-07"},
        {-2.5, false, "-2.5", "-2,5"},
        {-0.0, false, "0", "0"},
        {std::numeric_limits<double>::max(), false, "1.79769313486232E+308", "1,79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), false, "4.94065645841247E-324", "4,94065645841247E-324"},
        {kNaN, false, "NaN", "NaN"},
        {kInf, true, "Infinity", "Infinity"},
        {-kInf, false, "-Infinity", "-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enUS);
        if (c.single) {
            // The cast picks the float overload; passing the double would test the 15-digit path
            // instead.
            EXPECT_EQ(ToString(static_cast<float>(c.value), Culture::EnUS()), c.enUS);
            EXPECT_EQ(ToString(static_cast<float>(c.value), Culture::DeDE()), c.deDE);
        } else {
            EXPECT_EQ(ToString(c.value, Culture::EnUS()), c.enUS);
            EXPECT_EQ(ToString(c.value, Culture::DeDE()), c.deDE);
        }
    }
}

TEST(NumberFormat, Default_IntegersAndBool_PlainText)
{
    // The smallest values matter because their magnitude does not fit the signed type, so negating
    // them there to print the digits would overflow.
    EXPECT_EQ(ToString(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    // The German culture must not add group separators here; these appear only when a format asks
    // for them.
    EXPECT_EQ(ToString(std::numeric_limits<std::int32_t>::max(), Culture::DeDE()), "2147483647");
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::min(), Culture::DeDE()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<std::uint32_t>::max()), "4294967295");
    EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToString(0), "0");
    EXPECT_EQ(ToString(-1234567LL), "-1234567");
    EXPECT_EQ(ToString(static_cast<short>(-7)), "-7");
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
}

TEST(NumberFormat, Default_NoCulture_UsesCurrent)
{
    // Makes German the current culture for this scope, which both calls below pick up, with and
    // without a format, as neither names a culture.
    base::CultureScope scope(Culture::DeDE());
    EXPECT_EQ(ToString(1.5), "1,5");
    EXPECT_EQ(ToString(1234.5, "N1"), "1.234,5");
}

// Rounding happens in two steps, which shows in the halves. 2.675 is stored slightly below that
// value; cut to 15 digits it is 2.675 again, and F2 then rounds the half up to 2.68. Rounding the
// stored value directly would give 2.67.
TEST(NumberFormat, StandardFormats_Double_MatchCultureTexts)
{
    struct Case
    {
        double value;
        // The letter's case carries over to the exponent sign, "E" or "e". Left out, the precision
        // is 2 for F, N and P and 6 for E. A precision above 15 digits lifts the cut, so G17 shows
        // 0.1 as 0.10000000000000001. P multiplies by 100 first: 12.345 with P1 is 1,234.5%.
        const char* format;
        const char* enUS;
        const char* deDE;
    } cases[] = {
        // fixed: digits cut to 15 first, then halves away from zero
        {1.5, "F3", "1.500", "1,500"},
        {2.675, "F2", "2.68", "2,68"},
        {0.125, "F2", "0.13", "0,13"},
        {1.005, "F2", "1.01", "1,01"},
        {0.5, "F0", "1", "1"},
        {-2.5, "F0", "-3", "-3"},
        {-0.001, "F2", "0.00", "0,00"},
        {1e20, "f1", "100000000000000000000.0", "100000000000000000000,0"},
        {3.0, "F", "3.00", "3,00"},
        // grouping
        {1234567.891, "N2", "1,234,567.89", "1.234.567,89"},
        {-1234.5, "N", "-1,234.50", "-1.234,50"},
        {999.995, "N2", "1,000.00", "1.000,00"},
        {123.0, "N0", "123", "123"},
        // scientific: three exponent digits, always signed
        {12345678.0, "E", "1.234568E+007", "1,234568E+007"},
        {-0.00012345, "e2", "-1.23e-004", "-1,23e-004"},
        {0.0, "E", "0.000000E+000", "0,000000E+000"},
        {1.0, "E0", "1E+000", "1E+000"},
        {1.0 / 3.0, "E16", "3.3333333333333331E-001", "3,3333333333333331E-001"},
        // general with a precision
        {123.456, "G2", "1.2E+02", "1,2E+02"},
        {1234.5678, "g5", "1234.6", "1234,6"},
        {1e-5, "g", "1e-05", "1e-05"},
        {0.1, "G17", "0.10000000000000001", "0,10000000000000001"},
        {0.1, "G0", "0.1", "0,1"},
        // percent and currency follow the culture's patterns
        {0.1234, "P", "12.34%", "12,34 %"},
        {-0.5, "P0", "-50%", "-50 %"},
        {12.345, "P1", "1,234.5%", "1.234,5 %"},
        {-1234.567, "C", "-$1,234.57", "-1.234,57 \xE2\x82\xAC"},
        {5.0, "C0", "$5", "5 \xE2\x82\xAC"},
        // shortest round trip
        {0.1 + 0.2, "R", "0.30000000000000004", "0,30000000000000004"},
        {1e15, "R", "1E+15", "1E+15"},
        {123456789012345680.0, "r", "1.2345678901234568e+17", "1,2345678901234568e+17"},
        {-0.0, "R", "0", "0"},
        // symbols whatever the format
        {kNaN, "F2", "NaN", "NaN"},
        {-kInf, "N", "-Infinity", "-Infinity"},
        {kInf, "0.00", "Infinity", "Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.enUS);
        EXPECT_EQ(ToString(c.value, c.format, Culture::EnUS()), c.enUS);
        EXPECT_EQ(ToString(c.value, c.format, Culture::DeDE()), c.deDE);
    }
}

// Floats are cut to 7 digits before fixed and custom formats apply, so F10 pads 0.1f with zeros
// and does not show its stored error. G9 and R go beyond that limit: 16777216 needs all eight
// digits to read back as the same float.
TEST(NumberFormat, StandardFormats_Float_CutToSevenDigits)
{
    struct Case
    {
        float value;
        const char* format;
        const char* expected;
    } cases[] = {
        {12345678.0f, "G", "1.234568E+07"},
        {12345678.0f, "E", "1.234568E+007"},
        {0.1f, "F10", "0.1000000000"},
        {1.1f, "G9", "1.10000002"},
        {16777216.0f, "R", "1.6777216E+07"},
        {1.005f, "0.##", "1.01"},
        {123456.7f, "N1", "123,456.7"},
        {2.5f, "F0", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.expected);
        EXPECT_EQ(ToString(c.value, c.format, Culture::EnUS()), c.expected);
    }
}

TEST(NumberFormat, StandardFormats_Integers_MatchCultureTexts)
{
    struct Case
    {
        std::int64_t value;
        // The width matters for X, which prints the two's complement bits: -1 is eight F digits as
        // an int32 and sixteen as an int64.
        bool narrow; // format as int32
        // For D the precision is a minimum number of digits and the sign is not counted, so -5
        // with D2 gives "-05".
        const char* format;
        const char* enUS;
        const char* deDE;
    } cases[] = {
        {-5, true, "D2", "-05", "-05"},
        {5, true, "D", "5", "5"},
        {std::numeric_limits<std::int32_t>::min(), true, "D12", "-002147483648", "-002147483648"},
        {123, true, "R", "123", "123"},
        {-1, true, "X", "FFFFFFFF", "FFFFFFFF"},
        {-1, false, "X", "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},
        {255, true, "x4", "00ff", "00ff"},
        {1234567, true, "N0", "1,234,567", "1.234.567"},
        {5, true, "F2", "5.00", "5,00"},
        {12345, true, "G3", "1.23E+04", "1,23E+04"},
        {12345, true, "G", "12345", "12345"},
        {12345678, false, "E", "1.234568E+007", "1,234568E+007"},
        {-42, true, "C", "-$42.00", "-42,00 \xE2\x82\xAC"},
        {1, true, "P0", "100%", "100 %"},
        // all 19 digits survive: integers are never cut to 15
        {std::numeric_limits<std::int64_t>::max(), false, "N0", "9,223,372,036,854,775,807",
         "9.223.372.036.854.775.807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.enUS);
        if (c.narrow) {
            // Narrowing selects the 32-bit overload; each narrow row holds a value that fits, so
            // nothing is lost.
            const auto value = static_cast<std::int32_t>(c.value);
            EXPECT_EQ(ToString(value, c.format, Culture::EnUS()), c.enUS);
            EXPECT_EQ(ToString(value, c.format, Culture::DeDE()), c.deDE);
        } else {
            EXPECT_EQ(ToString(c.value, c.format, Culture::EnUS()), c.enUS);
            EXPECT_EQ(ToString(c.value, c.format, Culture::DeDE()), c.deDE);
        }
    }
    EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max(), "X", Culture::EnUS()), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(std::uint32_t{7}, "D3", Culture::EnUS()), "007");
}

// In a pattern, 0 forces a digit and # shows one only if it is needed, so zero under "#" gives an
// empty text and 0.5 under "#.##" gives ".5". The value is cut to 15 digits before rounding, which
// is why 0.1f ends in three plain zeros under eighteen decimals. Grouping also counts forced
// zeros: 5 under "0,000" is "0,005".
TEST(NumberFormat, CustomFormats_Double_MatchCultureTexts)
{
    // Commas right after the last integer placeholder divide by 1000 each: 1234567 under "#,##0,K"
    // becomes 1234.567 and prints "1,235K". The section is settled after rounding, so -0.001 under
    // "0.0;(0.0);zero" rounds to zero and prints "zero". An empty negative or zero section falls
    // back to the first one, and the minus sign then returns, as with -5 under "0;".
    struct Case
    {
        double value;
        // Digits fill the placeholders from the right while the literals stay put, so 1234 under
        // "(###) ###-####" leaves the first two groups empty and gives "() -1234". Quotes and a
        // backslash turn pattern characters into literals, including a semicolon that would
        // otherwise start a section. In an exponent, "E+" always shows the sign, while "e0" and
        // "e-00" show only a minus.
        const char* format;
        const char* enUS;
        const char* deDE;
    } cases[] = {
        {1.005, "0.##", "1.01", "1,01"},
        {1.0, "0.##", "1", "1"},
        {1.5, "0.##", "1.5", "1,5"},
        {1234.5, "#", "1235", "1235"},
        {0.0, "#", "", ""},
        {0.0, "#.##", "", ""},
        {0.0, "0.00", "0.00", "0,00"},
        {0.5, "#.##", ".5", ",5"},
        {12.34, ".##", "12.34", "12,34"},
        {1.2, "00.00", "01.20", "01,20"},
        {12.3456, "#0.0#", "12.35", "12,35"},
        {-2.5, "0", "-3", "-3"},
        {5.0, "0000", "0005", "0005"},
        {static_cast<double>(0.1f), "0.000000000000000000", "0.100000001490116000", "0,100000001490116000"},
        // grouping and scaling commas
        {1234.5, "#,##0.00", "1,234.50", "1.234,50"},
        {-1234567.0, "#,##0", "-1,234,567", "-1.234.567"},
        {5.0, "0,000", "0,005", "0.005"},
        {1234567.0, "#,,", "1", "1"},
        {1234567.0, "#,##0,K", "1,235K", "1.235K"},
        // percent and per mille
        {0.256, "0.0%", "25.6%", "25,6%"},
        {0.0123, "0.0\xE2\x80\xB0", "12.3\xE2\x80\xB0", "12,3\xE2\x80\xB0"},
        // exponents
        {1234.0, "0.00E+00", "1.23E+03", "1,23E+03"},
        {0.000123, "0.###e0", "1.23e-4", "1,23e-4"},
        {12345.0, "0.0e-00", "1.2e04", "1,2e04"},
        {0.0, "0.0E+0", "0.0E+0", "0,0E+0"},
        // sections: the negative section carries no sign, a value rounding to zero takes the zero section
        {-5.0, "0;(0);zero", "(5)", "(5)"},
        {0.0, "0;(0);zero", "zero", "zero"},
        {5.0, "0;(0);zero", "5", "5"},
        {-0.001, "0.0;(0.0);zero", "zero", "zero"},
        {-0.001, "0.0;(0.0)", "0.0", "0,0"},
        {-5.0, "0;", "-5", "-5"},
        {0.0, "0;(0);", "0", "0"},
        // literals stay in place, extra digits go to the first placeholder
        {5551234567.0, "(###) ###-####", "(555) 123-4567", "(555) 123-4567"},
        {1234.0, "(###) ###-####", "() -1234", "() -1234"},
        {5.0, "'#'0\\#", "#5#", "#5#"},
        {5.0, "\"a;b\" 0", "a;b 5", "a;b 5"},
        {-5.0, "'x'0", "-x5", "-x5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.enUS);
        EXPECT_EQ(ToString(c.value, c.format, Culture::EnUS()), c.enUS);
        EXPECT_EQ(ToString(c.value, c.format, Culture::DeDE()), c.deDE);
    }
}

TEST(NumberFormat, CustomFormats_Integers_KeepAllDigits)
{
    // Going through a double would cut these 19 digits to 15, so integers need a path of their own
    // even under custom patterns.
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::max(), "#,##0", Culture::EnUS()),
              "9,223,372,036,854,775,807");
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::min(), "0", Culture::EnUS()), "-9223372036854775808");
    EXPECT_EQ(ToString(1234, "0.00", Culture::DeDE()), "1234,00");
    // Sections apply to integers as well: the negative one supplies its own parentheses, and no
    // minus sign is added.
    EXPECT_EQ(ToString(-5, "0;(0)", Culture::EnUS()), "(5)");
    EXPECT_EQ(ToString(1500u, "#,#", Culture::DeDE()), "1.500");
}

TEST(NumberFormat, InvalidSpecifier_AnyValue_ThrowsFormatException)
{
    // D and X are valid letters but take integers only, so floating-point values must refuse them
    // just as they refuse the unknown K and Z.
    const char* forFloating[] = {"D", "D2", "X", "x8", "K", "Z1"};
    for (const char* format : forFloating) {
        SCOPED_TRACE(format);
        EXPECT_THROW(ToString(1.5, format, Culture::EnUS()), base::FormatException);
        EXPECT_THROW(ToString(1.5f, format, Culture::EnUS()), base::FormatException);
    }
    // D and X are absent here because integers accept them. "Y99" shows that a letter with two
    // digits still counts as a standard format, and so is rejected when the letter is unknown.
    const char* forIntegers[] = {"K", "Z1", "Y99"};
    for (const char* format : forIntegers) {
        SCOPED_TRACE(format);
        EXPECT_THROW(ToString(5, format, Culture::EnUS()), base::FormatException);
        EXPECT_THROW(ToString(std::uint64_t{5}, format, Culture::EnUS()), base::FormatException);
    }
    // a letter with three digits is no standard format, so it reads as a custom one
    EXPECT_NO_THROW(ToString(5, "K100", Culture::EnUS()));
}

} // namespace
