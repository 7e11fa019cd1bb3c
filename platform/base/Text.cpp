/*
 * Classifies, case-maps, trims, splits, joins and replaces UTF-8 text without depending on the
 * process locale. Work that looks at characters decodes one code point at a time with
 * NextCodePoint, which moves the byte offset forward; searches for whole substrings compare bytes.
 * Public trim and split overloads differ mainly in the predicate they hand to TrimWhere and
 * SplitWhere. Case mapping shares one lazily created C library locale, which ASCII characters
 * bypass.
 */
#include "platform/base/Text.h"

#include "platform/base/Exceptions.h"
#include "platform/base/UnicodeCategory.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace base::Text {

namespace {

// Case tables come from the C library's "C.UTF-8" locale; without it only ASCII maps.
struct CaseLocale
{
    locale_t locale = static_cast<locale_t>(nullptr);
    // Stays zero when the locale could not be created; ToTitle tests for that and falls back to
    // upper case.
    wctrans_t toTitle{};

    CaseLocale()
    {
        locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (locale != static_cast<locale_t>(nullptr)) {
            toTitle = wctrans_l("totitle", locale);
        }
    }
    // The object owns the locale handle; a copy would free it a second time.
    CaseLocale(const CaseLocale&) = delete;
    CaseLocale& operator=(const CaseLocale&) = delete;
    ~CaseLocale()
    {
        if (locale != static_cast<locale_t>(nullptr)) {
            freelocale(locale);
        }
    }
};

const CaseLocale& Case()
{
    // Built on first use and shared from then on; C++ makes this initialization safe when several
    // threads arrive together.
    static const CaseLocale instance;
    return instance;
}

// The case functions return these two unchanged, so neither turns into a plain ASCII "i" or "I".
bool IsDotted(char32_t c)
{
    return c == 0x0130 || c == 0x0131; // capital I with dot, small dotless i
}

// Title case is not always upper case: in Unicode the digraph U+01C6 has title form U+01C5 but
// upper form U+01C4.
char32_t ToTitle(char32_t c)
{
    const CaseLocale& cl = Case();
    if (IsDotted(c) || cl.toTitle == wctrans_t{}) {
        return ToUpperInvariant(c);
    }
    return static_cast<char32_t>(towctrans_l(static_cast<wint_t>(c), cl.toTitle, cl.locale));
}

bool IsLetterCategory(UnicodeCategory category)
{
    // Relies on the letter categories coming first in the enum, with OtherLetter as the last of
    // them.
    return category <= UnicodeCategory::OtherLetter;
}

// Categories that end a word in title casing: separators, controls, format characters, punctuation and
// symbols. Letters, marks, numbers and the rest stay inside it.
bool IsWordSeparator(UnicodeCategory category)
{
    switch (category) {
    case UnicodeCategory::SpaceSeparator:
    case UnicodeCategory::LineSeparator:
    case UnicodeCategory::ParagraphSeparator:
    case UnicodeCategory::Control:
    case UnicodeCategory::Format:
        return true;
    default:
        return category >= UnicodeCategory::ConnectorPunctuation && category <= UnicodeCategory::OtherSymbol;
    }
}

// Maps one code point to one code point, so nothing expands into several letters. The byte length
// may still change: U+023A takes two bytes and its lower case U+2C65 three, which makes the
// reserve only an estimate.
template <class Map> std::string MapCodePoints(std::string_view s, Map map)
{
    std::string out;
    out.reserve(s.size());
    std::size_t offset = 0;
    while (offset < s.size()) {
        AppendUtf8(out, map(NextCodePoint(s, offset)));
    }
    return out;
}

// The set holds UTF-16 units, so a code point above U+FFFF never matches.
bool InSet(char32_t c, std::initializer_list<char16_t> set)
{
    return std::find(set.begin(), set.end(), c) != set.end();
}

// The values are bits: Both is Start | End, and TrimWhere tests each side separately.
enum class TrimSide
{
    Start = 1,
    End = 2,
    Both = 3,
};

template <class Pred> std::string TrimWhere(std::string_view s, TrimSide side, Pred trimmed)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    if (static_cast<int>(side) & static_cast<int>(TrimSide::Start)) {
        while (begin < end) {
            // Decoding moves a copy of the offset, so begin stays in front of the first code point
            // that is kept.
            std::size_t next = begin;
            if (!trimmed(NextCodePoint(s, next))) {
                break;
            }
            begin = next;
        }
    }
    if (static_cast<int>(side) & static_cast<int>(TrimSide::End)) {
        // Walk forward to find where the trailing run of trimmed code points starts.
        std::size_t offset = begin;
        // Ends up just past the last kept code point. For "ab c  " it moves to 1, 2 and 4, and the
        // two final spaces leave it at 4. If nothing is kept it stays at begin and the result is
        // empty.
        std::size_t keepEnd = begin;
        while (offset < end) {
            if (!trimmed(NextCodePoint(s, offset))) {
                keepEnd = offset;
            }
        }
        end = keepEnd;
    }
    return std::string(s.substr(begin, end - begin));
}

