/*
 * Lets text stored as UTF-8 be measured, cut, searched and padded by UTF-16 unit positions, where
 * a code point from U+10000 up counts as two units. Almost everything rests on one decoder that
 * steps through the bytes and yields a replacement character for ill-formed input. Positions are
 * found by walking from the start, so indexed operations take time proportional to the text.
 * Cutting functions check their indices against the UTF-16 length and then rebuild the requested
 * range. Searches match bytes in valid UTF-8 and convert the byte position found back to units.
 */
#include "platform/base/Utf16.h"

#include "platform/base/Exceptions.h"

#include <cstring>

namespace base::Text {

namespace {

constexpr std::size_t kWord = sizeof(std::uint64_t);

// True when the eight bytes at `p` are all ASCII; lets long ASCII runs be skipped a word at a time.
bool IsAsciiWord(const char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, kWord);
    return (word & 0x8080808080808080u) == 0;
}

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

int32_t UnitsOf(char32_t c)
{
    return c >= 0x10000 ? 2 : 1;
}

// The UTF-16 units [begin, end) of `s` (0 <= begin <= end <= its length), rebuilt as UTF-8.
std::string Slice(std::string_view s, int32_t begin, int32_t end)
{
    std::string out;
    std::size_t offset = 0;
    int32_t unit = 0;
    while (offset < s.size() && unit < end) {
        const auto byte = static_cast<unsigned char>(s[offset]);
        if (byte < 0x80) {
            if (unit >= begin) {
                out.push_back(static_cast<char>(byte));
            }
            ++offset;
            ++unit;
            continue;
        }
        const char32_t c = NextCodePoint(s, offset);
        const int32_t first = unit;
        unit += UnitsOf(c);
        // Ends at or before the range, so nothing of it is kept.
        if (unit <= begin) {
            continue;
        }
        // A pair cut by either end leaves a lone surrogate, which has no UTF-8 form.
        AppendUtf8(out, first >= begin && unit <= end ? c : kReplacementChar);
    }
    return out;
}

// Byte offset of the first code point that starts at or after UTF-16 unit `unitIndex` of valid UTF-8 `s`.
std::size_t ByteOffsetOf(std::string_view s, int32_t unitIndex)
{
    std::size_t offset = 0;
    int32_t unit = 0;
    while (offset < s.size() && unit < unitIndex) {
        unit += UnitsOf(NextCodePoint(s, offset));
    }
    return offset;
}

// UTF-16 units in the first `bytes` bytes of valid UTF-8 `s`.
int32_t UnitsBefore(std::string_view s, std::size_t bytes)
{
    return Utf16Length(s.substr(0, bytes));
}

// A view of the text as valid UTF-8, holding a repaired copy only when the input needs one.
class ValidText
{
public:
    explicit ValidText(std::string_view s)
    {
        if (IsValidUtf8(s)) {
            m_view = s;
        } else {
            m_storage = ToValidUtf8(s);
            m_view = m_storage;
        }
    }
    // A copied view could still point into the storage of the source object, so copying is
    // disabled.
    ValidText(const ValidText&) = delete;
    ValidText& operator=(const ValidText&) = delete;

    std::string_view View() const { return m_view; }

private:
    std::string m_storage;
    std::string_view m_view;
};

// An index equal to the length is accepted, which makes a substring from the very end empty.
void CheckStartIndex(int32_t startIndex, int32_t length)
{
    if (startIndex < 0) {
        throw ArgumentOutOfRangeException("startIndex", "StartIndex cannot be less than zero.");
    }
    if (startIndex > length) {
        throw ArgumentOutOfRangeException("startIndex", "startIndex cannot be larger than length of string.");
    }
}

// Measures the width in UTF-16 units: "ab" padded to 5 gains three characters. Text that is
// already wide enough is returned in full, and the bytes of `s` are passed on without repair.
std::string Pad(std::string_view s, int32_t totalWidth, char16_t paddingChar, bool left)
{
    if (totalWidth < 0) {
        throw ArgumentOutOfRangeException("totalWidth", "Non-negative number required.");
    }
    const int32_t length = Utf16Length(s);
    if (totalWidth <= length) {
        return std::string(s);
    }
    std::string padding;
    for (int32_t i = length; i < totalWidth; ++i) {
        // Each padding character adds exactly one unit. A lone surrogate is no exception, as it
        // becomes U+FFFD.
        AppendUtf8(padding, paddingChar);
    }
    return left ? padding + std::string(s) : std::string(s) + padding;
}

} // namespace

