/*
 * Checks how Format turns cell text into values and back: scalars, lists split at the bar,
 * comma-separated vectors and colours, and the save strings that reverse them. Reading and writing
 * are repeated under the invariant and the German culture, because the same text has to give the
 * same value on both. Failures come in two kinds: scalar and number-list readers let the parse
 * error through, while vector and colour readers put their own message in front of the cause.
 */
#include "vantel/core/tables/Format.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Cell texts are authored data: a device in a comma-decimal language must read and write them alike.
const base::Culture* const kCultures[] = {&base::Culture::Invariant(), &base::Culture::DeDE()};

TEST(FormatTest, ScalarReaders_AnyDeviceCulture_ReadInvariantTexts)
{
    for (const base::Culture* culture : kCultures) {
        SCOPED_TRACE(culture->name);
        base::CultureScope scope(*culture);
        // Empty text counts as zero for a lone number. ToBool rejects it, and so does a numeric
        // list when one of its items is empty.
        EXPECT_EQ(Format::ToInt(""), 0);
        EXPECT_EQ(Format::ToInt(" -12 "), -12);
        EXPECT_FLOAT_EQ(Format::ToFloat(""), 0.0f);
        // German number format groups digits with the point and marks decimals with the comma, so
        // a reader bound to the device culture would not get 2.5 here.
        EXPECT_FLOAT_EQ(Format::ToFloat("2.5"), 2.5f);
        EXPECT_TRUE(Format::ToBool(" tRuE "));
        EXPECT_FALSE(Format::ToBool("False"));
        EXPECT_EQ(Format::ToVector2("0.5,-1.25"), Vector2(0.5f, -1.25f));
        EXPECT_EQ(Format::ToFloatArray("0.5|1"), (std::vector<float>{0.5f, 1.0f}));
    }
}

TEST(FormatTest, ScalarReaders_TextThatDoesNotParse_RaiseTheReadersError)
{
    EXPECT_THROW(Format::ToInt("abc"), base::FormatException);
    // Well-formed digits, but beyond the int32 maximum of 2147483647, so the error type differs
    // from that of malformed text.
    EXPECT_THROW(Format::ToInt("99999999999"), base::OverflowException);
    EXPECT_THROW(Format::ToFloat("1.5f"), base::FormatException);
    EXPECT_THROW(Format::ToBool(""), base::FormatException);
    EXPECT_THROW(Format::ToBool("yes"), base::FormatException);
}

TEST(FormatTest, ArrayReaders_SplitAtEveryBar_KeepingEmptyItems)
{
    // Two bars give three items and one trailing bar gives two. Wholly empty text is the
    // exception: it gives no items, not one empty item.
    EXPECT_EQ(Format::ToStringArray("a||b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Format::ToStringArray("a|"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(Format::ToStringArray("").empty());
    EXPECT_TRUE(Format::ToIntArray("").empty());
    EXPECT_TRUE(Format::ToVector3Array("").empty());
    EXPECT_EQ(Format::ToIntArray("1|-2|3"), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(Format::ToBoolArray("True|false"), (std::vector<bool>{true, false}));
    EXPECT_EQ(Format::ToVector2Array("1,2|3,4"), (std::vector<Vector2>{{1, 2}, {3, 4}}));
}

TEST(FormatTest, NumericArrayReaders_AnItemThatDoesNotParse_FailTheWholeRead)
{
    struct Case
    {
        const char* text;
        std::function<void()> read;
    };
    // An empty item is an error here even though ToInt reads empty text as 0, so a stray bar fails
    // the read instead of adding a zero.
    const Case cases[] = {
        {"1||2", [] { (void)Format::ToIntArray("1||2"); }},
        {"1|", [] { (void)Format::ToIntArray("1|"); }},
        {"1|x", [] { (void)Format::ToFloatArray("1|x"); }},
        {"True|", [] { (void)Format::ToBoolArray("True|"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW(c.read(), base::FormatException);
    }
}

TEST(FormatTest, VectorReaders_TakeTheirPartsAndIgnoreTheRest)
{
    // Surplus parts are dropped silently; only too few parts raise an error.
    EXPECT_EQ(Format::ToVector2("1,2,3"), Vector2(1, 2));
    EXPECT_EQ(Format::ToVector3("1,2,3,4"), Vector3(1, 2, 3));
    EXPECT_EQ(Format::ToColor("1,0,0"), Color(1, 0, 0, 1)) << "three parts are opaque";
    EXPECT_EQ(Format::ToColor("1,0,0,0.5,9"), Color(1, 0, 0, 0.5f));
}

TEST(FormatTest, VectorReaders_UnreadableText_FailWithTheirOwnMessageAndTheCause)
{
    struct Case
    {
        const char* text;
        std::function<void()> read;
        std::string message; // the start of it
    };
    const Case cases[] = {
        {"too few parts", [] { (void)Format::ToVector2("1"); },
         "ParseVector2: Don't convert value to Vector2 value:1\nIndex was outside the bounds of the array."},
        {"a part not a number", [] { (void)Format::ToVector3("1,x,3"); },
         "ParseVector3: Don't convert value to Vector3 value:1,x,3\n"},
        {"empty", [] { (void)Format::ToColor(""); }, "ParseColor: Don't convert value to Color value:\n"},
        {"array item, passed on unchanged", [] { (void)Format::ToVector3Array("1,2,3|4"); },
         "ParseVector3: Don't convert value to Vector3 value:4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            c.read();
            // Records the failure without throwing, so the catch below does not swallow it and the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const base::FormatException& error) {
            // Compares only the beginning, because the text of the underlying error follows and
            // most cases do not spell it out.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
    }
}

TEST(FormatTest, SaveStrings_AnyDeviceCulture_WriteInvariantParts)
{
    for (const base::Culture* culture : kCultures) {
        SCOPED_TRACE(culture->name);
        base::CultureScope scope(*culture);
        EXPECT_EQ(Format::ToSaveString(Vector2(1.5f, -2)), "1.5,-2");
        // Whole numbers lose their decimals, and 1e-6 switches to exponent form with a capital E
        // and two exponent digits. Readers of saved text must accept that form.
        EXPECT_EQ(Format::ToSaveString(Vector3(0.25f, 0, 1e-6f)), "0.25,0,1E-06");
        EXPECT_EQ(Format::ToSaveString(Color(1, 0.5f, 0, 1)), "1,0.5,0,1");
        EXPECT_EQ(Format::ToSaveString(Color(1, 0.5f, 0)), "1,0.5,0,1") << "a colour writes four parts";
    }
    const std::vector<std::string> items{"a", "", "b"};
    // The inverse of reading "a||b": the empty middle item keeps its bar, so positions survive a
    // save.
    EXPECT_EQ(Format::ToSaveString(items), "a||b");
}

} // namespace
} // namespace QX::Vantel::testing
