#pragma once
// Text is UTF-8 in std::string, but lengths, indexes and cuts count UTF-16 code units: a character past
// U+FFFF counts two. Each ill-formed UTF-8 sequence (its longest invalid prefix) reads as one U+FFFD; the
// functions here that cut or rebuild text write such bytes, and half of a cut surrogate pair, as U+FFFD.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base::Text {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Decodes the code point at byte `offset` and moves `offset` past it; U+FFFD for an ill-formed sequence.
// Precondition: offset < s.size().
char32_t NextCodePoint(std::string_view s, std::size_t& offset);

// Appends the UTF-8 form of `codePoint`; surrogates and values past U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// True when `s` is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

// `s` with every ill-formed sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view s);

std::u16string ToUtf16(std::string_view s);

// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view s);

// Number of UTF-16 code units of `s`.
int32_t Utf16Length(std::string_view s);

// The units from `startIndex` to the end, or `length` units from `startIndex`. Throws
// ArgumentOutOfRangeException ("startIndex" or "length") when the range is not within the text.
std::string Substring(std::string_view s, int32_t startIndex);
std::string Substring(std::string_view s, int32_t startIndex, int32_t length);

// `s` without the units from `startIndex` on, or without `count` units from `startIndex`. Throws
// ArgumentOutOfRangeException ("startIndex" or "count") when the range is not within the text.
std::string Remove(std::string_view s, int32_t startIndex);
std::string Remove(std::string_view s, int32_t startIndex, int32_t count);

// `value` inserted before unit `startIndex` (0 to the length). Throws ArgumentOutOfRangeException
// ("startIndex") otherwise.
std::string Insert(std::string_view s, int32_t startIndex, std::string_view value);

// Ordinal search from unit `startIndex` (0 to the length, else ArgumentOutOfRangeException "startIndex").
// Returns the unit index of the first occurrence, or -1; an empty value is found at `startIndex`.
int32_t IndexOf(std::string_view s, std::string_view value, int32_t startIndex = 0);
int32_t IndexOf(std::string_view s, char16_t value, int32_t startIndex = 0);

// Unit index of the last occurrence, or -1; an empty value is found at the end (the length).
int32_t LastIndexOf(std::string_view s, std::string_view value);
int32_t LastIndexOf(std::string_view s, char16_t value);

// `s` padded with `paddingChar` on the left (right) to `totalWidth` units; unchanged when it is already
// as long. Throws ArgumentOutOfRangeException ("totalWidth") for a negative width.
std::string PadLeft(std::string_view s, int32_t totalWidth, char16_t paddingChar = u' ');
std::string PadRight(std::string_view s, int32_t totalWidth, char16_t paddingChar = u' ');

// The UTF-16 unit at `index` (half of a surrogate pair for characters past U+FFFF). Throws
// IndexOutOfRangeException when index is not below the length.
char16_t CharAt(std::string_view s, int32_t index);

} // namespace base::Text