std::string TrimChars(std::string_view s, TrimSide side, std::initializer_list<char16_t> trimChars)
{
    // An empty set means white space, not "trim nothing".
    if (trimChars.size() == 0) {
        return TrimWhere(s, side, IsWhiteSpace);
    }
    return TrimWhere(s, side, [&](char32_t c) { return InSet(c, trimChars); });
}

bool Has(SplitOptions options, SplitOptions flag)
{
    return (static_cast<std::uint8_t>(options) & static_cast<std::uint8_t>(flag)) != 0;
}

void AddPiece(std::vector<std::string>& pieces, std::string_view piece, SplitOptions options)
{
    // Trimming comes before the emptiness test, so with both options set a piece of only white
    // space is dropped as well.
    std::string text = Has(options, SplitOptions::TrimEntries) ? Trim(piece) : std::string(piece);
    if (text.empty() && Has(options, SplitOptions::RemoveEmptyEntries)) {
        return;
    }
    pieces.push_back(std::move(text));
}

// Yields one piece more than there are separators, before empty ones are removed: "a,,b" gives
// "a", "" and "b", and empty input gives one empty piece.
template <class Pred> std::vector<std::string> SplitWhere(std::string_view s, SplitOptions options, Pred isSeparator)
{
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    std::size_t offset = 0;
    while (offset < s.size()) {
        // Remembers where the separator begins, because decoding moves offset past it to where the
        // next piece starts.
        const std::size_t at = offset;
        if (isSeparator(NextCodePoint(s, offset))) {
            AddPiece(pieces, s.substr(pieceStart, at - pieceStart), options);
            pieceStart = offset;
        }
    }
    AddPiece(pieces, s.substr(pieceStart), options);
    return pieces;
}

template <class Strings> std::string JoinAll(std::string_view separator, const Strings& values)
{
    std::string out;
    // A flag rather than a test for empty output, since the first value may itself be empty: ""
    // and "a" joined by "," give ",a".
    bool first = true;
    for (const auto& value : values) {
        if (!first) {
            out.append(separator);
        }
        out.append(value);
        first = false;
    }
    return out;
}

} // namespace

bool IsWhiteSpace(char32_t c)
{
    // Tab to carriage return and U+0085 are control characters by category, so the category test
    // below would miss them.
    if (c < 0x100) {
        return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0;
    }
    const UnicodeCategory category = GetUnicodeCategory(c);
    return category == UnicodeCategory::SpaceSeparator || category == UnicodeCategory::LineSeparator ||
           category == UnicodeCategory::ParagraphSeparator;
}

bool IsDigit(char32_t c)
{
    if (c < 0x80) {
        return c >= U'0' && c <= U'9';
    }
    // Only decimal digits count; other numeric characters, such as the fraction U+00BD, do not.
    return GetUnicodeCategory(c) == UnicodeCategory::DecimalDigitNumber;
}

bool IsLetter(char32_t c)
{
    return IsLetterCategory(GetUnicodeCategory(c));
}

bool IsLetterOrDigit(char32_t c)
{
    const UnicodeCategory category = GetUnicodeCategory(c);
    return IsLetterCategory(category) || category == UnicodeCategory::DecimalDigitNumber;
}

