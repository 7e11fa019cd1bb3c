/*
 * Checks string functions that take and return UTF-8 but measure positions and lengths in UTF-16
 * code units. Most tests walk a table of inputs and expected results, with a scoped trace that
 * tells which row failed. The tests named Utf16 cover counting, conversion, slicing and searching,
 * where a character past U+FFFF takes two units. The rest cover splitting, trimming, character
 * classes, case mapping and replacement, which depend on Unicode properties rather than on ASCII.
 * Failure tests also check the parameter name carried by the exception, so that name is part of
 * the contract.
 */
#include "platform/base/Text.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace T = base::Text;
using Pieces = std::vector<std::string>;

// Each text is both counted and converted. The count and the size of the converted string must
// agree, also for broken input, or indexes worked out from one would not fit the other.
TEST(Utf16, Length_CountsUnitsWithInvalidSequencesAsOne)
{
    struct Case
    {
        const char* text;
        int32_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"été", 3},
        {"中文", 2},          // two CJK ideographs
        {"😀", 2},             // an emoji past U+FFFF is a surrogate pair
        {"a👍🏽b", 6},    // thumbs up with a skin tone: two pairs
        {"\xFF", 1},          // never valid
        {"\xE2\x82", 1},      // truncated sequence: one replacement
        {"\xF0\x9F\x98!", 2}, // truncated before an ASCII byte, which stays
        {"\xC0\xAF", 2},      // overlong lead, then a stray continuation byte
        {"\xED\xA0\x80", 3},  // an encoded surrogate is three bad bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(T::Utf16Length(c.text), c.units);
        EXPECT_EQ(T::ToUtf16(c.text).size(), static_cast<std::size_t>(c.units));
    }
}

TEST(Utf16, Conversion_RepairsIllFormedTextAndLoneSurrogates)
{
    EXPECT_EQ(T::ToUtf16("a😀"), u"a\U0001F600");
    EXPECT_EQ(T::ToUtf8(u"\u4E2D\U0001F600"), "中😀");
    // Built from single units because a literal cannot spell a lone surrogate as a universal
    // character name. The b keeps the high and low halves apart, so they do not form a pair and
    // each becomes its own U+FFFD.
    EXPECT_EQ(T::ToUtf8(std::u16string{u'a', char16_t(0xD83D), u'b', char16_t(0xDE00)}), "a\uFFFDb\uFFFD");
    // The two-byte fragment becomes one replacement character, and y survives because it is not
    // part of the broken sequence.
    EXPECT_EQ(T::ToValidUtf8("x\xE2\x82y\xFF"), "x\uFFFDy\uFFFD");
    // U+FFFD is legal text in its own right, so validity cannot be judged by looking for
    // replacement characters in a repaired copy.
    EXPECT_TRUE(T::IsValidUtf8("\uFFFD\U0010FFFF"));  // a genuine U+FFFD and U+10FFFF
    EXPECT_FALSE(T::IsValidUtf8("\xF4\x90\x80\x80")); // past U+10FFFF
}

TEST(Utf16, SubstringRemoveInsert_CountUnitsAcrossPairsAndCjk)
{
    // Unit indexes: a is 0, the emoji 1 and 2, the CJK character 3, b 4, and the length is 5. In
    // UTF-8 the same text takes nine bytes, so a byte offset used by mistake gives a different
    // result.
    const std::string text = "a😀中b"; // a, emoji (2 units), CJK, b
    EXPECT_EQ(T::Substring(text, 1, 2), "😀");
    EXPECT_EQ(T::Substring(text, 3), "中b");
    // A start equal to the length is accepted and gives an empty string.
    EXPECT_EQ(T::Substring(text, 5), "");
    // Cutting through the pair leaves a lone surrogate, written as U+FFFD.
    EXPECT_EQ(T::Substring(text, 2, 2), "\uFFFD\u4E2D");
    EXPECT_EQ(T::Remove(text, 1, 2), "a中b");
    EXPECT_EQ(T::Remove(text, 3), "a😀");
    EXPECT_EQ(T::Insert(text, 3, "-"), "a😀-中b");
    // Index 5 is the end of the text, so inserting there appends.
    EXPECT_EQ(T::Insert(text, 5, "!"), text + "!");
}