// Needs `offset` below the size of `s`, and always moves it forward by at least one byte, so loops
// built on it end. E2 82 AC decodes as 0x02, then 0x82, then 0x20AC, with six bits added by each
// trailing byte.
char32_t NextCodePoint(std::string_view s, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(s[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    int trail;
    char32_t c;
    // Allowed range of the next trailing byte. Some lead bytes narrow it for the first one, which
    // is enough to exclude overlong forms, surrogates and values that are too large.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0xC2) {
        return kReplacementChar; // a stray continuation byte or an overlong two-byte lead
    } else if (lead < 0xE0) {
        trail = 1;
        c = lead & 0x1F;
    } else if (lead < 0xF0) {
        trail = 2;
        c = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead < 0xF5) {
        trail = 3;
        c = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return kReplacementChar;
    }
    for (int i = 0; i < trail; ++i) {
        if (offset >= s.size()) {
            // The text ends inside a sequence; the bytes read so far count together as one
            // replacement character.
            return kReplacementChar;
        }
        const auto byte = static_cast<unsigned char>(s[offset]);
        if (byte < low || byte > high) {
            return kReplacementChar; // the offending byte starts the next sequence
        }
        c = (c << 6) | (byte & 0x3F);
        ++offset;
        // Only the first trailing byte has a special range; later ones may be anything from 0x80
        // to 0xBF.
        low = 0x80;
        high = 0xBF;
    }
    return c;
}

// Takes any value and still writes well-formed UTF-8, since what cannot be encoded is replaced
// first. The length grows with the value, up to four bytes; U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (IsSurrogate(c) || c > 0x10FFFF) {
        c = kReplacementChar;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsValidUtf8(std::string_view s)
{
    std::size_t offset = 0;
    while (offset < s.size()) {
        // The size test comes first so that the word read never runs past the end. A word with any
        // non-ASCII byte is left to the slower steps below.
        if (offset + kWord <= s.size() && IsAsciiWord(s.data() + offset)) {
            offset += kWord;
            continue;
        }
        if (static_cast<unsigned char>(s[offset]) < 0x80) {
            ++offset;
            continue;
        }
        const std::size_t start = offset;
        // U+FFFD decoded from its own three bytes is genuine; anything else returning it is ill-formed.
        if (NextCodePoint(s, offset) == kReplacementChar && s.substr(start, offset - start) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

std::string ToValidUtf8(std::string_view s)
{
    std::string out;
    // Only a starting size: one bad byte turns into the three bytes of U+FFFD, so the result can
    // be longer than the input.
    out.reserve(s.size());
    std::size_t offset = 0;
    while (offset < s.size()) {
        AppendUtf8(out, NextCodePoint(s, offset));
    }
    return out;
}

std::u16string ToUtf16(std::string_view s)
{
    std::u16string out;
    // Enough for any input, because no sequence yields more units than it has bytes.
    out.reserve(s.size());
    std::size_t offset = 0;
    while (offset < s.size()) {
        const char32_t c = NextCodePoint(s, offset);
        if (c >= 0x10000) {
            // Splits the 20 bits above 0x10000 into two halves of ten: U+1F600 leaves 0xF600,
            // which gives D83D and DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t unit = s[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Joins the two halves again: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is
            // U+1F600. The extra increment below skips the second unit of the pair.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit); // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

// Ill-formed sequences count as one unit each, the same as in Slice and ToUtf16, so positions
// agree between them.
int32_t Utf16Length(std::string_view s)
{
    int32_t units = 0;
    std::size_t offset = 0;
    while (offset < s.size()) {
        if (offset + kWord <= s.size() && IsAsciiWord(s.data() + offset)) {
            offset += kWord;
            units += static_cast<int32_t>(kWord);
        } else if (static_cast<unsigned char>(s[offset]) < 0x80) {
            ++offset;
            ++units;
        } else {
            units += UnitsOf(NextCodePoint(s, offset));
        }
    }
    return units;
}

std::string Substring(std::string_view s, int32_t startIndex)
{
    const int32_t length = Utf16Length(s);
    CheckStartIndex(startIndex, length);
    return Slice(s, startIndex, length);
}

std::string Substring(std::string_view s, int32_t startIndex, int32_t length)
{
    const int32_t total = Utf16Length(s);
    CheckStartIndex(startIndex, total);
    if (length < 0) {
        throw ArgumentOutOfRangeException("length", "Length cannot be less than zero.");
    }
    // Subtracting avoids the overflow that startIndex + length could cause. Both values are known
    // not to be negative by now, so the difference cannot overflow either.
    if (startIndex > total - length) {
        throw ArgumentOutOfRangeException("length", "Index and length must refer to a location within the string.");
    }
    return Slice(s, startIndex, startIndex + length);
}

std::string Remove(std::string_view s, int32_t startIndex)
{
    const int32_t length = Utf16Length(s);
    if (startIndex < 0) {
        throw ArgumentOutOfRangeException("startIndex", "StartIndex cannot be less than zero.");
    }
    // Stricter than Substring: an index equal to the length is refused here, so removing from the
    // end of the text throws.
    if (startIndex >= length) {
        throw ArgumentOutOfRangeException("startIndex", "startIndex must be less than length of string.");
    }
    return Slice(s, 0, startIndex);
}

std::string Remove(std::string_view s, int32_t startIndex, int32_t count)
{
    const int32_t length = Utf16Length(s);
    if (startIndex < 0) {
        throw ArgumentOutOfRangeException("startIndex", "StartIndex cannot be less than zero.");
    }
    if (count < 0) {
        throw ArgumentOutOfRangeException("count", "Count cannot be less than zero.");
    }
    // This also catches a start beyond the end, where the right side is negative and any count
    // exceeds it; the exception then names "count".
    if (count > length - startIndex) {
        throw ArgumentOutOfRangeException("count", "Index and count must refer to a location within the string.");
    }
    return Slice(s, 0, startIndex) + Slice(s, startIndex + count, length);
}

std::string Insert(std::string_view s, int32_t startIndex, std::string_view value)
{
    const int32_t length = Utf16Length(s);
    if (startIndex < 0 || startIndex > length) {
        throw ArgumentOutOfRangeException("startIndex");
    }
    // The inserted text is repaired as well. Inserting between the halves of a pair turns each
    // half into U+FFFD.
    return Slice(s, 0, startIndex) + ToValidUtf8(value) + Slice(s, startIndex, length);
}

// Both texts are repaired before the search, so an ill-formed sequence in one matches U+FFFD in
// the other. A start inside a pair begins the search after it.
int32_t IndexOf(std::string_view s, std::string_view value, int32_t startIndex)
{
    const ValidText text(s);
    const ValidText needle(value);
    const int32_t length = Utf16Length(text.View());
    if (startIndex < 0 || startIndex > length) {
        throw ArgumentOutOfRangeException("startIndex",
                                          "Index was out of range. Must be non-negative and less than the size of "
                                          "the collection.");
    }
    if (needle.View().empty()) {
        return startIndex;
    }
    // In valid UTF-8 a byte match of a whole needle always starts on a code point boundary.
    const std::size_t found = text.View().find(needle.View(), ByteOffsetOf(text.View(), startIndex));
    // Turns bytes into units: a "b" after U+00E9 lies at byte 2 but at unit 1.
    return found == std::string_view::npos ? -1 : UnitsBefore(text.View(), found);
}

int32_t IndexOf(std::string_view s, char16_t value, int32_t startIndex)
{
    // A surrogate has no UTF-8 form and would be encoded as U+FFFD, which would find the wrong
    // character. It is looked up among real UTF-16 units instead, so DE00 is found at index 1 in
    // U+1F600.
    if (!IsSurrogate(value)) {
        std::string encoded;
        AppendUtf8(encoded, value);
        return IndexOf(s, encoded, startIndex);
    }
    const int32_t length = Utf16Length(s);
    if (startIndex < 0 || startIndex > length) {
        throw ArgumentOutOfRangeException("startIndex",
                                          "Index was out of range. Must be non-negative and less than the size of "
                                          "the collection.");
    }
    const std::u16string units = ToUtf16(s);
    const std::size_t found = units.find(value, static_cast<std::size_t>(startIndex));
    return found == std::u16string::npos ? -1 : static_cast<int32_t>(found);
}

int32_t LastIndexOf(std::string_view s, std::string_view value)
{
    const ValidText text(s);
    const ValidText needle(value);
    // An empty needle is found at the very end, so the result is then the length of the text.
    const std::size_t found = text.View().rfind(needle.View());
    return found == std::string_view::npos ? -1 : UnitsBefore(text.View(), found);
}

int32_t LastIndexOf(std::string_view s, char16_t value)
{
    if (!IsSurrogate(value)) {
        std::string encoded;
        AppendUtf8(encoded, value);
        return LastIndexOf(s, encoded);
    }
    const std::u16string units = ToUtf16(s);
    const std::size_t found = units.rfind(value);
    return found == std::u16string::npos ? -1 : static_cast<int32_t>(found);
}

std::string PadLeft(std::string_view s, int32_t totalWidth, char16_t paddingChar)
{
    return Pad(s, totalWidth, paddingChar, true);
}

std::string PadRight(std::string_view s, int32_t totalWidth, char16_t paddingChar)
{
    return Pad(s, totalWidth, paddingChar, false);
}

// Returns half of a pair when the index falls on one. Each call walks from the start, so reading a
// long text index by index takes quadratic time; ToUtf16 suits that better.
char16_t CharAt(std::string_view s, int32_t index)
{
    if (index >= 0) {
        std::size_t offset = 0;
        int32_t unit = 0;
        while (offset < s.size()) {
            const char32_t c = NextCodePoint(s, offset);
            if (c < 0x10000) {
                if (unit == index) {
                    return static_cast<char16_t>(c);
                }
                ++unit;
                continue;
            }
            if (unit == index) {
                return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            }
            if (unit + 1 == index) {
                return static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
            unit += 2;
        }
    }
    // Reached for a negative index and for one at or past the end, where the loop runs out of
    // text.
    throw IndexOutOfRangeException();
}

} // namespace base::Text
