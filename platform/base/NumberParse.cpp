/*
 * Reads numbers and booleans from text. ParseSigned, ParseUnsigned and ParseFloating trim the
 * text, match the culture's symbols and report a ParseStatus, storing a result only when it is Ok.
 * TryWith turns that status into a bool and a defaulted output, while ParseWith turns it into a
 * return value or an exception, so both public families accept the same texts. Booleans take their
 * own path, with wider trimming and fixed English words. Each parser must use up the whole text,
 * and anything left over makes it malformed.
 */
#include "platform/base/NumberParse.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace base {

namespace {

// Overflow is kept apart from Malformed so that ParseWith can choose the exception; TryWith treats
// them alike.
enum class ParseStatus
{
    Ok,
    Malformed,
    Overflow,
};

constexpr const char* kMalformed = "Input string was not in a correct format.";
// Enough significant digits to decide the rounding of any double; the rest only count as "non-zero".
constexpr int kMaxSignificantDigits = 800;
// Beyond these decimal exponents a value is certainly infinite or zero in both floating types.
constexpr int kOverflowExponent = 400;
constexpr int kUnderflowExponent = -400;
// Keeps `exponent * 10 + digit` at 1,000,009 or less, well within int, while an overlong exponent
// is still read to its end.
constexpr int kExponentCap = 100000;

// The white space numbers may be surrounded by: tab to carriage return and the blank.
bool IsNumberWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimNumberWhite(std::string_view text)
{
    while (!text.empty() && IsNumberWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

// Symbols are strings, so a sign or separator may take several bytes. An empty symbol counts as
// absent; if it matched, the digit loop in ParseFloating would consume nothing and never end.
bool ConsumePrefix(std::string_view& text, std::string_view prefix)
{
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because this form of std::equal would otherwise read past a
    // shorter `b`. Bytes outside A to Z must match exactly.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Reads an optional sign and ASCII digits; the magnitude may be at most `limit` (`negativeLimit` after a
// minus). Malformed text is reported before overflow, whatever its position.
ParseStatus ParseInteger(std::string_view text, const NumberFormatInfo& info, std::uint64_t limit,
                         std::uint64_t negativeLimit, std::uint64_t& magnitude, bool& negative)
{
    text = TrimNumberWhite(text);
    // At most one sign is taken, directly before the digits, so "-+5" and "- 5" are malformed.
    // Group separators are not accepted here either: "1,000" fails.
    negative = ConsumePrefix(text, info.negativeSign);
    if (!negative)
        ConsumePrefix(text, info.positiveSign);
    if (text.empty())
        return ParseStatus::Malformed;
    const std::uint64_t max = negative ? negativeLimit : limit;
    std::uint64_t value = 0;
    bool overflow = false;
    for (char c : text) {
        if (!Text::IsAsciiDigit(c))
            return ParseStatus::Malformed;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests whether `value * 10 + digit` would pass `max` without computing it. With a limit
        // of 2147483647 and value 214748364, a 7 gives (max - 7) / 10 = 214748364 and fits, while
        // an 8 gives 214748363 and overflows. `digit > max` comes first, since `max - digit` would
        // wrap when `max` is 0.
        if (overflow || digit > max || value > (max - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
    }
    if (overflow)
        return ParseStatus::Overflow;
    magnitude = value;
    return ParseStatus::Ok;
}

template <typename T>
ParseStatus ParseSigned(std::string_view text, const NumberFormatInfo& info, T& out)
{
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    std::uint64_t magnitude = 0;
    bool negative = false;
    // Two's complement has one more negative value than positive ones, so -2147483648 is accepted
    // for 32 bits and 2147483648 is not.
    const ParseStatus status = ParseInteger(text, info, limit, limit + 1, magnitude, negative);
    // The negation is done in unsigned arithmetic, where the lowest value does not overflow.
    if (status == ParseStatus::Ok)
        out = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    return status;
}

template <typename T>
ParseStatus ParseUnsigned(std::string_view text, const NumberFormatInfo& info, T& out)
{
    std::uint64_t magnitude = 0;
    bool negative = false;
    // only zero may carry a minus
    const ParseStatus status = ParseInteger(text, info, std::numeric_limits<T>::max(), 0, magnitude, negative);
    // With a negative limit of 0, "-0" gives 0 and "-1" is an overflow, not malformed text.
    if (status == ParseStatus::Ok)
        out = static_cast<T>(magnitude);
    return status;
}

// Collects the significant digits of the mantissa into a plain "digits e exponent" text and lets
// std::from_chars do the correctly rounded conversion.
template <typename F>
ParseStatus ParseFloating(std::string_view text, const NumberFormatInfo& info, F& out)
{
    text = TrimNumberWhite(text);
    if (EqualsIgnoreAsciiCase(text, info.nanSymbol)) {
        out = std::numeric_limits<F>::quiet_NaN();
        return ParseStatus::Ok;
    }
    // The negative symbol is tried whole before any sign is removed, because it is a culture
    // string of its own and need not be the minus followed by the positive symbol.
    if (EqualsIgnoreAsciiCase(text, info.negativeInfinity)) {
        out = -std::numeric_limits<F>::infinity();
        return ParseStatus::Ok;
    }
    const bool negative = ConsumePrefix(text, info.negativeSign);
    if (!negative)
        ConsumePrefix(text, info.positiveSign);
    if (EqualsIgnoreAsciiCase(text, info.positiveInfinity)) {
        out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return ParseStatus::Ok;
    }

    // The spare 16 bytes hold the extra '1', the 'e' and the exponent, which at its longest is
    // five characters, as in -1201.
    char digits[kMaxSignificantDigits + 16];
    int count = 0;
    bool droppedNonZero = false;
    int intDigits = 0; // significant digits before the decimal separator
    int leadingFractionZeros = 0;
    bool anyDigit = false;
    // Digits past the limit are not stored, but a non-zero one is remembered because it can still
    // tip the rounding.
    auto take = [&](char d) {
        if (count < kMaxSignificantDigits)
            digits[count++] = d;
        else if (d != '0')
            droppedNonZero = true;
    };

    for (;;) {
        if (!text.empty() && Text::IsAsciiDigit(text.front())) {
            anyDigit = true;
            const char d = text.front();
            text.remove_prefix(1);
            // Leading zeros prove that there is a number but carry no significance, so they are
            // neither stored nor counted.
            if (count == 0 && d == '0')
                continue;
            take(d);
            // Counts even the digits that `take` drops, since each one still raises the power of
            // ten.
            ++intDigits;
        } else if (!(anyDigit && ConsumePrefix(text, info.groupSeparator))) {
            break;
        }
    }
    if (ConsumePrefix(text, info.decimalSeparator)) {
        while (!text.empty() && Text::IsAsciiDigit(text.front())) {
            anyDigit = true;
            const char d = text.front();
            text.remove_prefix(1);
            // Zeros before the first significant digit only move the point: "0.0012" stores "12"
            // with two leading zeros, which is 0.12 x 10^-2. In "10.05" the zeros follow a stored
            // 1 and are kept as digits.
            if (count == 0 && d == '0')
                ++leadingFractionZeros;
            else
                take(d);
        }
    }
    // "5." and ".5" pass, while a lone separator does not.
    if (!anyDigit)
        return ParseStatus::Malformed;

    int exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        // Works on a copy, so "1e" or "1e+" leaves the 'e' in `text` and fails the check for
        // leftovers below.
        std::string_view rest = text.substr(1);
        const bool negativeExponent = ConsumePrefix(rest, info.negativeSign);
        if (!negativeExponent)
            ConsumePrefix(rest, info.positiveSign);
        if (!rest.empty() && Text::IsAsciiDigit(rest.front())) {
            while (!rest.empty() && Text::IsAsciiDigit(rest.front())) {
                exponent = std::min(exponent * 10 + (rest.front() - '0'), kExponentCap);
                rest.remove_prefix(1);
            }
            if (negativeExponent)
                exponent = -exponent;
            text = rest;
        }
    }
    if (!text.empty())
        return ParseStatus::Malformed;

    // The sign is kept on zero, so "-0" gives negative zero, as does a negative value too small to
    // represent.
    const F zero = negative ? -F(0) : F(0);
    if (count == 0) {
        out = zero;
        return ParseStatus::Ok;
    }
    // the value is 0.d1d2...dn x 10^decimalExponent
    const int decimalExponent = (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent;
    if (decimalExponent > kOverflowExponent)
        return ParseStatus::Overflow;
    if (decimalExponent < kUnderflowExponent) {
        out = zero;
        return ParseStatus::Ok;
    }
    if (droppedNonZero)
        digits[count++] = '1'; // keeps a value just above a halfway point above it
    char* end = digits + count;
    *end++ = 'e';
    // `count` already includes an added '1', so the exponent shifts with it and the digits before
    // it keep their place value.
    end = std::to_chars(end, digits + sizeof digits, decimalExponent - count).ptr;
    F value{};
    const auto result = std::from_chars(digits, end, value);
    // from_chars reports too large and too small with the same error, so the exponent tells them
    // apart: for a float, "1e39" is an overflow and "1e-50" becomes zero.
    if (result.ec == std::errc::result_out_of_range) {
        if (decimalExponent > 0)
            return ParseStatus::Overflow;
        value = F(0);
    }
    // Only the infinity symbols may produce an infinity; digits that round to one count as
    // overflow.
    if (std::isinf(value))
        return ParseStatus::Overflow;
    out = negative ? -value : value;
    return ParseStatus::Ok;
}

// White space as the original trimmed it from booleans: Unicode white space and NUL.
bool IsBoolTrimmed(char32_t c)
{
    return c == 0 || Text::IsWhiteSpace(c);
}

std::string_view TrimBoolWhite(std::string_view text)
{
    while (!text.empty()) {
        std::size_t next = 0;
        if (!IsBoolTrimmed(Text::NextCodePoint(text, next)))
            break;
        text.remove_prefix(next);
    }
    while (!text.empty()) {
        // back up to the lead byte of the last code point
        std::size_t start = text.size() - 1;
        // UTF-8 continuation bytes have the form 10xxxxxx and a code point has at most three of
        // them, so the walk back covers four bytes at most. For U+3000, stored as E3 80 80, it
        // stops at E3.
        while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        std::size_t end = start;
        // The decoded code point must end exactly at the end of the text; otherwise the tail is
        // not one whole character and trimming stops.
        if (!IsBoolTrimmed(Text::NextCodePoint(text, end)) || end != text.size())
            break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

template <typename T, typename Parser>
bool TryWith(std::string_view text, T& out, const Culture& culture, Parser parser)
{
    T value{};
    if (parser(text, culture.number, value) == ParseStatus::Ok) {
        out = value;
        return true;
    }
    // On failure the output is reset to zero, so a value the caller had there is not kept.
    out = T{};
    return false;
}

template <typename T, typename Parser>
T ParseWith(std::string_view text, const Culture& culture, const char* typeName, Parser parser)
{
    T value{};
    switch (parser(text, culture.number, value)) {
    case ParseStatus::Ok:
        return value;
    case ParseStatus::Overflow:
        // `typeName` brings its own article, giving "... too small for an Int32."
        throw OverflowException(std::string("Value was either too large or too small for ") + typeName + ".");
    case ParseStatus::Malformed:
        break;
    }
    throw FormatException(kMalformed);
}

} // namespace

bool TryParseInt32(std::string_view text, std::int32_t& out, const Culture& culture)
{
    return TryWith(text, out, culture, ParseSigned<std::int32_t>);
}

bool TryParseInt64(std::string_view text, std::int64_t& out, const Culture& culture)
{
    return TryWith(text, out, culture, ParseSigned<std::int64_t>);
}

bool TryParseUInt32(std::string_view text, std::uint32_t& out, const Culture& culture)
{
    return TryWith(text, out, culture, ParseUnsigned<std::uint32_t>);
}

bool TryParseUInt64(std::string_view text, std::uint64_t& out, const Culture& culture)
{
    return TryWith(text, out, culture, ParseUnsigned<std::uint64_t>);
}

bool TryParseSingle(std::string_view text, float& out, const Culture& culture)
{
    // Parses straight to float; going through double would round twice and could land on a
    // neighbouring value.
    return TryWith(text, out, culture, ParseFloating<float>);
}

bool TryParseDouble(std::string_view text, double& out, const Culture& culture)
{
    return TryWith(text, out, culture, ParseFloating<double>);
}

bool TryParseBool(std::string_view text, bool& out, const Culture&)
{
    const std::string_view word = TrimBoolWhite(text);
    if (EqualsIgnoreAsciiCase(word, "True")) {
        out = true;
        return true;
    }
    // False is stored both for "False" and for unrecognised text, so only the return value tells
    // them apart. Numbers such as "1" are not recognised.
    out = false;
    return EqualsIgnoreAsciiCase(word, "False");
}

std::int32_t ParseInt32(std::string_view text, const Culture& culture)
{
    return ParseWith<std::int32_t>(text, culture, "an Int32", ParseSigned<std::int32_t>);
}

std::int64_t ParseInt64(std::string_view text, const Culture& culture)
{
    return ParseWith<std::int64_t>(text, culture, "an Int64", ParseSigned<std::int64_t>);
}

std::uint32_t ParseUInt32(std::string_view text, const Culture& culture)
{
    return ParseWith<std::uint32_t>(text, culture, "a UInt32", ParseUnsigned<std::uint32_t>);
}

std::uint64_t ParseUInt64(std::string_view text, const Culture& culture)
{
    return ParseWith<std::uint64_t>(text, culture, "a UInt64", ParseUnsigned<std::uint64_t>);
}

float ParseSingle(std::string_view text, const Culture& culture)
{
    return ParseWith<float>(text, culture, "a Single", ParseFloating<float>);
}

double ParseDouble(std::string_view text, const Culture& culture)
{
    return ParseWith<double>(text, culture, "a Double", ParseFloating<double>);
}

bool ParseBool(std::string_view text, const Culture& culture)
{
    bool value = false;
    // The message quotes the text as passed in, with its surrounding white space.
    if (!TryParseBool(text, value, culture))
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
    return value;
}

} // namespace base
