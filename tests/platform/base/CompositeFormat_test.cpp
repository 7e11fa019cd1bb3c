/*
 * Checks composite formatting: indexed items with alignment and format, literal braces, the text
 * of each argument kind, and the errors for malformed input. Tables pair an expected text with a
 * result that is computed while the table is built, and a shared loop compares them. A small type
 * with its own formatting function shows which format and culture reach a custom type.
 */
#include "platform/base/CompositeFormat.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace probe {

// A type with its own hook, as DateTime and the vector types have: it shows the item format and culture.
struct Tagged
{
    int id;
};

// Found by argument-dependent lookup, so it has to stay in the same namespace as Tagged. It echoes
// what it receives: id 8 with format "yyyy" in German gives "#8[yyyy|de-DE]".
std::string FormatValue(const Tagged& value, std::string_view format, const base::Culture& culture)
{
    std::string text = "#";
    text += std::to_string(value.id);
    text.append("[").append(format).append("|").append(culture.name).append("]");
    return text;
}

} // namespace probe

namespace {

using base::Culture;
using base::Format;

struct Case
{
    const char* expected;
    std::string actual;
};

void ExpectAll(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        // Names the failing row by its expected text, as the rows have no other label.
        SCOPED_TRACE(c->expected);
        EXPECT_EQ(c->actual, c->expected);
    }
}

TEST(CompositeFormat, Items_IndexAlignmentFormat_FilledInCulture)
{
    const Culture& en = Culture::EnUS();
    const Culture& de = Culture::DeDE();
    // A positive width pads on the left and a negative one on the right; text longer than the
    // width is kept whole. Padding comes after formatting: 1234.5 as N2 is the 8 characters
    // "1,234.50", so width 10 adds two spaces. The midpoint 2.25 rounds up to 2.3.
    const Case cases[] = {
        {"1.5 and 1,5", Format(en, "{0} and ", 1.5) + Format(de, "{0}", 1.5)},
        {"b a b", Format(en, "{1} {0} {1}", "a", "b")},
        {"03:07", Format(en, "{0:D2}:{1:D2}", 3, 7)},
        {"[   ab]", Format(en, "[{0,5}]", "ab")},
        {"[2.3  ]", Format(en, "[{0,-5:F1}]", 2.25)},
        {"[2,3  ]", Format(de, "[{0,-5:F1}]", 2.25)},
        {"[abcdef]", Format(en, "[{0,3}]", "abcdef")},
        {"[  1,234.50]", Format(en, "[{0 , 10 :N2}]", 1234.5)},
        {"1.234.567,89", Format(de, "{0:N2}", 1234567.891)},
        {"1,500", Format(de, "{0:F3}", 1.5f)},
        // alignment counts UTF-16 units: one for "é", two for a character past U+FFFF
        {"[   \xC3\xA9]", Format(en, "[{0,4}]", "\xC3\xA9")},
        {"[  \xF0\x9F\x98\x80]", Format(en, "[{0,4}]", "\xF0\x9F\x98\x80")},
        {"no items", Format(en, "no items")},
    };
    ExpectAll(std::begin(cases), std::end(cases));
}

TEST(CompositeFormat, Braces_Doubled_AreLiteral)
{
    const Culture& en = Culture::EnUS();
    // In "{{{0}}}" the first pair writes a brace, the item follows, and the last pair writes the
    // closing one. With a format the reading differs: in "{0:0}}}" the first two closing braces
    // belong to the format "0}" and the third ends the item, giving "5}".
    const Case cases[] = {
        {"{0}", Format(en, "{{0}}", 5)},
        {"{5}", Format(en, "{{{0}}}", 5)},
        {"a}b{", Format(en, "a}}b{{")},
        // inside an item format a doubled brace is part of the format
        {"5}", Format(en, "{0:0}}}", 5)},
    };
    ExpectAll(std::begin(cases), std::end(cases));
}

TEST(CompositeFormat, Arguments_EachKind_WritesItsText)
{
    const Culture& en = Culture::EnUS();
    // A typed null pointer, so the call goes through the C string path; it writes nothing, as an
    // empty optional does.
    const char* nullText = nullptr;
    const std::string owned = "owned";
    // Small integers print as numbers, not characters. A float shows 7 significant digits and a
    // double 15. Strings ignore an item format but still obey the alignment. A custom type's text
    // is padded too: "#1[x|en-US]" has 11 characters, so width 14 adds three spaces.
    const Case cases[] = {
        {"True False", Format(en, "{0} {1}", true, false)},
        {"-9223372036854775808", Format(en, "{0}", std::numeric_limits<std::int64_t>::min())},
        {"18446744073709551615", Format(en, "{0}", std::numeric_limits<std::uint64_t>::max())},
        {"255 -7 42", Format(en, "{0} {1} {2}", std::uint8_t{255}, static_cast<short>(-7), 42LL)},
        {"FF", Format(en, "{0:X}", std::uint8_t{255})},
        {"0.3333333 0.333333333333333", Format(en, "{0} {1}", 1.0f / 3.0f, 1.0 / 3.0)},
        {"owned view literal", Format(en, "{0} {1} {2}", owned, std::string_view("view"), "literal")},
        {"[]", Format(en, "[{0}]", nullText)},
        {"[][set]", Format(en, "[{0}][{1}]", std::optional<std::string>{}, std::optional<std::string>{"set"})},
        {"[ab   ]", Format(en, "[{0,-5:ignored}]", "ab")},
        {"#7[|en-US] #8[yyyy|de-DE]",
         Format(en, "{0} ", probe::Tagged{7}) + Format(Culture::DeDE(), "{0:yyyy}", probe::Tagged{8})},
        {"[   #1[x|en-US]]", Format(en, "[{0,14:x}]", probe::Tagged{1})},
    };
    ExpectAll(std::begin(cases), std::end(cases));
}

TEST(CompositeFormat, Default_NoCulture_UsesCurrent)
{
    // The overload without a culture argument reads the current one, which is German while this
    // scope lives.
    base::CultureScope scope(Culture::DeDE());
    EXPECT_EQ(Format("{0} {1:N0}", 0.5, 1234567), "0,5 1.234.567");
}

TEST(CompositeFormat, BadFormats_AnyArguments_ThrowFormatException)
{
    // Both texts are compared in full, so a change of wording in the formatter fails this test.
    const char* malformed = "Input string was not in a correct format.";
    const char* badIndex =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    struct Bad
    {
        const char* format;
        const char* message;
    } cases[] = {
        {"{", malformed},         {"}", malformed},        {"a}b", malformed},       {"{0", malformed},
        {"{0,5", malformed},      {"{0:D2", malformed},    {"{0,}", malformed},      {"{0,-}", malformed},
        {"{x}", malformed},       {"{ 0}", malformed},     {"{-1}", malformed},      {"{0:a{b}", malformed},
        {"{0 x}", malformed},     {"{1000000}", malformed}, {"{0,1000000}", malformed}, {"{0}{", malformed},
        {"{2}", badIndex},        {"{0}{2}", badIndex},
        // the index is checked once its digits are read, before the rest of the item
        {"{9:", badIndex},
        // a value-level failure passes through
        {"{0:K}", "Format specifier was invalid."},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            // Two arguments are passed, so index 2 is the first one out of range. "{9:" is also
            // unterminated, but it reports the index because that is checked first.
            Format(Culture::EnUS(), c.format, 1, 2);
            // Reached when Format returns normally; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const base::FormatException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // With no arguments at all even index 0 is out of range; the text is not formatted as a plain
    // literal.
    EXPECT_THROW(Format(Culture::EnUS(), "{0}"), base::FormatException);
}

} // namespace
