#pragma once
// Text helpers over UTF-8 std::string with the original runtime's rules: ordinal comparisons, Unicode
// white space and character classes, invariant case mapping. Counting and cutting by UTF-16 units lives in
// Utf16.h, included here. Separator and trim characters are compared with whole code points.

#include "platform/base/Utf16.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base::Text {

enum class SplitOptions : std::uint8_t
{
    None = 0,
    RemoveEmptyEntries = 1, // drop empty pieces (after trimming, with TrimEntries)
    TrimEntries = 2,        // trim white space from each piece
};

constexpr SplitOptions operator|(SplitOptions a, SplitOptions b)
{
    return static_cast<SplitOptions>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// Unicode white space: categories Zs, Zl, Zp, U+0009 to U+000D and U+0085.
bool IsWhiteSpace(char32_t c);

// Character classes by Unicode general category: Nd; any letter (Lu, Ll, Lt, Lm, Lo); letter or Nd; Lu;
// Ll; any punctuation (Pc, Pd, Ps, Pe, Pi, Pf, Po; not symbols such as "$" or "+"); Cc.
bool IsDigit(char32_t c);
// "0" to "9" only, for the texts whose grammar allows no other digits (formats, dates, numbers).
constexpr bool IsAsciiDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c);
bool IsLetterOrDigit(char32_t c);
bool IsUpper(char32_t c);
bool IsLower(char32_t c);
bool IsPunctuation(char32_t c);
bool IsControl(char32_t c);
// The value of one hexadecimal digit (either case), or -1 for any other character.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Simple (one to one) invariant case mapping; U+0131 and U+0130 map to themselves.
char32_t ToUpperInvariant(char32_t c);
char32_t ToLowerInvariant(char32_t c);
std::string ToUpperInvariant(std::string_view s);
std::string ToLowerInvariant(std::string_view s);

// Title case: a word is a run of letters, digits, marks and inner apostrophes that starts with a letter after a
// separator (or at the start). Its first letter is title-cased; the rest is lower-cased when the word holds a
// lower-case letter, so words wholly in capitals stay ("hello WORLD" -> "Hello WORLD", "SoundSettings" ->
// "Soundsettings"). Runs that start with a digit or a mark stay as they are ("1st" stays "1st").
std::string ToTitleCase(std::string_view s);

// Ordinal comparison after invariant upper-casing of each code point.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Ordinal (byte-wise) tests; an empty value is always found.
bool StartsWith(std::string_view s, std::string_view value);
bool EndsWith(std::string_view s, std::string_view value);
bool Contains(std::string_view s, std::string_view value);

// Without leading and/or trailing white space, or without any of `trimChars` (white space when empty).
std::string Trim(std::string_view s);
std::string Trim(std::string_view s, std::initializer_list<char16_t> trimChars);
std::string TrimStart(std::string_view s);
std::string TrimStart(std::string_view s, std::initializer_list<char16_t> trimChars);
std::string TrimEnd(std::string_view s);
std::string TrimEnd(std::string_view s, std::initializer_list<char16_t> trimChars);

// True for null or "" (and, for the white-space forms, text of white space only).
bool IsNullOrEmpty(const std::optional<std::string>& s);
bool IsNullOrEmpty(const std::string& s);
bool IsNullOrEmpty(const char* s);
bool IsNullOrWhiteSpace(const std::optional<std::string>& s);
bool IsNullOrWhiteSpace(const std::string& s);
bool IsNullOrWhiteSpace(const char* s);

// The pieces between separators, empty ones kept unless options say otherwise: "" gives [""], "a,,b"
// gives ["a", "", "b"]. With no separator chars the text splits at white space; an empty separator text
// leaves the text whole.
std::vector<std::string> Split(std::string_view s, char16_t separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view s, std::initializer_list<char16_t> separators,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view s, std::string_view separator,
                               SplitOptions options = SplitOptions::None);

// The values with `separator` between them.
std::string Join(std::string_view separator, std::span<const std::string> values);
std::string Join(std::string_view separator, std::initializer_list<std::string_view> values);

// Every non-overlapping occurrence of `oldValue`, left to right, replaced by `newValue` (ordinal).
// Throws ArgumentException ("oldValue") when oldValue is empty.
std::string Replace(std::string_view s, std::string_view oldValue, std::string_view newValue);

} // namespace base::Text