// The start is checked before the length. With three units, start 4 is blamed on startIndex even
// when the length is 0, while start 2 with length 2 would end at 4 and is blamed on length.
// Messages are compared whole, including the parameter suffix and the differing capitals.
TEST(Utf16, Substring_OutOfRange_ThrowsWithParameterName)
{
    struct Case
    {
        int32_t start;
        int32_t length; // -2: the one-argument form
        const char* param;
        const char* message;
    } cases[] = {
        {-1, 0, "startIndex", "StartIndex cannot be less than zero. (Parameter 'startIndex')"},
        {4, 0, "startIndex", "startIndex cannot be larger than length of string. (Parameter 'startIndex')"},
        {4, -2, "startIndex", "startIndex cannot be larger than length of string. (Parameter 'startIndex')"},
        {0, -1, "length", "Length cannot be less than zero. (Parameter 'length')"},
        {2, 2, "length", "Index and length must refer to a location within the string. (Parameter 'length')"},
    };
    const std::string text = "a😀"; // three units
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.length));
        try {
            // Since -2 selects the other overload, a row cannot use it as a negative length; -1
            // serves for that.
            if (c.length == -2) {
                (void)T::Substring(text, c.start);
            } else {
                (void)T::Substring(text, c.start, c.length);
            }
            ADD_FAILURE() << "no exception";
        } catch (const base::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), c.param);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The last position accepted: start 3 is the length, and nothing is taken from there.
    EXPECT_EQ(T::Substring(text, 3, 0), "");
}

