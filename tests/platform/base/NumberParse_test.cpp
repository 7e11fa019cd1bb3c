/*
 * Checks the text-to-number and text-to-bool parsers against tables of accepted, malformed and
 * out-of-range inputs. Numeric cases mostly run through ExpectParse, which gives one text to the
 * Try form and to the throwing form and holds both to the same outcome. Results that == cannot
 * judge, such as NaN or the sign of zero, and the double rounding cases call the parsers directly.
 * Numeric calls name their culture explicitly, except in the last test, which installs a current
 * culture for its scope and leaves the argument out.
 */
#include "platform/base/NumberParse.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using base::Culture;

// Malformed stands for a FormatException and Overflow for an OverflowException. The Try form
// returns false for both, so the throwing form is what tells them apart.
enum class Outcome
{
    Ok,
    Malformed,
    Overflow,
};

// Runs both forms of one parser on `text`: the Try form must agree with what the throwing form does.
template <typename T, typename TryParse, typename Parse>
void ExpectParse(TryParse tryParse, Parse parse, const std::string& text, Outcome outcome, T expected,
                 const char* overflowMessage, const Culture& culture = Culture::EnUS())
{
    // The added quotes make leading and trailing blanks visible in a failure report.
    SCOPED_TRACE("\"" + text + "\"");
    T value{};
    const bool ok = tryParse(text, value, culture);
    // A non-fatal check, so the switch still runs and reports what the throwing form does with the
    // same text.
    EXPECT_EQ(ok, outcome == Outcome::Ok);
    switch (outcome) {
    case Outcome::Ok:
        EXPECT_EQ(value, expected);
        EXPECT_EQ(parse(text, culture), expected);
        break;
    case Outcome::Malformed:
        // A failed Try must leave the zero value of T in its output, not a partly read number.
        EXPECT_EQ(value, T{});
        try {
            parse(text, culture);
            // Reached only when parse returned normally. An exception of another type passes the
            // handler below and fails the test as uncaught.
            ADD_FAILURE() << "no exception";
        } catch (const base::FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
        }
        break;
    case Outcome::Overflow:
        EXPECT_EQ(value, T{});
        try {
            parse(text, culture);
            ADD_FAILURE() << "no exception";
        } catch (const base::OverflowException& e) {
            // The overflow text names the target type, so each caller passes its own, while the
            // malformed text above is the same for every number type.
            EXPECT_STREQ(e.what(), overflowMessage);
        }
        break;
    }
}

