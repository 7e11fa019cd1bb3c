/*
 * Pins down the text helpers by tables of inputs and exact outputs: lists and dictionaries as
 * text, cutting and stripping, tolerant parsing, word forms, clock texts, address and script
 * tests, and the clipboard. Many rows record edge behaviour that callers may rely on, such as what
 * happens when a delimiter is absent or a marker is empty. Positions and lengths count UTF-16
 * units although the strings are UTF-8. Tests that switch the culture do so through a scope
 * object, which ends with the test.
 */
#include "vantel/utils/StringUtils.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/GUIUtility.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using QX::Vantel::StringUtils;
using Pieces = std::vector<std::string>;

// An absent text and an empty one both count as empty, but a single space does not; only the
// white-space test accepts that.
TEST(StringUtilsTests, NullAndBlank_TellNullEmptyAndWhiteSpaceApart)
{
    const std::optional<std::string> none;
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(none));
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(""));
    EXPECT_FALSE(StringUtils::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringUtils::IsNullOrWhiteSpace(none));
    EXPECT_TRUE(StringUtils::IsNullOrWhiteSpace(" \t\n\u3000\u00A0")); // ideographic and no-break spaces count
    EXPECT_FALSE(StringUtils::IsNullOrWhiteSpace(std::string(" x ")));
    EXPECT_FALSE(StringUtils::IsNullOrWhiteSpace(std::optional<std::string>("\u200B"))); // zero width is no space
}

// The blank check comes before the counting, so " \n \t" gives 0 although it contains a new line.
// Otherwise a trailing new line opens another line: "a\nb\n" has two of them and gives 3.
TEST(StringUtilsTests, CountLines_CountsNewLinesPlusOneAndBlankAsZero)
{
    struct Case
    {
        const char* text;
        std::int32_t lines;
    } cases[] = {{"", 0}, {" \n \t", 0}, {"a", 1}, {"a\nb", 2}, {"a\nb\n", 3}, {"\n\nx", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::CountLines(c.text), c.lines);
    }
}

// BuildString mixes string types in one call and returns an empty text for no arguments. In
// Format, D2 pads the number to two digits, so 7 becomes 07.
TEST(StringUtilsTests, BuildStringAndFormat_JoinAndFillPlaceholders)
{
    EXPECT_EQ(StringUtils::BuildString("a", std::string("b"), std::string_view("c")), "abc");
    EXPECT_EQ(StringUtils::BuildString(), "");
    EXPECT_EQ(StringUtils::Format("{0}-{1:D2}", "x", 7), "x-07");
}

TEST(StringUtilsTests, ListText_WritesBracketsNullsAndSeparators)
{
    const std::vector<std::int32_t> order{3, 0, 2, 1};
    const std::vector<std::int32_t> empty;
    // A typed null pointer stands for a missing list. It prints as "null", which keeps it apart
    // from an empty list, "[]"; a null element is written as "null" inside the brackets.
    const std::vector<std::int32_t>* missing = nullptr;
    const std::vector<std::optional<std::string>> oneNull{std::nullopt};
    const std::vector<const char*> texts{"a", nullptr, "c"};

    EXPECT_EQ(StringUtils::ArrayToString(order, ","), "[3,0,2,1]");
    EXPECT_EQ(StringUtils::ArrayToString(&order, ","), "[3,0,2,1]");
    EXPECT_EQ(StringUtils::ArrayToString(empty, ","), "[]");
    EXPECT_EQ(StringUtils::ArrayToString(missing, ","), "null");
    EXPECT_EQ(StringUtils::ListToString(oneNull, ","), "[null]");
    EXPECT_EQ(StringUtils::ListToString(missing, ","), "null");
    EXPECT_EQ(StringUtils::CollectionToString(texts, ","), "[a,null,c]");
    EXPECT_EQ(StringUtils::CollectionToString(missing, ","), "null");
    EXPECT_EQ(StringUtils::ListToString(std::vector<std::int32_t>{-5, 12}, ","), "[-5,12]");
    // The whole separator comes off the end, whatever its length.
    EXPECT_EQ(StringUtils::ListToString(order, ", "), "[3, 0, 2, 1]");
    // With an empty separator nothing may be cut from the end, or the final 1 would be lost.
    EXPECT_EQ(StringUtils::ListToString(order, ""), "[3021]");
    // Booleans are written with a capital letter, and elements that are lists themselves go
    // through the same conversion, brackets included.
    EXPECT_EQ(StringUtils::ListToString(std::vector<bool>{true, false}, ","), "[True,False]");
    EXPECT_EQ(StringUtils::ListToString(std::vector<std::vector<int>>{{1, 2}, {}}, ","), "[[1,2],[]]");
}

