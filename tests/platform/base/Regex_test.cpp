/*
 * Checks a regular expression class whose patterns and inputs are UTF-8 strings but whose
 * positions and lengths count UTF-16 units. Most tests hold a table of patterns and inputs, build
 * a Regex from each row and compare the whole result. They cover matching, options, groups,
 * replacement, splitting, escaping and the errors for bad patterns. The last two stress a long
 * input and one instance shared by several threads.
 */
#include "platform/base/Regex.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using base::Regex;
using base::RegexOptions;
using Pieces = std::vector<std::string>;

// Gathers the start positions, so a test can compare the whole list in one check and see missing
// or extra matches too.
std::vector<int32_t> Indexes(const std::vector<base::RegexMatch>& matches)
{
    std::vector<int32_t> indexes;
    for (const base::RegexMatch& m : matches) {
        indexes.push_back(m.Index());
    }
    return indexes;
}

// The phone patterns depend on negative look-aheads. In "2129111234" the part 2129 is followed by
// 11, which (?!11) forbids, while "2125551234" has 55 there and passes. In "0952345678" the 5
// after the 9 is what (?!5) rejects.
TEST(Regex, Lookaround_MatchesAsAssertions)
{
    struct Case
    {
        const char* pattern;
        const char* input;
        bool matches;
    } cases[] = {
        {R"(^(\+?1)?[2-9]\d{2}[2-9](?!11)\d{6}$)", "2125551234", true},
        {R"(^(\+?1)?[2-9]\d{2}[2-9](?!11)\d{6}$)", "2129111234", false},
        {R"(^(\+?84|0)?((1(2([0-9])|6([2-9])|88|99))|(9((?!5)[0-9])))([0-9]{7})$)", "0912345678", true},
        {R"(^(\+?84|0)?((1(2([0-9])|6([2-9])|88|99))|(9((?!5)[0-9])))([0-9]{7})$)", "0952345678", false},
        {R"((?<=\$)\d+)", "cost $25", true},
        {R"((?<=\$)\d+)", "cost 25", false},
        {R"((?<!un)happy)", "unhappy", false},
        {R"((?<!un)happy)", "so happy", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.input);
        EXPECT_EQ(Regex(c.pattern).IsMatch(c.input), c.matches);
    }
    // A digit is replaced when three digits stand before it and three after it, which holds for 4
    // to 7. The look-behind reads the input and not the stars already written, or the run would
    // stop after the first one.
    EXPECT_EQ(Regex(R"((?<=\d{3})\d(?=\d{3}))").Replace("1234567890", "*"), "123****890");
    // No digit qualifies: 3 has only two digits before it, and 4 has only two after it.
    EXPECT_EQ(Regex(R"((?<=\d{3})\d(?=\d{3}))").Replace("123456", "*"), "123456");
}

// The classes follow Unicode and not ASCII: \d takes decimal digits of other scripts, and \w takes
// CJK and accented letters.
TEST(Regex, Classes_AreUnicode)
{
    struct Case
    {
        const char* pattern;
        const char* input;
        bool matches;
    } cases[] = {
        {R"(^\d+$)", "١٢٣", true},  // Arabic-Indic digits
        {R"(^\d+$)", "１２", true}, // full-width digits
        {R"(^\d+$)", "²", false},   // superscript two is no decimal digit
        {R"(^\w+$)", "中文_é1", true},
        {R"(^\w+$)", "a-b", false},
        {R"(^\s$)", "\u3000", true}, // U+3000
        {R"(^\s$)", "\u00A0", true}, // U+00A0
        {R"(^[\x{4e00}-\x{9fa5}]$)", "中", true},
        {R"(^\p{L}+$)", "Ångström", true},
        {R"(^.$)", "😀", true}, // one character, not one unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.input);
        EXPECT_EQ(Regex(c.pattern).IsMatch(c.input), c.matches);
    }
    // The Arabic-Indic digit counts as \d, so the negated class leaves it in place and removes
    // only the letters and the hyphen.
    EXPECT_EQ(Regex(R"([^\d])").Replace("a1٣-b", ""), "1٣");
    EXPECT_TRUE(Regex("^éTé$", RegexOptions::IgnoreCase).IsMatch("ÉtÉ"));
}