bool IsUpper(char32_t c)
{
    return GetUnicodeCategory(c) == UnicodeCategory::UppercaseLetter;
}

bool IsLower(char32_t c)
{
    return GetUnicodeCategory(c) == UnicodeCategory::LowercaseLetter;
}

bool IsPunctuation(char32_t c)
{
    const UnicodeCategory category = GetUnicodeCategory(c);
    // Depends on the punctuation categories being adjacent in the enum.
    return category >= UnicodeCategory::ConnectorPunctuation && category <= UnicodeCategory::OtherPunctuation;
}

bool IsControl(char32_t c)
{
    return GetUnicodeCategory(c) == UnicodeCategory::Control;
}

char32_t ToUpperInvariant(char32_t c)
{
    // ASCII is mapped arithmetically, so it works even without the locale and never triggers its
    // creation.
    if (c < 0x80) {
        return c >= U'a' && c <= U'z' ? c - 0x20 : c;
    }
    const CaseLocale& cl = Case();
    if (IsDotted(c) || cl.locale == static_cast<locale_t>(nullptr) || c > 0x10FFFF) {
        return c;
    }
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), cl.locale));
}

char32_t ToLowerInvariant(char32_t c)
{
    if (c < 0x80) {
        return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
    }
    const CaseLocale& cl = Case();
    if (IsDotted(c) || cl.locale == static_cast<locale_t>(nullptr) || c > 0x10FFFF) {
        return c;
    }
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), cl.locale));
}

std::string ToUpperInvariant(std::string_view s)
{
    return MapCodePoints(s, [](char32_t c) { return ToUpperInvariant(c); });
}

std::string ToLowerInvariant(std::string_view s)
{
    return MapCodePoints(s, [](char32_t c) { return ToLowerInvariant(c); });
}

// Capitalizes each word and lowers its rest, but a word without any lowercase letter keeps its
// rest, as an acronym would: "hello WORLD" becomes "Hello WORLD", while "mIXED" becomes "Mixed". A
// run that starts with a digit, such as "2nd", keeps its case.
std::string ToTitleCase(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    std::size_t offset = 0;
    while (offset < s.size()) {
        const char32_t first = NextCodePoint(s, offset);
        const UnicodeCategory firstCategory = GetUnicodeCategory(first);
        if (IsWordSeparator(firstCategory)) {
            AppendUtf8(out, first);
            continue;
        }
        // A run between separators; it is a word when it starts with a letter.
        const bool isWord = IsLetterCategory(firstCategory);
        // Gathered over the whole run before anything is written, because one lowercase letter at
        // the end decides how the earlier ones are treated.
        bool hasLower = firstCategory == UnicodeCategory::LowercaseLetter;
        const std::size_t restStart = offset;
        std::size_t restEnd = offset;
        while (restEnd < s.size()) {
            std::size_t next = restEnd;
            const char32_t c = NextCodePoint(s, next);
            const UnicodeCategory category = GetUnicodeCategory(c);
            // An apostrophe inside a run does not end it, so "don't" becomes "Don't" and not
            // "Don'T".
            if (c != U'\'' && IsWordSeparator(category)) {
                break;
            }
            hasLower = hasLower || category == UnicodeCategory::LowercaseLetter;
            restEnd = next;
        }
        const std::string_view rest = s.substr(restStart, restEnd - restStart);
        AppendUtf8(out, isWord ? ToTitle(first) : first);
        out += isWord && hasLower ? ToLowerInvariant(rest) : ToValidUtf8(rest);
        offset = restEnd;
    }
    return out;
}

// Compares upper-case forms pair by pair without building new strings. Byte lengths are not
// compared first, since U+023A and U+2C65 can match although they take two and three bytes.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (ToUpperInvariant(NextCodePoint(a, i)) != ToUpperInvariant(NextCodePoint(b, j))) {
            return false;
        }
    }
    // Both must be used up; otherwise one is just a prefix of the other.
    return i == a.size() && j == b.size();
}

bool StartsWith(std::string_view s, std::string_view value)
{
    return s.starts_with(value);
}

