/*
 * Runs regular expressions over UTF-8 text with PCRE2 and reports results in UTF-16 indexes. The
 * constructor turns a pattern into one Compiled object, which later calls only read. A call wraps
 * its input in a Subject, and the search methods other than IsMatch then hand a callback to
 * ForEach, which drives Find from match to match and passes on the raw byte offsets. Build turns
 * those offsets into a RegexMatch, while Split and the Replace forms cut the text between matches
 * straight from the Subject.
 */
#include "platform/base/Regex.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

// Must stand before pcre2.h: it maps the unsuffixed pcre2_ names to the 8-bit library, whose code
// units are the bytes of UTF-8.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <new>

namespace base {

namespace {

// The library returns a negative length for a code it does not know or a text that does not fit;
// the number itself is then reported, as in "error -44".
std::string ErrorText(int code)
{
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    if (length < 0) {
        return "error " + std::to_string(code);
    }
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

PCRE2_SPTR Bytes(std::string_view s)
{
    // Some library versions reject a null subject even when its length is zero.
    return reinterpret_cast<PCRE2_SPTR>(s.empty() ? "" : s.data());
}

// UTF-16 units of valid UTF-8: one per lead byte, two for a four-byte sequence.
int32_t ValidUnits(std::string_view s)
{
    int32_t units = 0;
    for (char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        // A continuation byte (10xxxxxx) adds 0, any other byte 1, and a lead byte from 0xF0 up a
        // second 1 for the surrogate pair. "é" (C3 A9) gives 1, a four-byte emoji 2.
        units += static_cast<int32_t>((byte & 0xC0) != 0x80) + static_cast<int32_t>(byte >= 0xF0);
    }
    return units;
}

struct MatchDataFree
{
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataFree>;

// The input as valid UTF-8, repaired into a copy only when needed, so that matching can skip the library's
// own check (repeated on every call it would make a scan for all matches quadratic). Byte offsets turn into
// UTF-16 indexes by counting from the last offset asked about: offsets mostly arrive in increasing order.
class Subject
{
public:
    explicit Subject(std::string_view input)
    {
        if (Text::IsValidUtf8(input)) {
            // Valid input is viewed, not copied, so the caller's text must outlive this object.
            m_text = input;
        } else {
            m_repaired = Text::ToValidUtf8(input);
            m_text = m_repaired;
        }
    }
    // A copy's m_text would still point into the m_repaired of the object it was copied from.
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    std::string_view View() const { return m_text; }
    std::size_t Size() const { return m_text.size(); }
    // Needs begin <= end <= Size(); the result is a view that lives no longer than the subject's
    // text.
    std::string_view Slice(std::size_t begin, std::size_t end) const { return m_text.substr(begin, end - begin); }

    // Needs an offset on a character boundary. For "aé", a four-byte emoji and "b", asking for 3
    // gives 2, then 7 gives 2 + 2 = 4; going back to 1 subtracts the 3 units between and gives 1.
    // Going back happens when a group starts before the end of the group read ahead of it, as
    // nested groups do.
    int32_t UnitIndex(std::size_t offset)
    {
        if (offset >= m_byte) {
            m_unit += ValidUnits(Slice(m_byte, offset));
        } else {
            m_unit -= ValidUnits(Slice(offset, m_byte));
        }
        m_byte = offset;
        return m_unit;
    }

private:
    std::string m_repaired;
    std::string_view m_text;
    // m_byte and m_unit name the same position, in bytes and in UTF-16 units, and have to change
    // together.
    std::size_t m_byte = 0;
    int32_t m_unit = 0;
};

// A parsed replacement text: literal runs and group references.
struct ReplacementPiece
{
    // Stays empty in a piece that is a group reference.
    std::string literal;
    int32_t group = -1; // a group reference when >= 0
};

// Decides how far the name in "${name}" reaches; in "${a-b}" the "-" ends it, so that text is no
// reference.
bool IsNameChar(char32_t c)
{
    return c == U'_' || Text::IsLetterOrDigit(c);
}

} // namespace

// Filled in by the Regex constructor and not changed afterwards. What a search writes goes into
// match data made for that call, not in here.
struct Regex::Compiled
{
    std::string pattern;
    pcre2_code* code = nullptr;
    // The highest group number; group 0, the whole match, is not counted, hence the captureCount +
    // 1 wherever groups are stored.
    uint32_t captureCount = 0;
    // Shared with each RegexMatch built here, so the names can outlive the Regex.
    std::shared_ptr<const RegexMatch::GroupNames> names;

    Compiled() = default;
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    ~Compiled() { pcre2_code_free(code); }

    MatchData NewMatchData() const
    {
        // Sized from the pattern, giving one offset pair for each group and one for group 0;
        // Build, Replace and Split index the pairs up to captureCount without further checks.
        MatchData data(pcre2_match_data_create_from_pattern(code, nullptr));
        if (!data) {
            throw std::bad_alloc();
        }
        return data;
    }

    // Searches from byte `start`, a character boundary; false when nothing matches.
    bool Find(const Subject& subject, std::size_t start, pcre2_match_data* data) const
    {
        const PCRE2_SPTR bytes = Bytes(subject.View());
        int rc = pcre2_match(code, bytes, subject.Size(), start, PCRE2_NO_UTF_CHECK, data, nullptr);
        if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
            // The interpreter keeps its backtracking state on the heap and copes with deeper recursion.
            rc = pcre2_match(code, bytes, subject.Size(), start, PCRE2_NO_UTF_CHECK | PCRE2_NO_JIT, data, nullptr);
        }
        if (rc == PCRE2_ERROR_NOMATCH) {
            return false;
        }
        // Zero is a success too: it means the match data has fewer pairs than the pattern has
        // groups, as in IsMatch, which asks for a single pair.
        if (rc < 0) {
            throw InvalidOperationException("The regular expression could not be matched: " + ErrorText(rc));
        }
        return true;
    }

    // Calls onMatch(ovector) for up to `limit` matches (all when negative), left to right. After an empty
    // match the search goes on one character further, never at the same place.
    template <class OnMatch> void ForEach(const Subject& subject, int32_t limit, OnMatch onMatch) const
    {
        // Has to be tested up front: found is already 1 at its first comparison with limit, so a
        // limit of 0 would not stop the loop.
        if (limit == 0) {
            return;
        }
        const MatchData data = NewMatchData();
        std::size_t start = 0;
        int32_t found = 0;
        while (Find(subject, start, data.get())) {
            const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
            onMatch(ovector);
            if (++found == limit) {
                return;
            }
            std::size_t next = ovector[1];
            // "x*" on "ab" matches empty at 0, 1 and 2: the first two step forward by a character,
            // the last is at the end and stops the loop. Stepping by a whole code point keeps
            // start on the boundary that Find requires.
            if (next <= ovector[0]) {
                if (next >= subject.Size()) {
                    return;
                }
                Text::NextCodePoint(subject.View(), next);
            }
            start = next;
        }
    }

    // Copies the text of each group, so the result does not depend on the subject. The subject is
    // not const because UnitIndex moves its remembered position.
    RegexMatch Build(Subject& subject, const PCRE2_SIZE* ovector) const
    {
        std::vector<RegexGroup> groups;
        groups.reserve(captureCount + 1);
        for (uint32_t i = 0; i <= captureCount; ++i) {
            const PCRE2_SIZE begin = ovector[2 * i];
            const PCRE2_SIZE end = ovector[2 * i + 1];
            // A group that took no part in the match still gets an entry, so that positions in the
            // vector remain group numbers.
            if (begin == PCRE2_UNSET) {
                groups.emplace_back();
                continue;
            }
            const int32_t index = subject.UnitIndex(begin);
            const int32_t endIndex = subject.UnitIndex(end);
            groups.emplace_back(std::string(subject.Slice(begin, end)), index, endIndex - index);
        }
        return RegexMatch(std::move(groups), names);
    }

    // Has as many groups as a successful match, each default-constructed.
    RegexMatch Failed() const { return RegexMatch(std::vector<RegexGroup>(captureCount + 1), names); }

    // The group number for a reference written in a replacement, or -1 when the pattern has no such group.
    int32_t NumberOf(std::string_view reference) const
    {
        // The reference must not be empty: all_of is true for no characters, and the result would
        // be group 0. Both callers pass at least one character.
        if (std::all_of(reference.begin(), reference.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            uint64_t number = 0;
            for (char c : reference) {
                number = number * 10 + static_cast<uint64_t>(c - '0');
                // Checking after each digit also keeps a long run of digits from overflowing.
                // Leading zeros do no harm: "01" is group 1.
                if (number > captureCount) {
                    return -1;
                }
            }
            return static_cast<int32_t>(number);
        }
        for (const auto& [name, number] : *names) {
            if (name == reference) {
                return number;
            }
        }
        return -1;
    }

    // "a$1b" becomes the literal "a", a reference to group 1 and the literal "b", provided the
    // pattern has a group 1. Unknown references are kept as literal text rather than rejected.
    std::vector<ReplacementPiece> ParseReplacement(std::string_view text) const
    {
        // The last piece is always a literal one, which is why reference() adds an empty piece
        // after each group and the loop can append to back() unconditionally.
        std::vector<ReplacementPiece> pieces(1);
        auto reference = [&](int32_t group) {
            pieces.push_back({{}, group});
            pieces.emplace_back();
        };
        std::size_t i = 0;
        while (i < text.size()) {
            // A "$" at the very end has nothing to refer to and is kept as it is.
            if (text[i] != '$' || i + 1 == text.size()) {
                pieces.back().literal.push_back(text[i++]);
                continue;
            }
            const char next = text[i + 1];
            if (next == '$') {
                pieces.back().literal.push_back('$');
                i += 2;
                continue;
            }
            if (next == '&') {
                reference(0);
                i += 2;
                continue;
            }
            if (next >= '0' && next <= '9') {
                // Takes all the digits that follow: with a single group, "$12" is not group 1
                // followed by "2" but stays literal.
                std::size_t end = i + 1;
                while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
                    ++end;
                }
                const int32_t group = NumberOf(text.substr(i + 1, end - i - 1));
                if (group >= 0) {
                    reference(group);
                    i = end;
                    continue;
                }
            } else if (next == '{') {
                std::size_t end = i + 2;
                while (end < text.size()) {
                    // NextCodePoint advances the offset it is given, so it works on a copy; end
                    // moves only once the character has proved to be part of the name.
                    std::size_t after = end;
                    if (!IsNameChar(Text::NextCodePoint(text, after))) {
                        break;
                    }
                    end = after;
                }
                // An empty name, as in "${}", or a missing "}" falls through to the literal case.
                if (end > i + 2 && end < text.size() && text[end] == '}') {
                    const int32_t group = NumberOf(text.substr(i + 2, end - i - 2));
                    if (group >= 0) {
                        reference(group);
                        i = end + 1;
                        continue;
                    }
                }
            }
            // Not a reference: the "$" is literal and the text after it is read as usual.
            pieces.back().literal.push_back('$');
            // Skips the "$" alone, so "${$1}" still finds the reference inside and puts "${" and
            // "}" around the text of group 1.
            ++i;
        }
        return pieces;
    }
};

Regex::Regex(std::string_view pattern, RegexOptions options)
{
    // UCP makes \d, \w and \b follow Unicode properties. \C is refused because it matches a single
    // byte and could leave a match offset in the middle of a character.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C;
    auto has = [options](RegexOptions flag) { return (options & flag) != RegexOptions::None; };
    if (has(RegexOptions::IgnoreCase)) {
        flags |= PCRE2_CASELESS;
    }
    if (has(RegexOptions::Multiline)) {
        flags |= PCRE2_MULTILINE;
    }
    if (has(RegexOptions::Singleline)) {
        flags |= PCRE2_DOTALL;
    }
    if (has(RegexOptions::IgnorePatternWhitespace)) {
        flags |= PCRE2_EXTENDED;
    }
    if (has(RegexOptions::ExplicitCapture)) {
        // Plain parentheses then only group; named groups still capture and are still numbered.
        flags |= PCRE2_NO_AUTO_CAPTURE;
    }

    auto compiled = std::make_shared<Compiled>();
    compiled->pattern = std::string(pattern);
    // Nothing between creating and freeing the context can throw, and it is freed before the
    // result is tested, so both outcomes release it.
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    if (context == nullptr) {
        throw std::bad_alloc();
    }
    // Only "\n" counts as a line end for ".", "^" and "$"; a "\r" is an ordinary character.
    pcre2_set_newline(context, PCRE2_NEWLINE_LF);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    // The pattern is not repaired as inputs are: without PCRE2_NO_UTF_CHECK the library validates
    // it, and malformed UTF-8 ends in the exception below.
    compiled->code = pcre2_compile(Bytes(pattern), pattern.size(), flags, &error, &errorOffset, context);
    pcre2_compile_context_free(context);
    if (compiled->code == nullptr) {
        // The library counts bytes; measuring the text before the error gives the offset in UTF-16
        // units, like match indexes.
        const int32_t offset = Text::Utf16Length(pattern.substr(0, std::min<std::size_t>(errorOffset, pattern.size())));
        throw ArgumentException("Invalid pattern '" + compiled->pattern + "' at offset " + std::to_string(offset) +
                                ". " + ErrorText(error));
    }
    pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE); // when JIT is unavailable the interpreter runs