TEST(Regex, Options_ChangeAnchorsDotsAndCaptures)
{
    EXPECT_TRUE(Regex("abc$").IsMatch("abc\n")); // "$" also before a final line break
    // Only one final line break may follow "$"; here two remain after abc.
    EXPECT_FALSE(Regex("abc$").IsMatch("abc\n\n"));
    EXPECT_FALSE(Regex("^b").IsMatch("a\nb"));
    EXPECT_TRUE(Regex("^b$", RegexOptions::Multiline).IsMatch("a\nb\nc"));
    EXPECT_FALSE(Regex("a.b").IsMatch("a\nb"));
    // Without Singleline the dot excludes the line feed but still matches a carriage return.
    EXPECT_TRUE(Regex("a.b").IsMatch("a\rb"));
    EXPECT_TRUE(Regex("a.b", RegexOptions::Singleline).IsMatch("a\nb"));
    // Blanks and the text from # onwards drop out of the pattern, which leaves "ab".
    EXPECT_TRUE(Regex("a b # letters", RegexOptions::IgnorePatternWhitespace).IsMatch("ab"));
    EXPECT_TRUE(Regex("HELLO", RegexOptions::IgnoreCase | RegexOptions::Multiline).IsMatch("x\nhello"));

    const base::RegexMatch m = Regex("(a)(?<n>b)", RegexOptions::ExplicitCapture).Match("ab");
    // Group 0 is the whole match, so two groups mean that the plain (a) got no number and n became
    // group 1.
    ASSERT_EQ(m.Groups().size(), 2u); // only the named group captures
    EXPECT_EQ(m.Group(1).Value(), "b");
    EXPECT_EQ(m.Group("n").Value(), "b");
}

// Named and plain groups share one numbering by opening parenthesis: year is 1, month is 2, the
// optional part with its hyphen is 3 and the day digits are 4. With group 0 that makes 5.
TEST(Regex, Match_GroupsByNumberAndName)
{
    const Regex date(R"((?<year>\d{4})-(?<month>\d\d)(-(\d\d))?)");
    const base::RegexMatch m = date.Match("due 2024-03!");
    ASSERT_TRUE(m.Success());
    EXPECT_EQ(m.Value(), "2024-03");
    EXPECT_EQ(m.Index(), 4);
    EXPECT_EQ(m.Length(), 7);
    ASSERT_EQ(m.Groups().size(), 5u);
    EXPECT_EQ(m.Group("year").Value(), "2024");
    EXPECT_EQ(m.Group(1).Value(), "2024");
    // The match starts at 4, and the year and its hyphen take five units, so the month begins at
    // 9.
    EXPECT_EQ(m.Group("month").Index(), 9);
    EXPECT_EQ(m.Group(2).Value(), "03");
    EXPECT_FALSE(m.Group(3).Success()); // the optional day took no part
    EXPECT_EQ(m.Group(3).Value(), "");
    // An unknown name, or a number past the last group, gives an unsuccessful group instead of an
    // exception.
    EXPECT_FALSE(m.Group("day").Success());
    EXPECT_FALSE(m.Group(9).Success());

    const base::RegexMatch none = date.Match("no date");
    EXPECT_FALSE(none.Success());
    EXPECT_EQ(none.Value(), "");
    // A failed match reports index 0, the same as a match at the very start, so callers must look
    // at Success first.
    EXPECT_EQ(none.Index(), 0);
    EXPECT_FALSE(none.Group("year").Success());
}

TEST(Regex, Positions_CountUtf16UnitsAfterNonBmpText)
{
    // An emoji takes two UTF-16 units, so the text runs: emoji 0-1, a 2, 中 3, b 4, b 5, emoji 6-7,
    // b 8, c 9. Counting UTF-8 bytes would put the first b at 8 instead of 4.
    const std::string text = "😀a中bb😀bc"; // emoji a CJK b b emoji b c
    const base::RegexMatch m = Regex("b+").Match(text);
    EXPECT_EQ(m.Index(), 4);
    EXPECT_EQ(m.Length(), 2);
    EXPECT_EQ(Indexes(Regex("b").Matches(text)), (std::vector<int32_t>{4, 5, 8}));
    // Substring counts in the same units, so a match position can be passed to it directly.
    EXPECT_EQ(base::Text::Substring(text, m.Index(), m.Length()), m.Value());

    // A group inside a look-behind lies before the match itself.
    const base::RegexMatch behind = Regex("(?<=(😀))b").Match(text);
    EXPECT_EQ(behind.Index(), 8);
    // The group starts at 6 while the match starts at 8, so code that works out positions must not
    // assume that groups begin at or after the match.
    EXPECT_EQ(behind.Group(1).Index(), 6);
    EXPECT_EQ(behind.Group(1).Length(), 2);

    // Ill-formed input reads as U+FFFD, one unit each.
    const std::vector<base::RegexMatch> dots = Regex(".").Matches("a\xFF!");
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[1].Value(), "\uFFFD");
    EXPECT_EQ(dots[2].Index(), 2);
}