TEST(StringUtilsTests, ListText_WritesNumbersInvariantSoStoredListsReadBack)
{
    // A comma-decimal culture would make "1,5" collide with the separator.
    base::CultureScope german(base::Culture::DeDE());
    EXPECT_EQ(StringUtils::ArrayToString(std::vector<double>{1.5, -0.25}, ","), "[1.5,-0.25]");
    // A single value follows the same culture-independent rule as the list elements.
    EXPECT_EQ(StringUtils::ObjectToString(2.5f), "2.5");
}

TEST(StringUtilsTests, DictionaryToString_WritesGroupsInEnumerationOrder)
{
    using Value = std::variant<std::int32_t, std::vector<std::int32_t>, std::nullptr_t, std::string>;
    // The map keeps insertion order, so "b" is written before "a"; a sorted map could not show
    // that the enumeration order is followed.
    base::OrderedMap<std::string, Value> dict;
    dict.Add("b", std::vector<std::int32_t>{1, 2});
    dict.Add("a", 1);
    EXPECT_EQ(StringUtils::DictionaryToString(dict), "[{b:[1,2]},{a:1}]");

    // A null value leaves the place after the colon empty, unlike a null list element, which is
    // written as "null".
    dict.Add("n", nullptr);
    dict.Add("s", std::string("x"));
    EXPECT_EQ(StringUtils::DictionaryToString(dict), "[{b:[1,2]},{a:1},{n:},{s:x}]");

    // A dictionary used as a value is converted in turn, with its own brackets and braces.
    const std::map<std::string, std::map<std::int32_t, bool>> nested{{"k", {{1, true}, {2, false}}}};
    EXPECT_EQ(StringUtils::DictionaryToString(nested), "[{k:[{1:True},{2:False}]}]");

    const std::map<std::string, std::int32_t> empty;
    const std::map<std::string, std::int32_t>* missing = nullptr;
    EXPECT_EQ(StringUtils::DictionaryToString(empty), "[]");
    EXPECT_EQ(StringUtils::DictionaryToString(missing), "null");
}

// With explicit separators there are no brackets, and the value separator follows every entry, the
// last one included. A null value is written as nothing, and an empty dictionary gives an empty
// text.
TEST(StringUtilsTests, DictionaryToStringWithSeparators_KeepsTheLastValueSeparator)
{
    base::OrderedMap<std::string, std::optional<std::int32_t>> dic;
    dic.Add("x", 1);
    dic.Add("y", std::nullopt);
    dic.Add("z", -3);
    EXPECT_EQ(StringUtils::DictionaryToString(dic, "=", ";"), "x=1;y=;z=-3;");
    EXPECT_EQ(StringUtils::DictionaryToString(std::map<int, int>{}, "=", ";"), "");
}

// The type of the argument decides the form: lists and dictionaries get their bracketed texts, and
// other values their own text. An empty optional and a null pointer both print as "null".
TEST(StringUtilsTests, ObjectToString_PicksListDictionaryOrOwnText)
{
    EXPECT_EQ(StringUtils::ObjectToString(std::vector<std::int32_t>{1, 2}), "[1,2]");
    EXPECT_EQ(StringUtils::ObjectToString(std::map<std::string, std::int32_t>{{"a", 1}}), "[{a:1}]");
    EXPECT_EQ(StringUtils::ObjectToString(std::string("abc")), "abc"); // a text is not a list of characters
    EXPECT_EQ(StringUtils::ObjectToString(std::optional<std::int32_t>{}), "null");
    EXPECT_EQ(StringUtils::ObjectToString(nullptr), "null");
    EXPECT_EQ(StringUtils::ObjectToString(false), "False");
}