    pcre2_pattern_info(compiled->code, PCRE2_INFO_CAPTURECOUNT, &compiled->captureCount);
    uint32_t nameCount = 0;
    uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMETABLE, &table);
    auto names = std::make_shared<RegexMatch::GroupNames>();
    for (uint32_t i = 0; i < nameCount; ++i) {
        // Each entry: the group number in two bytes, big-endian, then the zero-terminated name.
        const PCRE2_SPTR entry = table + static_cast<std::size_t>(i) * entrySize;
        names->emplace_back(reinterpret_cast<const char*>(entry + 2), (entry[0] << 8) | entry[1]);
    }
    compiled->names = std::move(names);
    m_compiled = std::move(compiled);
}

const std::string& Regex::Pattern() const
{
    return m_compiled->pattern;
}

bool Regex::IsMatch(std::string_view input) const
{
    const Subject subject(input);
    // One pair is enough, since only the outcome of Find is used.
    const MatchData data(pcre2_match_data_create(1, nullptr));
    if (!data) {
        throw std::bad_alloc();
    }
    return m_compiled->Find(subject, 0, data.get());
}

RegexMatch Regex::Match(std::string_view input) const
{
    Subject subject(input);
    // Stays the result when ForEach finds nothing and the callback does not run.
    RegexMatch result = m_compiled->Failed();
    m_compiled->ForEach(subject, 1, [&](const PCRE2_SIZE* ovector) { result = m_compiled->Build(subject, ovector); });
    return result;
}