// After an empty match the search has to step forward, or it would never end. For "a*" on "baac"
// the results are empty at 0, "aa" at 1, then empty at 3 and at the end, 4. An empty match may
// thus directly follow a non-empty one.
TEST(Regex, Matches_EmptyMatchesMoveOnOneCharacter)
{
    struct Case
    {
        const char* pattern;
        const char* input;
        Pieces values;
        std::vector<int32_t> indexes;
    } cases[] = {
        {"x*", "ab", {"", "", ""}, {0, 1, 2}},
        {"a*", "baac", {"", "aa", "", ""}, {0, 1, 3, 4}},
        {"|a", "ab", {"", "", ""}, {0, 1, 2}}, // the empty branch wins at each place
        {"", "😀", {"", ""}, {0, 2}},           // never inside a surrogate pair
        {"\\d+", "a12b3", {"12", "3"}, {1, 4}},
        {"z", "abc", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.input);
        const std::vector<base::RegexMatch> matches = Regex(c.pattern).Matches(c.input);
        Pieces values;
        for (const base::RegexMatch& m : matches) {
            values.push_back(m.Value());
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(Indexes(matches), c.indexes);
    }
}

// A reference that cannot be resolved stays in the output as written, whether the number or name
// is unknown, the brace is not closed or the dollar sign stands alone. "$10" is not read as group
// 1 followed by 0; "${1}0" says that. "$$" gives one dollar sign, and the text after it is not
// read as a reference.
TEST(Regex, Replace_ExpandsReplacementPatterns)
{
    struct Case
    {
        const char* pattern;
        const char* input;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {R"((\w+)@(\w+))", "me@host", "$2 at $1", "host at me"},
        {R"((?<user>\w+)@(?<host>\w+))", "me@host", "${host}/${user}", "host/me"},
        {R"(\d+)", "a12b3", "<$0>", "a<12>b<3>"},
        {R"(\d+)", "a12b3", "<$&>", "a<12>b<3>"},
        {R"(\d)", "a1", "$$", "a$"},
        {R"(\d)", "a1", "$$0", "a$0"},
        {"(a)", "a", "$2", "$2"},   // no group 2: literal
        {"(a)", "a", "$10", "$10"}, // the whole number names the group
        {"(a)", "a", "${1}0", "a0"},
        {"(a)", "a", "${nope}", "${nope}"},
        {"(a)", "a", "${1", "${1"},
        {"(a)", "a", "cost: $", "cost: $"},
        {"(a)|(b)", "ab", "[$1$2]", "[a][b]"}, // a group that took no part gives nothing
        {"(?<n>中)", "x中", "${n}${n}", "x中中"},
        {"x*", "ab", "-", "-a-b-"},
        {"^", "line1\nline2", "> ", "> line1\nline2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.replacement);
        EXPECT_EQ(Regex(c.pattern).Replace(c.input, c.replacement), c.expected);
    }
}

TEST(Regex, Replace_CountAndEvaluator)
{
    const Regex digit(R"(\d)");
    // The count limits replacements from the left. Zero replaces nothing, and -1 sets no limit.
    EXPECT_EQ(digit.Replace("1234", "#", 2), "##34");
    EXPECT_EQ(digit.Replace("1234", "#", 0), "1234");
    EXPECT_EQ(digit.Replace("1234", "#", -1), "####");

    std::vector<int32_t> seen;
    const std::string doubled = digit.Replace(
        "😀1a2b3",
        [&](const base::RegexMatch& m) {
            // The evaluator gets positions in the input: the emoji takes 0 and 1, so the digits
            // lie at 2 and 4. With the limit of 2 it must not be called for the 3.
            seen.push_back(m.Index());
            return std::to_string(std::stoi(m.Value()) * 2);
        },
        2);
    EXPECT_EQ(doubled, "😀2a4b3");
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(Regex(R"(\b\w)").Replace(
                  "sound settings", [](const base::RegexMatch& m) { return base::Text::ToUpperInvariant(m.Value()); }),
              "Sound Settings");
}

// Captured groups go between the pieces, so "a-b" split by "(-)" keeps its hyphen. The empty
// pattern matches at 0, 1, 2 and 3 of "abc", which gives an empty piece at each end. A separator
// at the start likewise gives an empty first piece, and empty input gives one empty piece, not an
// empty list.
TEST(Regex, Split_IncludesCapturedGroups)
{
    struct Case
    {
        const char* pattern;
        const char* input;
        Pieces expected;
    } cases[] = {
        {",", "a,b,,c", {"a", "b", "", "c"}},
        {"(-)", "a-b", {"a", "-", "b"}},
        {"(-)|(\\+)", "1-2+3", {"1", "-", "2", "+", "3"}},
        {"(a)(x)?", "1a2", {"1", "a", "2"}}, // an unset group adds nothing
        {",", "abc", {"abc"}},
        {",", "", {""}},
        {"", "abc", {"", "a", "b", "c", ""}},
        {R"(\D+)", "12ab34", {"12", "34"}},
        {R"(\D+)", "x1", {"", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.input);
        EXPECT_EQ(Regex(c.pattern).Split(c.input), c.expected);
    }
}

TEST(Regex, InvalidPattern_ThrowsArgumentExceptionWithOffset)
{
    struct Case
    {
        const char* pattern;
        // Rows that end after "offset " leave the number open and check only that a position is
        // reported.
        const char* where;
    } cases[] = {
        {"a(b", "at offset 3."},          {"[a", "at offset 2."},
        {"a{2,1}", "at offset 5."},       {"😀(", "at offset 3."}, // the offset counts UTF-16 units
        {"(?<=a+)b", "at offset "},       {"\\", "at offset 1."},
        {"(?<n>a)(?<n>b)", "at offset "}, {"[\\d-z]", "at offset "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        try {
            // The pattern is compiled in the constructor, so a bad one fails here and not at the
            // first match.
            Regex bad(c.pattern);
            ADD_FAILURE() << "compiled";
        } catch (const base::ArgumentException& e) {
            const std::string message = e.what();
            // rfind with start position 0 can only match at the beginning, so this tests a prefix
            // and leaves the wording of the reason open.
            EXPECT_EQ(message.rfind(std::string("Invalid pattern '") + c.pattern + "' " + c.where, 0), 0u) << message;
            EXPECT_GT(message.size(), message.find(". ") + 2) << "a reason follows";
        }
    }
    // The static helpers take the input first and the pattern second, so "(" is the bad pattern
    // here.
    EXPECT_THROW(Regex::IsMatch("x", "("), base::ArgumentException);
}

TEST(Regex, Escape_MakesTextLiteral)
{
    EXPECT_EQ(Regex::Escape("a.b*c"), "a\\.b\\*c");
    // A tab and a line feed become a backslash and a letter, while the blank stays a blank behind
    // a backslash.
    EXPECT_EQ(Regex::Escape("x y\t\n"), "x\\ y\\t\\n");
    const std::string tricky = "1+1=2? (yes) [a] {b} #c $d ^e .f |g \\h 中\t\r\n\f";
    // With IgnorePatternWhitespace an unescaped blank would vanish and an unescaped # would start
    // a comment, so both must be escaped for the text to match under either option.
    for (RegexOptions options : {RegexOptions::None, RegexOptions::IgnorePatternWhitespace}) {
        const base::RegexMatch m = Regex(Regex::Escape(tricky), options).Match("<" + tricky + ">");
        EXPECT_TRUE(m.Success());
        EXPECT_EQ(m.Value(), tricky);
    }
}

TEST(Regex, StaticHelpers_CompileAndRun)
{
    EXPECT_TRUE(Regex::IsMatch("abc", "B", RegexOptions::IgnoreCase));
    EXPECT_FALSE(Regex::IsMatch("abc", "B"));
    EXPECT_EQ(Regex::Replace("a1b22", R"(\d+)", "#"), "a#b#");
    // \B holds only inside a word, so the first C stays as it is, while the capitals of Case and
    // Text get a blank before them.
    EXPECT_EQ(Regex::Replace("CamelCaseText", R"((\B[A-Z]))", " $1"), "Camel Case Text");
}

TEST(Regex, LongInput_DeepBacktrackingStillMatches)
{
    // Deep enough to overflow the JIT's small default stack.
    const std::string input(20000, 'a');
    // Each of the 20000 rounds of the group can leave a point to return to, so the matcher's
    // memory for backtracking grows with the input.
    EXPECT_TRUE(Regex("^(a|b)*$").IsMatch(input));
    EXPECT_EQ(Regex("(a|b)*").Match(input).Length(), 20000);
}

TEST(Regex, SharedInstance_MatchesFromSeveralThreads)
{
    // One const instance serves the four threads at once, so matching must not keep changing state
    // in the Regex without protecting it.
    const Regex words(R"((?<w>\p{L}+)(\d))");
    std::vector<std::thread> threads;
    // One counter per thread, sized before the threads start. No two threads write the same
    // element and the vector never reallocates, so no lock is needed.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop goes on changing it while the thread runs; the rest is
        // captured by reference and outlives the threads through the joins below.
        threads.emplace_back([&, t] {
            const std::string input = "x" + std::to_string(t) + " 中" + std::to_string(t);
            for (int i = 0; i < 300; ++i) {
                const std::vector<base::RegexMatch> matches = words.Matches(input);
                // The size test comes first so that matches[1] is read only when it exists. For
                // "x0 中0" the second match starts at unit 3.
                const bool right = matches.size() == 2 && matches[1].Group("w").Value() == "中" &&
                                   matches[1].Group(2).Value() == std::to_string(t) && matches[1].Index() == 3;
                failures[t] += right ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        // Joining makes the counters readable here. It is also required, since destroying a thread
        // that can still be joined ends the program.
        thread.join();
    }
    EXPECT_EQ(failures, (std::vector<int>(4, 0)));
}

} // namespace