TEST(Utf16, RemoveInsertPad_OutOfRange_Throw)
{
    struct Case
    {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers. Storing the
        // call delays it until the loop runs it inside the try block.
        void (*call)();
        // A range that runs past the end is blamed on count: start 2 plus count 2 gives 4 in a
        // text of 3. One-argument Remove rejects a start equal to the length, although Substring
        // and Insert accept one.
        const char* param;
    } cases[] = {
        {"remove negative start", [] { (void)T::Remove("abc", -1, 1); }, "startIndex"},
        {"remove past end", [] { (void)T::Remove("abc", 2, 2); }, "count"},
        {"remove negative count", [] { (void)T::Remove("abc", 0, -1); }, "count"},
        {"remove from length", [] { (void)T::Remove("abc", 3); }, "startIndex"},
        {"insert past end", [] { (void)T::Insert("abc", 4, "x"); }, "startIndex"},
        {"index of past end", [] { (void)T::IndexOf("abc", "a", 4); }, "startIndex"},
        {"pad negative", [] { (void)T::PadLeft("abc", -1); }, "totalWidth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const base::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }
}

TEST(Utf16, IndexOf_ReturnsUnitIndexesAfterNonBmpText)
{
    // Unit indexes: first emoji 0 and 1, a 2, b 3, second emoji 4 and 5, a 6, b 7, length 8.
    // Results are counted from the start of the text, not from the search start.
    const std::string text = "😀ab😀ab"; // emoji a b emoji a b
    EXPECT_EQ(T::IndexOf(text, "ab"), 2);
    // Starting at 3 passes over the match at 2, so the next one, at 6, is found.
    EXPECT_EQ(T::IndexOf(text, "ab", 3), 6);
    EXPECT_EQ(T::IndexOf(text, 'b', 4), 7);
    EXPECT_EQ(T::IndexOf(text, "ab", 1), 2); // a start inside the pair searches from the next character
    EXPECT_EQ(T::IndexOf(text, "x"), -1);
    // An empty needle matches right where the search starts; searched from the back, it matches at
    // the length, 8.
    EXPECT_EQ(T::IndexOf(text, "", 5), 5);
    EXPECT_EQ(T::LastIndexOf(text, "ab"), 6);
    EXPECT_EQ(T::LastIndexOf(text, 'a'), 6);
    EXPECT_EQ(T::LastIndexOf(text, "zz"), -1);
    EXPECT_EQ(T::LastIndexOf(text, ""), 8);
    // The halves of a pair are units of their own.
    EXPECT_EQ(T::IndexOf(text, char16_t(0xDE00), 1), 1);
    EXPECT_EQ(T::LastIndexOf(text, char16_t(0xD83D)), 4);
    EXPECT_EQ(T::CharAt(text, 0), char16_t(0xD83D));
    EXPECT_EQ(T::CharAt(text, 1), char16_t(0xDE00));
    EXPECT_EQ(T::CharAt(text, 7), u'b');
    // CharAt needs an existing unit, so the length itself is out of range here, unlike for a
    // Substring start.
    EXPECT_THROW(T::CharAt(text, 8), base::IndexOutOfRangeException);
    EXPECT_THROW(T::CharAt(text, -1), base::IndexOutOfRangeException);
}

// Width means UTF-16 units, neither bytes nor display columns. The emoji already fills two of four
// units and gets two stars; the CJK character is three UTF-8 bytes but one unit, so a width of 3
// adds two spaces.
TEST(Utf16, Pad_FillsToUnitWidth)
{
    EXPECT_EQ(T::PadLeft("😀", 4, '*'), "**😀");
    EXPECT_EQ(T::PadRight("中", 3), "中  ");
    // Text longer than the width comes back whole; padding does not cut.
    EXPECT_EQ(T::PadLeft("abc", 2), "abc");
    // The fill character is a UTF-16 unit too, so one that needs several UTF-8 bytes still counts
    // as one towards the width.
    EXPECT_EQ(T::PadLeft("x", 3, u'\u3000'), "\u3000\u3000x");
}

// Without removal, n separators give n + 1 pieces, so an empty text gives one empty piece.
// Trimming comes before removal: the middle piece of \" a , ,b \" is a space, which trims to an
// empty piece and is then dropped when both options are set.
TEST(Text, Split_KeepsOrDropsEmptyPiecesByOptions)
{
    using O = T::SplitOptions;
    struct Case
    {
        const char* text;
        O options;
        Pieces expected;
    } cases[] = {
        {"", O::None, {""}},
        {",", O::None, {"", ""}},
        {"a,,b,", O::None, {"a", "", "b", ""}},
        {"a,,b,", O::RemoveEmptyEntries, {"a", "b"}},
        {"", O::RemoveEmptyEntries, {}},
        {" a , ,b ", O::TrimEntries, {"a", "", "b"}},
        {" a , ,b ", O::TrimEntries | O::RemoveEmptyEntries, {"a", "b"}},
        {"😀,中", O::None, {"😀", "中"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(T::Split(c.text, ',', c.options), c.expected);
    }
}

TEST(Text, Split_SeveralCharsStringAndWhiteSpace)
{
    // Each listed character separates on its own. The expected list stands in parentheses because
    // the preprocessor would otherwise take the commas between its braces as macro argument
    // separators.
    EXPECT_EQ(T::Split("a;b,c;", {',', ';'}), (Pieces{"a", "b", "c", ""}));
    // The four dashes are two separators side by side, with an empty piece between them.
    EXPECT_EQ(T::Split("a--b----c", "--"), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(T::Split("a-b", "--"), (Pieces{"a-b"}));
    // An empty separator string does not split, but the options still apply to the single piece:
    // in the next check the lone space is trimmed to nothing and removed.
    EXPECT_EQ(T::Split("a,b", ""), (Pieces{"a,b"}));
    EXPECT_EQ(T::Split(" ", "", T::SplitOptions::TrimEntries | T::SplitOptions::RemoveEmptyEntries), Pieces{});
    // No separator chars: split at Unicode white space.
    EXPECT_EQ(T::Split("a\u3000b\tc", {}), (Pieces{"a", "b", "c"}));
    // Splitting without options keeps the empty piece, so joining with the same separator gives
    // the text back.
    EXPECT_EQ(T::Join(",", T::Split("x,,y", ',')), "x,,y");
    EXPECT_EQ(T::Join(", ", {"a", "", "b"}), "a, , b");
    EXPECT_EQ(T::Join(",", std::vector<std::string>{}), "");
}

TEST(Text, WhiteSpace_IsTheUnicodeSet)
{
    // 0x2000 and 0x200A are the two ends of a run of space characters, so both limits of the range
    // are checked.
    const char32_t white[] = {U' ',   U'\t',  U'\n',  U'\v',  U'\f',  U'\r',  0x85,   0xA0,
                              0x1680, 0x2000, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (char32_t c : white) {
        SCOPED_TRACE(static_cast<uint32_t>(c));
        EXPECT_TRUE(T::IsWhiteSpace(c));
    }
    // Zero-width space, byte-order mark, Mongolian vowel separator and others are format characters.
    const char32_t notWhite[] = {U'a', 0x1C, 0x200B, 0xFEFF, 0x180E, 0x3001};
    for (char32_t c : notWhite) {
        SCOPED_TRACE(static_cast<uint32_t>(c));
        EXPECT_FALSE(T::IsWhiteSpace(c));
    }
}

TEST(Text, Trim_RemovesUnicodeWhiteSpaceOrGivenChars)
{
    // The inner space between x and y must survive, since trimming stops at the first character
    // from each end that is not white space.
    const std::string padded = "\u3000\u00A0 x y\t\n\u2028"; // U+3000 U+00A0 ... U+2028
    EXPECT_EQ(T::Trim(padded), "x y");
    EXPECT_EQ(T::TrimStart(padded), "x y\t\n\u2028");
    EXPECT_EQ(T::TrimEnd(" x "), " x");
    EXPECT_EQ(T::Trim("xxhixx", {'x'}), "hi");
    EXPECT_EQ(T::TrimStart("00120", {'0'}), "120");
    // The characters form a set, not a suffix: they are removed in whatever order they occur.
    EXPECT_EQ(T::TrimEnd("a.,;", {',', ';', '.'}), "a");
    // The trim character is given as one UTF-16 unit but matched against its three-byte UTF-8
    // form, which must be removed whole.
    EXPECT_EQ(T::Trim("中a中", {u'\u4E2D'}), "a");
    EXPECT_EQ(T::Trim(" \t "), "");
    EXPECT_EQ(T::Trim("\u200Ba"), "\u200Ba"); // zero-width space stays
}

TEST(Text, NullOrWhiteSpace_DistinguishesNullEmptyAndBlank)
{
    EXPECT_TRUE(T::IsNullOrEmpty(std::optional<std::string>{}));
    EXPECT_TRUE(T::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(T::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(T::IsNullOrEmpty(" "));
    EXPECT_TRUE(T::IsNullOrWhiteSpace(std::optional<std::string>{}));
    EXPECT_TRUE(T::IsNullOrWhiteSpace(" \u3000\u00A0"));
    EXPECT_TRUE(T::IsNullOrWhiteSpace(std::string()));
    // Zero-width space is not white space, in line with the table of IsWhiteSpace, so this text
    // counts as content.
    EXPECT_FALSE(T::IsNullOrWhiteSpace(std::optional<std::string>("\u200B")));
    EXPECT_FALSE(T::IsNullOrWhiteSpace(" a "));
}

TEST(Text, CharacterClasses_FollowGeneralCategories)
{
    struct Case
    {
        char32_t c;
        // The rows fill these flags by position, so their order must not change. A letter may be
        // neither upper nor lower, as the CJK and title-case rows show, and a value past U+10FFFF
        // belongs to no class instead of causing an error.
        bool digit, letter, upper, lower, punctuation, control;
    } cases[] = {
        {U'5', true, false, false, false, false, false},
        {U'a', false, true, false, true, false, false},
        {U'Z', false, true, true, false, false, false},
        {U'!', false, false, false, false, true, false},
        {U'_', false, false, false, false, true, false},  // connector punctuation
        {U'-', false, false, false, false, true, false},  // dash
        {U'$', false, false, false, false, false, false}, // a symbol, not punctuation
        {U'+', false, false, false, false, false, false},
        {U'`', false, false, false, false, false, false},
        {0x7F, false, false, false, false, false, true},
        {0x85, false, false, false, false, false, true},
        {0xAA, false, true, false, false, false, false},  // feminine ordinal: a letter, not lower-case
        {0xAD, false, false, false, false, false, false}, // soft hyphen is a format character
        {0xB2, false, false, false, false, false, false}, // superscript two is not a decimal digit
        {0xBF, false, false, false, false, true, false},
        {0xC9, false, true, true, false, false, false},
        {0xD7, false, false, false, false, false, false}, // multiplication sign
        {0xDF, false, true, false, true, false, false},
        {0x01C5, false, true, false, false, false, false},  // title-case digraph
        {0x0663, true, false, false, false, false, false},  // Arabic-Indic three
        {0xFF11, true, false, false, false, false, false},  // full-width one
        {0x2160, false, false, false, false, false, false}, // Roman numeral one: a letter number
        {0x4E2D, false, true, false, false, false, false},
        {0x3002, false, false, false, false, true, false}, // ideographic full stop
        {0x300C, false, false, false, false, true, false}, // corner bracket
        {0x3000, false, false, false, false, false, false},
        {0x1D7CE, true, false, false, false, false, false}, // mathematical bold zero
        {0x10400, false, true, true, false, false, false},  // Deseret capital
        {0x1F600, false, false, false, false, false, false},
        {0xD800, false, false, false, false, false, false}, // a lone surrogate
        {0x110000, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.c));
        EXPECT_EQ(T::IsDigit(c.c), c.digit);
        EXPECT_EQ(T::IsLetter(c.c), c.letter);
        // The expected value is derived from two columns, so letter numbers and superscripts,
        // which are in neither, must fail here as well.
        EXPECT_EQ(T::IsLetterOrDigit(c.c), c.letter || c.digit);
        EXPECT_EQ(T::IsUpper(c.c), c.upper);
        EXPECT_EQ(T::IsLower(c.c), c.lower);
        EXPECT_EQ(T::IsPunctuation(c.c), c.punctuation);
        EXPECT_EQ(T::IsControl(c.c), c.control);
    }
}

// Each code point maps to exactly one code point, so the number of characters stays the same:
// sharp s is kept where a full Unicode mapping would write SS and lengthen the word. Characters
// without a single-character counterpart come back unchanged.
TEST(Text, CaseMapping_IsInvariantAndOneToOne)
{
    struct Case
    {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"Hello, World 42", "HELLO, WORLD 42", "hello, world 42"},
        {"héllo Wörld", "HÉLLO WÖRLD", "héllo wörld"},
        {"straße", "STRAßE", "straße"}, // sharp s has no one-letter capital
        {"Σας", "ΣΑΣ", "σας"},          // final sigma has no special rule
        {"iıIİ", "IıIİ", "iıiİ"},       // dotless and dotted i map to themselves
        {"𐐨", "𐐀", "𐐨"},                // Deseret, past U+FFFF
        {"中a", "中A", "中a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(T::ToUpperInvariant(c.text), c.upper);
        EXPECT_EQ(T::ToLowerInvariant(c.text), c.lower);
    }
    EXPECT_TRUE(T::EqualsIgnoreCase("Ünïcode", "üNÏCODE"));
    EXPECT_TRUE(T::EqualsIgnoreCase("", ""));
    // The comparison folds single characters too, so one sharp s cannot equal two letters.
    EXPECT_FALSE(T::EqualsIgnoreCase("straße", "STRASSE"));
    EXPECT_FALSE(T::EqualsIgnoreCase("abc", "ab"));
    EXPECT_FALSE(T::EqualsIgnoreCase("i", "İ"));
}

// Each word is judged by itself. A word wholly in capitals is kept as an acronym, while mixed case
// is rewritten, so aBC becomes Abc. Spaces, hyphens and underscores end a word, but an apostrophe
// or digit inside it does not: the t in don't and the b in level2boss stay small. A leading digit
// counts as the start of the word, so 1st keeps its s, whereas a leading quote leaves the capital
// for the letter after it.
TEST(Text, TitleCase_CapitalisesWordsAndKeepsAcronyms)
{
    struct Case
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"hello world", "Hello World"},
        {"SoundSettings", "Soundsettings"},
        {"HTTP", "HTTP"},
        {"hello WORLD", "Hello WORLD"},
        {"aBC", "Abc"},
        {"sound settings panel", "Sound Settings Panel"},
        {"x-ray_vision", "X-Ray_Vision"},
        {"don't stop", "Don't Stop"},
        {"'quoted'", "'Quoted'"},
        {"1st place", "1st Place"},
        {"level2boss", "Level2boss"},
        {"élan VITAL", "Élan VITAL"},
        {"ǆemal", "ǅemal"}, // a digraph takes its title-case form
        {"中文 abc", "中文 Abc"},
        {"  two  spaces ", "  Two  Spaces "},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(T::ToTitleCase(c.text), c.expected);
    }
}

TEST(Text, Replace_ReplacesEveryOccurrenceLeftToRight)
{
    // Matches do not overlap: the one at 0 uses two letters, the search goes on at 2, and the
    // single a left there is copied.
    EXPECT_EQ(T::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(T::Replace("a_b-c_", "_", " "), "a b-c ");
    EXPECT_EQ(T::Replace("abc", "x", "y"), "abc");
    EXPECT_EQ(T::Replace("abab", "ab", ""), "");
    try {
        (void)T::Replace("abc", "", "x");
        ADD_FAILURE() << "no exception";
    } catch (const base::ArgumentException& e) {
        // An empty search text has no defined occurrence to replace, so it is refused and the
        // exception names the offending argument.
        EXPECT_EQ(e.ParamName(), "oldValue");
    }
}

} // namespace