std::vector<RegexMatch> Regex::Matches(std::string_view input) const
{
    Subject subject(input);
    std::vector<RegexMatch> matches;
    m_compiled->ForEach(subject, -1,
                        [&](const PCRE2_SIZE* ovector) { matches.push_back(m_compiled->Build(subject, ovector)); });
    return matches;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement, int32_t count) const
{
    const Subject subject(input);
    const std::vector<ReplacementPiece> pieces = m_compiled->ParseReplacement(replacement);
    std::string out;
    // End of the previous match: the text from here to the next match is copied unchanged, and
    // after the loop the remainder. With "\d" and "<$&>", a count of 1 turns "a1b2" into "a<1>b2".
    std::size_t last = 0;
    m_compiled->ForEach(subject, count, [&](const PCRE2_SIZE* ovector) {
        out.append(subject.Slice(last, ovector[0]));
        for (const ReplacementPiece& piece : pieces) {
            out.append(piece.literal);
            // A group that took no part in the match contributes nothing.
            if (piece.group >= 0 && ovector[2 * piece.group] != PCRE2_UNSET) {
                out.append(subject.Slice(ovector[2 * piece.group], ovector[2 * piece.group + 1]));
            }
        }
        last = ovector[1];
    });
    out.append(subject.Slice(last, subject.Size()));
    return out;
}