// Leading zeros show that overflow is judged by value and not by digit count: 23 characters still
// read as 42. The row for -2147483648 matters because its magnitude is one more than the largest
// Int32, so a parser that stored the magnitude in an Int32 before negating would lose it.
TEST(NumberParse, Int32_WhiteSpaceSignsAndLimits_AcceptedOrRejected)
{
    struct Case
    {
        const char* text;
        Outcome outcome;
        // Compared only when the outcome is Ok; the failing rows carry 0 as a filler.
        std::int32_t expected;
    } cases[] = {
        {"42", Outcome::Ok, 42},
        {" -17 ", Outcome::Ok, -17},
        {"+5", Outcome::Ok, 5},
        {"\t8\r\n", Outcome::Ok, 8},
        {"-0", Outcome::Ok, 0},
        {"00000000000000000000042", Outcome::Ok, 42},
        {"2147483647", Outcome::Ok, 2147483647},
        {"-2147483648", Outcome::Ok, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", Outcome::Overflow, 0},
        {"-2147483649", Outcome::Overflow, 0},
        {"99999999999999999999999", Outcome::Overflow, 0},
        {"", Outcome::Malformed, 0},
        {"   ", Outcome::Malformed, 0},
        {"-", Outcome::Malformed, 0},
        {"+-1", Outcome::Malformed, 0},
        {"- 1", Outcome::Malformed, 0},
        {"1 2", Outcome::Malformed, 0},
        {"1-", Outcome::Malformed, 0},
        {"1.0", Outcome::Malformed, 0},
        {"1,000", Outcome::Malformed, 0},
        {"0x10", Outcome::Malformed, 0},
        {"\xD9\xA1\xD9\xA2", Outcome::Malformed, 0}, // Arabic-Indic digits
        // a no-break space is not number white space
        {"\xC2\xA0"
         "1",
         Outcome::Malformed, 0},
        // malformed text wins over overflow
        {"99999999999x", Outcome::Malformed, 0},
    };
    for (const Case& c : cases)
        ExpectParse<std::int32_t>(base::TryParseInt32, base::ParseInt32, c.text, c.outcome, c.expected,
                                  "Value was either too large or too small for an Int32.");
}

// Pairs the last value that fits with the first one that does not, so an error of one in the range
// check shows on either side. 4294967295 must read as a UInt32, for example, and 4294967296 must
// overflow.
TEST(NumberParse, WiderAndUnsigned_ExactLimits_AcceptedOrOverflow)
{
    const char* int64Message = "Value was either too large or too small for an Int64.";
    ExpectParse<std::int64_t>(base::TryParseInt64, base::ParseInt64, "9223372036854775807", Outcome::Ok,
                              std::numeric_limits<std::int64_t>::max(), int64Message);
    ExpectParse<std::int64_t>(base::TryParseInt64, base::ParseInt64, " -9223372036854775808", Outcome::Ok,
                              std::numeric_limits<std::int64_t>::min(), int64Message);
    ExpectParse<std::int64_t>(base::TryParseInt64, base::ParseInt64, "9223372036854775808", Outcome::Overflow, 0,
                              int64Message);
    ExpectParse<std::int64_t>(base::TryParseInt64, base::ParseInt64, "-9223372036854775809", Outcome::Overflow, 0,
                              int64Message);

    const char* uint32Message = "Value was either too large or too small for a UInt32.";
    ExpectParse<std::uint32_t>(base::TryParseUInt32, base::ParseUInt32, "4294967295", Outcome::Ok, 4294967295u,
                               uint32Message);
    ExpectParse<std::uint32_t>(base::TryParseUInt32, base::ParseUInt32, "4294967296", Outcome::Overflow, 0,
                               uint32Message);
    // A minus sign is valid syntax for unsigned types too. "-0" is in range and gives 0, while
    // "-1" is well formed but below the range, so it counts as Overflow and not as Malformed.
    ExpectParse<std::uint32_t>(base::TryParseUInt32, base::ParseUInt32, "-0", Outcome::Ok, 0, uint32Message);
    ExpectParse<std::uint32_t>(base::TryParseUInt32, base::ParseUInt32, "-1", Outcome::Overflow, 0, uint32Message);

    const char* uint64Message = "Value was either too large or too small for a UInt64.";
    ExpectParse<std::uint64_t>(base::TryParseUInt64, base::ParseUInt64, "+18446744073709551615 ", Outcome::Ok,
                               std::numeric_limits<std::uint64_t>::max(), uint64Message);
    ExpectParse<std::uint64_t>(base::TryParseUInt64, base::ParseUInt64, "18446744073709551616", Outcome::Overflow, 0,
                               uint64Message);
    // Integer parsing knows no exponent, so this is Malformed and not 1000.
    ExpectParse<std::uint64_t>(base::TryParseUInt64, base::ParseUInt64, "1e3", Outcome::Malformed, 0, uint64Message);
}

// The same text changes meaning with the culture: "0,5" is 5 in en-US, where the comma is a
// skipped group separator, but 0.5 in de-DE, where it is the decimal separator. Group separators
// need a digit before them, which rules out ",5", and may not follow the decimal separator, which
// rules out "1.5,0".
TEST(NumberParse, Double_SeparatorsExponentsSymbols_ReadPerCulture)
{
    struct Case
    {
        const char* text;
        const Culture& culture;
        Outcome outcome;
        // Compared exactly, without a tolerance. For 0.1 the parser must therefore return the very
        // double that the compiler picks for the literal.
        double expected;
    } cases[] = {
        {"1.5", Culture::EnUS(), Outcome::Ok, 1.5},
        {"  -2.25e3  ", Culture::EnUS(), Outcome::Ok, -2250.0},
        {"+.5", Culture::EnUS(), Outcome::Ok, 0.5},
        {"5.", Culture::EnUS(), Outcome::Ok, 5.0},
        {"1E-2", Culture::EnUS(), Outcome::Ok, 0.01},
        {"1e+2", Culture::EnUS(), Outcome::Ok, 100.0},
        {"0.1", Culture::EnUS(), Outcome::Ok, 0.1},
        // group separators are ignored in the integer part
        {"0,5", Culture::EnUS(), Outcome::Ok, 5.0},
        {"1,234.5", Culture::EnUS(), Outcome::Ok, 1234.5},
        {"1,,2,", Culture::EnUS(), Outcome::Ok, 12.0},
        {"0,5", Culture::DeDE(), Outcome::Ok, 0.5},
        {"1.234,5", Culture::DeDE(), Outcome::Ok, 1234.5},
        {"0.5", Culture::DeDE(), Outcome::Ok, 5.0},
        {"-1.234,5e2", Culture::DeDE(), Outcome::Ok, -123450.0},
        // out of range: too large overflows, too small reads as zero
        {"1e400", Culture::EnUS(), Outcome::Overflow, 0.0},
        {"1.7976931348623159e308", Culture::EnUS(), Outcome::Overflow, 0.0},
        {"1.7976931348623157e308", Culture::EnUS(), Outcome::Ok, std::numeric_limits<double>::max()},
        {"1e-400", Culture::EnUS(), Outcome::Ok, 0.0},
        {"4.9406564584124654e-324", Culture::EnUS(), Outcome::Ok, std::numeric_limits<double>::denorm_min()},
        {"1e99999999999", Culture::EnUS(), Outcome::Overflow, 0.0},
        // malformed
        {"", Culture::EnUS(), Outcome::Malformed, 0.0},
        {".", Culture::EnUS(), Outcome::Malformed, 0.0},
        {",5", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"1.5,0", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"1e", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"1e+", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"1.2.3", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"1 2", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"--1", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"1-", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"$1", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"0x1p3", Culture::EnUS(), Outcome::Malformed, 0.0},
        {"1.5", Culture::DeDE(), Outcome::Ok, 15.0},
        {"1,5.0", Culture::DeDE(), Outcome::Malformed, 0.0},
    };
    for (const Case& c : cases)
        ExpectParse<double>(base::TryParseDouble, base::ParseDouble, c.text, c.outcome, c.expected,
                            "Value was either too large or too small for a Double.", c.culture);

    double value = 0;
    // NaN differs from itself under ==, so ExpectParse could not check it; isnan does. The blanks
    // show that symbols are trimmed like digits.
    ASSERT_TRUE(base::TryParseDouble(" NaN ", value, Culture::EnUS()));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(base::ParseDouble("Infinity", Culture::DeDE()), std::numeric_limits<double>::infinity());
    // The lower-case spelling shows that the symbol is matched without regard to case.
    EXPECT_EQ(base::ParseDouble("-infinity", Culture::EnUS()), -std::numeric_limits<double>::infinity());
    // -0.0 == 0.0 is true, so the sign has to be read from the sign bit.
    EXPECT_TRUE(std::signbit(base::ParseDouble("-0.0", Culture::EnUS())));
}

TEST(NumberParse, Double_LongAndHalfwayInputs_RoundCorrectly)
{
    // a famous hard case just below the smallest normal number
    EXPECT_EQ(base::ParseDouble("2.2250738585072011e-308", Culture::EnUS()), 0x0.fffffffffffffp-1022);
    // exactly halfway between 1 and the next double: ties to even
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    // The text is exactly 1 + 2^-53, midway between 1 and 1 + 2^-52. The tie goes to the neighbour
    // with the even significand, which is 1.
    EXPECT_EQ(base::ParseDouble(halfway, Culture::EnUS()), 1.0);
    // a non-zero digit far past the kept significant digits still tips the halfway case upwards
    const std::string aboveHalfway = halfway + std::string(1000, '0') + "1";
    // The last digit lies more than 1000 places after the point, yet it puts the value above the
    // midpoint. A parser that cuts off long input must still remember that something non-zero was
    // dropped, or it would return 1 here.
    EXPECT_EQ(base::ParseDouble(aboveHalfway, Culture::EnUS()), 1.0 + 0x1p-52);
    // leading zeros do not count as significant digits
    EXPECT_EQ(base::ParseDouble("0." + std::string(1000, '0') + "1e1001", Culture::EnUS()), 1.0);
}

// Rounding to double first and to float second can give a different result from rounding once, so
// these cases need a parser that goes straight to single precision.
TEST(NumberParse, Single_NearHalfway_RoundsOnceInSinglePrecision)
{
    const char* message = "Value was either too large or too small for a Single.";
    // just above the halfway point between 1 and the next float; reading through double would tie to 1
    ExpectParse<float>(base::TryParseSingle, base::ParseSingle, "1.000000059604644775390625001", Outcome::Ok,
                       1.0f + 0x1p-23f, message);
    // 16777217 is 2^24 + 1, midway between the floats 16777216 and 16777218; the tie goes to the
    // even significand, 16777216.
    ExpectParse<float>(base::TryParseSingle, base::ParseSingle, "16777217", Outcome::Ok, 16777216.0f, message);
    ExpectParse<float>(base::TryParseSingle, base::ParseSingle, "3.4028235e38", Outcome::Ok,
                       std::numeric_limits<float>::max(), message);
    // The largest float is about 3.40282347e38, and values round down to it until about
    // 3.40282357e38. So 3.4028235e38 still gives the maximum, while 3.4028236e38 is past that
    // point and overflows.
    ExpectParse<float>(base::TryParseSingle, base::ParseSingle, "3.4028236e38", Outcome::Overflow, 0.0f, message);
    // Less than half of the smallest subnormal float, about 1.4e-45, so it rounds to zero and
    // still counts as success.
    ExpectParse<float>(base::TryParseSingle, base::ParseSingle, "1e-46", Outcome::Ok, 0.0f, message);
    ExpectParse<float>(base::TryParseSingle, base::ParseSingle, "0,25", Outcome::Ok, 0.25f, message, Culture::DeDE());
}

// White space is wider here than for Int32: a no-break space around the word is accepted, although
// the same character before a digit is Malformed there. Digits and words such as "yes" are not
// taken as booleans.
TEST(NumberParse, Bool_AnyCaseAndWhiteSpace_Accepted)
{
    struct Case
    {
        const char* text;
        bool ok;
        bool expected;
    } cases[] = {
        {"True", true, true},
        {"false", true, false},
        {" TRUE ", true, true},
        {"\tFalse\n", true, false},
        {"\xC2\xA0true\xE3\x80\x80", true, true}, // no-break space and ideographic space
        {"tru", false, false},
        {"truex", false, false},
        {"t rue", false, false},
        {"1", false, false},
        {"", false, false},
        {"yes", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected result, so the check after the call proves that
        // the parser wrote its output. For the failing rows it starts true and must come back
        // false.
        bool value = !c.expected;
        EXPECT_EQ(base::TryParseBool(c.text, value), c.ok);
        EXPECT_EQ(value, c.expected);
        if (c.ok) {
            EXPECT_EQ(base::ParseBool(c.text), c.expected);
        } else {
            try {
                base::ParseBool(c.text);
                ADD_FAILURE() << "no exception";
            } catch (const base::FormatException& e) {
                // Unlike the number parsers, this message quotes the input, so the expected text
                // is built for each row.
                EXPECT_EQ(e.Message(), "String '" + std::string(c.text) + "' was not recognized as a valid Boolean.");
            }
        }
    }
}

TEST(NumberParse, Default_NoCulture_UsesCurrent)
{
    // Sets the current culture while this object lives, so it has to stand before the calls that
    // pass no culture.
    base::CultureScope scope(Culture::DeDE());
    EXPECT_EQ(base::ParseDouble("2,5"), 2.5);
    double value = 0;
    // With de-DE as the current culture the point is a group separator and is skipped, which turns
    // "2.5" into 25.
    EXPECT_TRUE(base::TryParseDouble("2.5", value));
    EXPECT_EQ(value, 25.0);
}

} // namespace