// The search looks for a start marker, then for the next end marker after it, and goes on behind
// that one. In "{a{b}c}" the piece is "a{b", and the remaining "c}" has no start marker left. A
// start without an end yields nothing, while "{}" yields one empty piece.
TEST(StringUtilsTests, SplitBetweenTwoChar_TakesEachPieceBetweenMarkers)
{
    struct Case
    {
        const char* text;
        const char* start;
        const char* end;
        Pieces pieces;
    } cases[] = {
        {"Hello {name}, you have {n} coins", "{", "}", {"name", "n"}},
        {"{a}{b}", "{", "}", {"a", "b"}},
        {"x{}y", "{", "}", {""}},
        {"a{b", "{", "}", {}},
        {"{a}tail{", "{", "}", {"a"}},
        {"}a{b}", "{", "}", {"b"}},     // an end marker before any start is skipped
        {"{a{b}c}", "{", "}", {"a{b"}}, // the first end marker closes the piece
        {"plain", "{", "}", {}},
        {"<<x>>y<<z>>", "<<", ">>", {"x", "z"}},
        {"[中文]", "[", "]", {"中文"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::SplitBetweenTwoChar(c.text, c.start, c.end), c.pieces);
    }
    // An empty start marker matches wherever the search stands, so the text is cut at each end
    // marker and nothing is added after the last one. With both markers empty the search could
    // never advance, so that is rejected.
    EXPECT_EQ(StringUtils::SplitBetweenTwoChar("a,b,", "", ","), (Pieces{"a", "b"}));
    EXPECT_THROW(StringUtils::SplitBetweenTwoChar("abc", "", ""), base::ArgumentException);
}

// Counting starts at 1; zero, a negative n and an n beyond the last occurrence all give -1. In the
// emoji row the units are 0 and 1 for the emoji, 2 for a comma, 3 for x and 4 for the second
// comma.
TEST(StringUtilsTests, IndexOfNth_CountsOccurrencesFromOneInUtf16Units)
{
    struct Case
    {
        const char* text;
        char16_t c;
        std::int32_t n;
        std::int32_t index;
    } cases[] = {
        {"a,b,c", u',', 1, 1},  {"a,b,c", u',', 2, 3},   {"a,b,c", u',', 3, -1},
        {"a,b,c", u',', 0, -1}, {"a,b,c", u',', -2, -1}, {"😀,x,y", u',', 2, 4}, // the emoji is two units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" n=") + std::to_string(c.n));
        EXPECT_EQ(StringUtils::IndexOfNth(c.text, c.c, c.n), c.index);
    }
}

// All four helpers cut at the last delimiter. SubstringBeforeLast and StripBeforeLast return the
// same text. StripAfterLast also keeps one unit of the delimiter: in "a::b::c" the last "::" is at
// index 4, so five units remain, "a::b:".
TEST(StringUtilsTests, LastDelimiterCuts_KeepTheWholeTextWhenAbsent)
{
    struct Case
    {
        const char* text;
        const char* delimiter;
        const char* after;
        const char* before;
        const char* stripAfter;
    } cases[] = {
        {"a.b.c", ".", "c", "a.b", "a.b."},
        {"Assets/UI/Panel.prefab", "/", "Panel.prefab", "Assets/UI", "Assets/UI/"},
        {"a::b::c", "::", "c", "a::b", "a::b:"}, // only the delimiter's first character stays
        {"none", "/", "none", "none", "none"},
        {"end.", ".", "", "end", "end."},
        {"中/文", "/", "文", "中", "中/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::SubstringAfterLast(c.text, c.delimiter), c.after);
        EXPECT_EQ(StringUtils::SubstringBeforeLast(c.text, c.delimiter), c.before);
        EXPECT_EQ(StringUtils::StripBeforeLast(c.text, c.delimiter), c.before);
        EXPECT_EQ(StringUtils::StripAfterLast(c.text, c.delimiter), c.stripAfter);
    }
    // An empty delimiter leaves the text whole.
    EXPECT_EQ(StringUtils::StripAfterLast("abc", ""), "abc");
}

// The group runs from the first "(" to the first ")", both included, and its text is then removed
// wherever it occurs. For "a(b)c(b)d" that is "(b)", which goes twice, while in "a(b)c(d)" the
// different "(d)" stays.
TEST(StringUtilsTests, StripParenthesis_RemovesEveryCopyOfTheFirstGroup)
{
    struct Case
    {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"Panel (Clone)", "Panel "},
        {"a(b)c(b)d", "acd"},
        {"a(b)c(d)", "ac(d)"},
        {"(x)abc", "(x)abc"}, // a "(" at index 0 leaves the text alone
        {"abc", "abc"},
        {"a)b", "a)b"}, // no "(" at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::StripParenthesis(c.text), c.stripped);
    }
    // Here a "(" stands after index 0, but the first ")" is missing or lies before it, so no group
    // can be cut out and the call throws.
    for (const char* faulty : {"a(b", "a)b(c", "a)(b"}) {
        SCOPED_TRACE(faulty);
        EXPECT_THROW(StringUtils::StripParenthesis(faulty), base::ArgumentOutOfRangeException);
    }
}

// ProcessNamespace takes the part after the last dot and capitalises it as one word, so the inner
// capital of "soundSettings" becomes lower case. A name without a dot is used whole.
TEST(StringUtilsTests, SpacesAndNames_AreStrippedAndProcessed)
{
    EXPECT_EQ(StringUtils::StripSpaces(" a b  c "), "abc");
    EXPECT_EQ(StringUtils::TrimSpaces("a\tb c"), "a\tbc"); // only " " goes
    EXPECT_EQ(StringUtils::ProcessScriptName("My Script"), "MyScript");
    EXPECT_EQ(StringUtils::ProcessNamespace("a.b.c"), "C");
    EXPECT_EQ(StringUtils::ProcessNamespace("QX.Vantel.soundSettings"), "Soundsettings");
    EXPECT_EQ(StringUtils::ProcessNamespace("single"), "Single");
}

// Replaced characters each become one hyphen and are not merged. The path flag makes a single
// difference: "/" is kept.
TEST(StringUtilsTests, ProcessID_ReplacesAllButLettersDigitsHyphenAndUnderscore)
{
    struct Case
    {
        const char* text;
        bool isPath;
        const char* id;
    } cases[] = {
        {"my var.é1", false, "my-var-é1"}, // Unicode letters stay
        {"a-b_c", false, "a-b_c"},         // the hyphen is literal, not a range up to "_"
        {"a/b c", false, "a-b-c"},         {"a/b c", true, "a/b-c"},
        {"x+y=z!中", true, "x-y-z-中"},    {"٣٤", false, "٣٤"}, // Arabic-Indic digits are decimal digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::ProcessID(c.text, c.isPath), c.id);
    }
}

// Letters are budgeted without the spaces and the final dot. With 7, "John" uses 4 and leaves 3
// for "Smi", which gives "John Smi."; with 12, "John" and "Ronald" use 10 and leave 2 for "To".
// The result can therefore be longer than maxLength.
TEST(StringUtilsTests, StripName_ShortensToInitialsOfLaterWords)
{
    struct Case
    {
        const char* name;
        std::int32_t maxLength;
        const char* shortName;
    } cases[] = {
        {"John Smith", 10, "John Smith"}, // fits
        {"John Smith", 20, "John Smith"},
        {"John Smith", 4, "John"}, // exactly the first word
        {"John Smith", 5, "John S."},
        {"John Smith", 7, "John Smi."},
        {"John Ronald Tolkien", 8, "John Rona."},     // below the first two words
        {"John Ronald Tolkien", 10, "John Ronald ."}, // both words, nothing of the third
        {"John Ronald Tolkien", 12, "John Ronald To."},
        {"John Ronald Reuel Tolkien", 20, "John Ronald Reuel."}, // the fourth word is dropped
        {"Bartholomew", 5, "Bart."},                             // one word: maxLength - 1 characters
        {"Bartholomew Smith", 5, "Bart."},                       // first word too long
        {"中文名字 李", 3, "中文."},                             // units, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + std::to_string(c.maxLength));
        EXPECT_EQ(StringUtils::StripName(c.name, c.maxLength), c.shortName);
    }
    // An empty name fits into any length, even 0. A name that does not fit needs maxLength - 1
    // characters, which would be -1 here, so the call throws.
    EXPECT_EQ(StringUtils::StripName("", 0), "");
    EXPECT_THROW(StringUtils::StripName("Bartholomew", 0), base::ArgumentOutOfRangeException);
}

TEST(StringUtilsTests, CharacterClassStrips_KeepOnlyTheirClass)
{
    struct Case
    {
        const char* text;
        const char* digits;
        const char* number;
        const char* alphanumeric;
        const char* mystery;
    } cases[] = {
        {"", "", "", "", ""},
        {"$1,234.50", "123450", "1234.50", "123450", "$?,???.??"},
        {"a1b2٣", "12٣", "12٣", "a1b2", "????٣"}, // \d is Unicode; the letter classes are ASCII
        {"Ab-é_9!", "9", "9", "Ab9", "?\?-é_?!"},
        {"中文", "", "", "", "中文"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::StripNonDigit(c.text), c.digits);
        EXPECT_EQ(StringUtils::StripNonNumber(c.text), c.number);
        EXPECT_EQ(StringUtils::StripNonAlphanumeric(c.text), c.alphanumeric);
        EXPECT_EQ(StringUtils::MarkMystery(c.text), c.mystery);
    }
}

// Both parsers strip first and parse what remains, so digits on either side of other characters
// join up: "abc12x3" is read as 123, and "1e5" as 15 because the "e" is dropped.
TEST(StringUtilsTests, Parses_FallBackToTheDefaultInsteadOfFailing)
{
    struct IntCase
    {
        const char* text;
        std::int32_t value;
    } ints[] = {
        {"abc12x3", 123},           {"", 7},  {"none", 7}, {"-5", 5}, // the sign is stripped with the rest
        {"99999999999", 7},                                           // overflow
        {"2147483647", 2147483647}, {"٣", 7}, // a Unicode digit survives the strip, not the parse
    };
    for (const IntCase& c : ints) {
        // The default of 7 equals none of the values that parse, so a 7 in the table means the
        // fallback was taken.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::ParseToInt(c.text, 7), c.value);
    }

    struct DecimalCase
    {
        const char* text;
        double value;
    } decimals[] = {
        {"$1,234.50", 1234.5},
        {"x.5y", 0.5},
        {"5.", 5.0},
        {"1e5", 15.0},
        {"", -1.0},
        {"1.2.3", -1.0},
        {".", -1.0},
        {"99999999999999999999999999999", -1.0}, // past the decimal range
    };
    for (const DecimalCase& c : decimals) {
        // The strip also removes minus signs, so no text can parse to -1 and that result clearly
        // marks the fallback. "1.2.3" fails because both points survive the strip.
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(StringUtils::ParseToDecimal(c.text, -1.0), c.value);
    }
    // The point that survives the strip is the decimal point, not a group separator.
    base::CultureScope german(base::Culture::DeDE());
    EXPECT_DOUBLE_EQ(StringUtils::ParseToDecimal("1.5", -1.0), 1.5);
}

// Each run of digits is a number of its own, unlike in ParseToInt, which joins them. A run too
// large for 32 bits is left out without disturbing the others, and a minus sign is not read, so
// "-4" gives 4.
TEST(StringUtilsTests, ExtractIntegersFromString_KeepsRunsThatFitInOrder)
{
    EXPECT_EQ(StringUtils::ExtractIntegersFromString("a12b3c99999999999d-4"), (std::vector<std::int32_t>{12, 3, 4}));
    EXPECT_EQ(StringUtils::ExtractIntegersFromString("7"), (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(StringUtils::ExtractIntegersFromString("no digits").empty());
    EXPECT_TRUE(StringUtils::ExtractIntegersFromString("").empty());
}

// CamelCaseToSpace puts a space before a capital inside a word, each one separately, which is why
// "HTTP" falls apart. Humanize turns underscores and hyphens into spaces and then capitalises word
// by word, lowering the remaining letters.
TEST(StringUtilsTests, WordCase_CamelSplitsHumanizesAndCapitalises)
{
    struct Case
    {
        const char* text;
        const char* camel;
        const char* human;
    } cases[] = {
        {"SoundSettings", "Sound Settings", "Soundsettings"}, // Humanize keeps one word
        {"camelCase", "camel Case", "Camelcase"},
        {"sound_settings-menu", "sound_settings-menu", "Sound Settings Menu"},
        {"HTTP_server", "H T T P_server", "HTTP Server"}, // a word wholly in capitals stays
        {"Already Spaced", "Already Spaced", "Already Spaced"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::CamelCaseToSpace(c.text), c.camel);
        EXPECT_EQ(StringUtils::Humanize(c.text), c.human);
    }
    EXPECT_EQ(StringUtils::Humanize(42), "42");

    // Only the first character is touched; the rest keeps its case. An emoji takes two units and
    // has no capital form, so a text that starts with one comes back unchanged.
    EXPECT_EQ(StringUtils::ToUCFirst(""), "");
    EXPECT_EQ(StringUtils::ToUCFirst("abc def"), "Abc def");
    EXPECT_EQ(StringUtils::ToUCFirst("éa"), "Éa");
    EXPECT_EQ(StringUtils::ToUCFirst("iX"), "IX"); // invariant: no dotted capital I
    EXPECT_EQ(StringUtils::ToUCFirst("😀a"), "😀a");
}

// A number below 2, negative ones included, returns the word as it is. From 2 on the ending
// decides: "y" becomes "ies", a final "s" stays, "h" takes "es", and other words, even an empty
// one, take "s".
TEST(StringUtilsTests, PluralAndSingular_FollowTheEndingRules)
{
    struct Case
    {
        const char* word;
        std::int32_t num;
        const char* plural;
    } plurals[] = {
        {"city", 2, "cities"}, {"month", 2, "monthes"}, {"bus", 5, "bus"},  {"cat", 1, "cat"},
        {"cat", 0, "cat"},     {"cat", -3, "cat"},      {"cat", 2, "cats"}, {"", 2, "s"},
    };
    for (const Case& c : plurals) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(StringUtils::ToPlural(c.word, c.num), c.plural);
    }

    // The longest ending has to be tried first: "cities" also ends in "es" and "s", but only the
    // "ies" rule leads back to "city". The bare endings show that nothing needs to stand before
    // them.
    struct SingularCase
    {
        const char* word;
        const char* singular;
    } singulars[] = {
        {"cities", "city"}, {"boxes", "box"}, {"cats", "cat"}, {"cat", "cat"},
        {"a", "a"},         {"es", ""},       {"s", ""},       {"ies", "y"},
    };
    for (const SingularCase& c : singulars) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(StringUtils::ToSingular(c.word), c.singular);
    }
}

TEST(StringUtilsTests, LabelsAndColours_CoverTheirFixedValues)
{
    // The Roman labels count from 0, so 0 gives "I" and 3 is already out of range. The multiplier
    // words below use the number itself, 2 for "Double", and are empty outside 2 to 5.
    const char* roman[] = {"I", "II", "III", "", ""};
    const char* multiplier[] = {"", "", "Double", "Triple", "Quadruple", "Quintuple", ""};
    for (std::int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(StringUtils::ToRomanString(i), roman[i]) << i;
    for (std::int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(StringUtils::MultiplerString(i), multiplier[i]) << i;
    EXPECT_EQ(StringUtils::ToRomanString(-1), "");

    // The colour is passed as hex digits without "#", which the tag adds.
    EXPECT_EQ(StringUtils::ToColor("Win", "ffcc00"), "<color=#ffcc00>Win</color>");
    EXPECT_EQ(StringUtils::ToRed("x"), "<color=#ff0000>x</color>");
    EXPECT_EQ(StringUtils::ToGreen("x"), "<color=#00ff00>x</color>");
    EXPECT_EQ(StringUtils::ToBlue("x"), "<color=#0000ff>x</color>");
    EXPECT_EQ(StringUtils::ToBlack("x"), "<color=#000000>x</color>");
}

// Minutes are floored and the remaining seconds rounded on their own, with no carry: 59.6 gives 0
// minutes and 60 seconds. Ties go to the even number, so 30.5 becomes 30 and 31.5 becomes 32. Two
// digits are a minimum width, so 360000 seconds print as 6000 minutes or 100 hours.
TEST(StringUtilsTests, ClockTexts_FloorMinutesAndRoundSecondsHalfToEven)
{
    struct Case
    {
        float seconds;
        const char* minutes;
        const char* hours;
    } cases[] = {
        {0.0f, "00:00", "00:00:00"},     {59.6f, "00:60", "00:00:60"}, // minutes round down, seconds to the nearest
        {90.5f, "01:30", "00:01:30"},                                  // 30.5 goes to the even 30
        {91.5f, "01:32", "00:01:32"},    {3725.0f, "62:05", "01:02:05"},
        {6000.0f, "100:00", "01:40:00"}, {360000.0f, "6000:00", "100:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(StringUtils::SecondsToMinutesStr(c.seconds), c.minutes);
        EXPECT_EQ(StringUtils::SecondsToHoursStr(c.seconds), c.hours);
    }
}

// A bare IP address is not a web URL and a URL is not an IP address, so no row is true for both. A
// URL needs http or https in any case, "//" and a host. A space is accepted in the path but not in
// the host, the port must fit into 16 bits, and an IPv6 host needs its closing bracket.
TEST(StringUtilsTests, AddressTests_AcceptOnlyWellFormedAddresses)
{
    struct Case
    {
        const char* text;
        bool ip;
        bool url;
    } cases[] = {
        {"", false, false},
        {"127.0.0.1", true, false},
        {"256.0.0.1", false, false},
        {"1.2.3", false, false},
        {"::1", true, false},
        {"fe80::1%eth0", true, false},
        {"2001:db8::g", false, false},
        {"http://example.com", false, true},
        {"HTTPS://example.com:8443/a b?q=1#x", false, true},
        {"https://user:pw@127.0.0.1/path", false, true},
        {"http://[::1]:80/", false, true},
        {"http://[::1", false, false},
        {"ftp://example.com", false, false},
        {"http://", false, false},
        {"http:/example.com", false, false},
        {"http://exa mple.com", false, false},
        {"http://example.com:99999", false, false},
        {"example.com", false, false},
        {"/relative/path", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::IsValidIP(c.text), c.ip);
        EXPECT_EQ(StringUtils::IsValidWebURL(c.text), c.url);
    }
}

// One matching character anywhere is enough, for the Is tests as well as the Contain tests, so
// "中a文" passes both kinds. The Chinese range runs from U+4E00 to U+9FA5, both included. IsEngOrNum
// also accepts some punctuation, such as a lone "(", but not "#$%" or an accented letter.
TEST(StringUtilsTests, ScriptTests_NeedOneMatchingCharacter)
{
    struct Case
    {
        const char* text;
        bool chinese;
        bool engOrNum;
    } cases[] = {
        {"", false, false},       {"中文", true, false},   {"中a文", true, true},    // one Latin letter among CJK is
                                                                                     // enough
        {"\u4E00", true, false},  {"\u9FA5", true, false}, {"\u9FA6", false, false}, // just past the range
        {"\u4DFF", false, false},                                                    // just before it
        {"(", false, true},       {"@!._-)", false, true}, {"#$%", false, false},    {"é", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::IsChinese(c.text), c.chinese);
        EXPECT_EQ(StringUtils::ContainChinese(c.text), c.chinese);
        EXPECT_EQ(StringUtils::IsEngOrNum(c.text), c.engOrNum);
        EXPECT_EQ(StringUtils::ContainEngOrNum(c.text), c.engOrNum);
    }
}

TEST(StringUtilsTests, CultureInfo_IsTheFixedPointDecimalCulture)
{
    // A comma-decimal culture is made current to show that Culture_Info does not follow it.
    base::CultureScope german(base::Culture::DeDE());
    EXPECT_EQ(StringUtils::Culture_Info().name, "en-US");
    EXPECT_EQ(base::ToString(1.5, StringUtils::Culture_Info()), "1.5");
}

} // namespace

namespace {

TEST(StringUtilsClipboard, CopyToClipboard_ReachesTheEngineClipboardAndItsBackend)
{
    // No backend is installed yet, so the text goes into the engine's own buffer.
    QX::Vantel::StringUtils::CopyToClipboard("Gift card: 1234-5678");
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "Gift card: 1234-5678");

    std::string desktop;
    // Once a backend is set, reads and writes both go through these callbacks. They hold desktop
    // by reference, so they must not stay installed after this test returns.
    engine::GUIUtility::SetClipboardBackend([&desktop] { return desktop; },
                                            [&desktop](const std::string& text) { desktop = text; });
    QX::Vantel::StringUtils::CopyToClipboard("\xE4\xB8\xAD\xE6\x96\x87");
    // The Chinese text is written as UTF-8 bytes, which must arrive unchanged.
    EXPECT_EQ(desktop, "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "\xE4\xB8\xAD\xE6\x96\x87");
    // Removing the backend brings the engine's own buffer back into use. It still holds the first
    // text, so the second copy went to the backend alone.
    engine::GUIUtility::SetClipboardBackend(nullptr, nullptr);
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "Gift card: 1234-5678");
}

} // namespace