std::string Regex::Replace(std::string_view input, const MatchEvaluator& evaluator, int32_t count) const
{
    Subject subject(input);
    std::string out;
    std::size_t last = 0;
    m_compiled->ForEach(subject, count, [&](const PCRE2_SIZE* ovector) {
        out.append(subject.Slice(last, ovector[0]));
        // The evaluator's text goes in as it is; a "$1" in it is not expanded.
        out.append(evaluator(m_compiled->Build(subject, ovector)));
        last = ovector[1];
    });
    out.append(subject.Slice(last, subject.Size()));
    return out;
}

// Captured groups are put between the pieces: "(\d)" splits "a1b" into "a", "1", "b". Without a
// match the whole input is the single piece, and an empty pattern on "ab" gives "", "a", "b", "".
std::vector<std::string> Regex::Split(std::string_view input) const
{
    const Subject subject(input);
    std::vector<std::string> pieces;
    std::size_t last = 0;
    m_compiled->ForEach(subject, -1, [&](const PCRE2_SIZE* ovector) {
        pieces.emplace_back(subject.Slice(last, ovector[0]));
        for (uint32_t i = 1; i <= m_compiled->captureCount; ++i) {
            if (ovector[2 * i] != PCRE2_UNSET) {
                pieces.emplace_back(subject.Slice(ovector[2 * i], ovector[2 * i + 1]));
            }
        }
        last = ovector[1];
    });
    pieces.emplace_back(subject.Slice(last, subject.Size()));
    return pieces;
}

std::string Regex::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
        case '*':
        case '+':
        case '?':
        case '|':
        case '{':
        case '[':
        case '(':
        case ')':
        case '^':
        case '$':
        case '.':
        case '#':
        case ' ':
            out.push_back('\\');
            out.push_back(c);
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

// Compiles the pattern anew on each call; for repeated use a Regex object that is kept saves that
// work.
bool Regex::IsMatch(std::string_view input, std::string_view pattern, RegexOptions options)
{
    return Regex(pattern, options).IsMatch(input);
}

std::string Regex::Replace(std::string_view input, std::string_view pattern, std::string_view replacement,
                           RegexOptions options)
{
    return Regex(pattern, options).Replace(input, replacement);
}

} // namespace base
