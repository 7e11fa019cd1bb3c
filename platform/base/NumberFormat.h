#pragma once
// Numbers to text with the culture's symbols. Floating values are cut to 15 (double) or 7 (float)
// significant digits first and every later rounding works on that digit string, half away from zero, so
// 1.005 with "0.##" gives "1.01". Standard formats are a letter and an optional precision of up to two
// digits ("G", "F2", "N0", "D3", "X8", "E", "P1", "C", "R"); any other text is a custom format ("0.##",
// "#,##0", "0.00E+00", "0.0%", "#,,", "'x'0", "0;(0);zero"). An unknown letter, or "D"/"X" on a floating
// value, throws FormatException.

#include "platform/base/Culture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// The general format "G": 15 significant digits for double, 7 for float; scientific ("1.234568E+07",
// "1E-05") when the exponent is at least the precision or below -4; "NaN", "Infinity" and "-Infinity"
// from the culture; negative zero gives "0".
std::string ToString(double value, const Culture& culture = Culture::Current());
std::string ToString(float value, const Culture& culture = Culture::Current());
// Plain decimal digits with a leading minus, no grouping.
std::string ToString(std::int32_t value, const Culture& culture = Culture::Current());
std::string ToString(std::int64_t value, const Culture& culture = Culture::Current());
std::string ToString(std::uint32_t value, const Culture& culture = Culture::Current());
std::string ToString(std::uint64_t value, const Culture& culture = Culture::Current());
// "True" or "False".
std::string ToString(bool value);
// A char is a character, not a number: format it as text.
std::string ToString(char value, const Culture& culture = Culture::Current()) = delete;

// The value in `format` (see the top of this file); an empty format is "G".
std::string ToString(double value, std::string_view format, const Culture& culture = Culture::Current());
std::string ToString(float value, std::string_view format, const Culture& culture = Culture::Current());
std::string ToString(std::int32_t value, std::string_view format, const Culture& culture = Culture::Current());
std::string ToString(std::int64_t value, std::string_view format, const Culture& culture = Culture::Current());
std::string ToString(std::uint32_t value, std::string_view format, const Culture& culture = Culture::Current());
std::string ToString(std::uint64_t value, std::string_view format, const Culture& culture = Culture::Current());
std::string ToString(char value, std::string_view format, const Culture& culture = Culture::Current()) = delete;

namespace detail {

template <typename T>
inline constexpr bool kIsCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

// Integer types other than the four fixed-width ones (long long, short, signed char ...); not bool or characters.
template <typename T>
concept OtherInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !kIsCharacter<T> && !std::is_same_v<T, std::int32_t> &&
    !std::is_same_v<T, std::int64_t> && !std::is_same_v<T, std::uint32_t> && !std::is_same_v<T, std::uint64_t>;

// The fixed-width type an integer type formats as: the same signedness, 32 bits or 64.
template <typename T>
using FixedWidth =
    std::conditional_t<std::is_signed_v<T>, std::conditional_t<(sizeof(T) <= 4), std::int32_t, std::int64_t>,
                       std::conditional_t<(sizeof(T) <= 4), std::uint32_t, std::uint64_t>>;

} // namespace detail

// Other integer types format as the fixed-width type of their signedness and size.
template <detail::OtherInteger T>
std::string ToString(T value, const Culture& culture = Culture::Current())
{
    return ToString(static_cast<detail::FixedWidth<T>>(value), culture);
}
template <detail::OtherInteger T>
std::string ToString(T value, std::string_view format, const Culture& culture = Culture::Current())
{
    return ToString(static_cast<detail::FixedWidth<T>>(value), format, culture);
}

// Append the text ToString(value, format, culture) gives to `out`, without a temporary string.
void AppendFormatted(std::string& out, double value, std::string_view format, const Culture& culture);
void AppendFormatted(std::string& out, float value, std::string_view format, const Culture& culture);
void AppendFormatted(std::string& out, std::int32_t value, std::string_view format, const Culture& culture);
void AppendFormatted(std::string& out, std::int64_t value, std::string_view format, const Culture& culture);
void AppendFormatted(std::string& out, std::uint32_t value, std::string_view format, const Culture& culture);
void AppendFormatted(std::string& out, std::uint64_t value, std::string_view format, const Culture& culture);

} // namespace base