bool EndsWith(std::string_view s, std::string_view value)
{
    return s.ends_with(value);
}

bool Contains(std::string_view s, std::string_view value)
{
    return s.find(value) != std::string_view::npos;
}

std::string Trim(std::string_view s)
{
    return TrimWhere(s, TrimSide::Both, IsWhiteSpace);
}

std::string Trim(std::string_view s, std::initializer_list<char16_t> trimChars)
{
    return TrimChars(s, TrimSide::Both, trimChars);
}

std::string TrimStart(std::string_view s)
{
    return TrimWhere(s, TrimSide::Start, IsWhiteSpace);
}

std::string TrimStart(std::string_view s, std::initializer_list<char16_t> trimChars)
{
    return TrimChars(s, TrimSide::Start, trimChars);
}

std::string TrimEnd(std::string_view s)
{
    return TrimWhere(s, TrimSide::End, IsWhiteSpace);
}

std::string TrimEnd(std::string_view s, std::initializer_list<char16_t> trimChars)
{
    return TrimChars(s, TrimSide::End, trimChars);
}

bool IsNullOrEmpty(const std::optional<std::string>& s)
{
    return !s || s->empty();
}

bool IsNullOrEmpty(const std::string& s)
{
    return s.empty();
}

bool IsNullOrEmpty(const char* s)
{
    return s == nullptr || *s == '\0';
}

bool IsNullOrWhiteSpace(const std::optional<std::string>& s)
{
    // Dereferencing gives a std::string, which selects the overload below rather than this one
    // again.
    return !s || IsNullOrWhiteSpace(*s);
}

bool IsNullOrWhiteSpace(const std::string& s)
{
    std::size_t offset = 0;
    while (offset < s.size()) {
        if (!IsWhiteSpace(NextCodePoint(s, offset))) {
            return false;
        }
    }
    return true;
}

bool IsNullOrWhiteSpace(const char* s)
{
    // The null test must come first, because a std::string cannot be built from a null pointer.
    return s == nullptr || IsNullOrWhiteSpace(std::string(s));
}

std::vector<std::string> Split(std::string_view s, char16_t separator, SplitOptions options)
{
    return SplitWhere(s, options, [separator](char32_t c) { return c == separator; });
}

std::vector<std::string> Split(std::string_view s, std::initializer_list<char16_t> separators, SplitOptions options)
{
    if (separators.size() == 0) {
        return SplitWhere(s, options, IsWhiteSpace);
    }
    return SplitWhere(s, options, [separators](char32_t c) { return InSet(c, separators); });
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, SplitOptions options)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at pieceStart again and again without progress, so the
    // input becomes a single piece.
    if (separator.empty()) {
        AddPiece(pieces, s, options);
        return pieces;
    }
    std::size_t pieceStart = 0;
    for (std::size_t found = s.find(separator); found != std::string_view::npos;
         found = s.find(separator, pieceStart)) {
        AddPiece(pieces, s.substr(pieceStart, found - pieceStart), options);
        // Continues after the separator, so matches do not overlap: "aaa" split at "aa" gives ""
        // and "a".
        pieceStart = found + separator.size();
    }
    AddPiece(pieces, s.substr(pieceStart), options);
    return pieces;
}

std::string Join(std::string_view separator, std::span<const std::string> values)
{
    return JoinAll(separator, values);
}

std::string Join(std::string_view separator, std::initializer_list<std::string_view> values)
{
    return JoinAll(separator, values);
}

std::string Replace(std::string_view s, std::string_view oldValue, std::string_view newValue)
{
    // An empty search string would match at the same place forever.
    if (oldValue.empty()) {
        throw ArgumentException("String cannot be of zero length.", "oldValue");
    }
    std::string out;
    out.reserve(s.size());
    std::size_t from = 0;
    for (std::size_t found = s.find(oldValue); found != std::string_view::npos; found = s.find(oldValue, from)) {
        out.append(s.substr(from, found - from));
        out.append(newValue);
        // The search resumes in the input after the match, so inserted text is not searched again:
        // replacing "a" with "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba".
        from = found + oldValue.size();
    }
    out.append(s.substr(from));
    return out;
}

} // namespace base::Text
