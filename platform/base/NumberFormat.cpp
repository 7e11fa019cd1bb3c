/*
 * Turns numbers into text by way of a decimal digit string. The public overloads hand a value to
 * AppendFloating or AppendInteger, which read the format through ParseStandard and either write
 * the text directly or load the value into a DecimalNumber, digits plus a decimal scale.
 * AppendStandard rounds that number in place and lays it out with the culture's symbols, while
 * AppendCustomFormat receives every format that is not a letter with an optional precision.
 * Rounding has to come before sign, scale and digits are read, since it may change them. Output is
 * appended, so text already in the caller's string stays in front.
 */
#include "platform/base/NumberFormat.h"

#include "platform/base/CustomNumberFormat.h"
#include "platform/base/DecimalNumber.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace base {

namespace {

constexpr int kDefaultDecimals = 2;         // "F", "N" and "P" in every supported culture
constexpr int kDefaultExponentDecimals = 6; // "E"
constexpr int kStandardExponentDigits = 3;  // "E": "1.234568E+007"
constexpr int kGeneralExponentDigits = 2;   // "G": "1.234568E+07"
constexpr const char* kInvalidFormatSpecifier = "Format specifier was invalid.";

// What double and float differ in.
struct FloatingKind
{
    int precision; // significant digits of "G" and of the cut every other format starts from
    int roundTrip; // digits read for a "G" or "E" that asks for more than `precision`
};
// 15 and 7 decimal digits are what a double and a float can hold for any value; 17 and 9 are
// enough to tell every value of the type from its neighbours.
constexpr FloatingKind kDoubleKind{15, 17};
constexpr FloatingKind kFloatKind{7, 9};

// The outcome of ParseStandard. A letter of 0 tells the caller to pass the original format text to
// AppendCustomFormat, as nothing of it is kept here.
struct StandardFormat
{
    char letter = 0; // upper case; 0 for a custom format
    bool lowerCase = false;
    int precision = -1; // -1 when none was given
};

// A letter with up to two digits is a standard format; anything else is custom.
StandardFormat ParseStandard(std::string_view format)
{
    // The fields are filled only once the whole text has passed, so "F2x" or "F123" comes back as
    // the untouched custom default instead of a half-read "F".
    StandardFormat result;
    if (format.empty()) {
        result.letter = 'G';
        return result;
    }
    const char first = format[0];
    const bool upper = first >= 'A' && first <= 'Z';
    const bool lower = first >= 'a' && first <= 'z';
    if ((!upper && !lower) || format.size() > 3)
        return result;
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (!Text::IsAsciiDigit(format[i]))
            return result;
        // The first digit replaces the -1 marker with 0 before adding, so "D08" goes -1, 0, 8, and
        // "F0" stays distinct from "F".
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    result.letter = upper ? first : static_cast<char>(first - 'a' + 'A');
    result.lowerCase = lower;
    result.precision = precision;
    return result;
}

// Pads with zeros on the left up to `minDigits`; zero or a negative count, such as the -1 of a
// missing precision, pads nothing. Longer values are never cut.
void AppendUnsigned(std::string& out, std::uint64_t value, int minDigits, int base = 10)
{
    // The longest 64-bit value takes 20 digits in base 10 and 16 in base 16, the two bases used
    // here, so the conversion cannot run out of room.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, base);
    const int length = static_cast<int>(result.ptr - buffer);
    if (minDigits > length)
        out.append(static_cast<size_t>(minDigits - length), '0');
    out.append(buffer, result.ptr);
}

// The sign is written for positive exponents too. The padding counts digits only: -5 with two
// digits gives "E-05", and 123 with two digits stays "E+123".
void AppendExponent(std::string& out, int exponent, char marker, int minDigits, const NumberFormatInfo& info)
{
    out += marker;
    if (exponent < 0) {
        out += info.negativeSign;
        exponent = -exponent;
    } else {
        out += info.positiveSign;
    }
    AppendUnsigned(out, static_cast<std::uint64_t>(exponent), minDigits);
}

// The integer digits of `number` (at least "0"), with the group separator when `group` is set.
void AppendIntegerPart(std::string& out, const DecimalNumber& number, const NumberFormatInfo& info, bool group)
{
    // `scale` is the number of digits before the decimal point, so at zero or below the value is
    // less than 1 and has no integer digits of its own.
    if (number.scale <= 0) {
        out += '0';
        return;
    }
    const int groupSize = group ? info.groupSize : 0;
    for (int i = 0; i < number.scale; ++i) {
        out += number.DigitAt(i);
        // Digits still to come decide where a separator goes, which counts groups from the right.
        // For 1234567 with groups of 3, `left` is 6 after the 1 and 3 after the 4, giving
        // "1,234,567"; the `left > 0` test keeps a separator off the end.
        const int left = number.scale - 1 - i;
        if (groupSize > 0 && left > 0 && left % groupSize == 0)
            out += info.groupSeparator;
    }
}

// Exactly `decimals` fraction digits after the decimal separator; nothing when `decimals` is 0.
void AppendFraction(std::string& out, const DecimalNumber& number, int decimals, const NumberFormatInfo& info)
{
    if (decimals <= 0)
        return;
    out += info.decimalSeparator;
    // Counts on from the decimal point rather than from the first stored digit. 0.005 has scale
    // -2, so three decimals ask for positions -2, -1 and 0; DigitAt has to answer for positions
    // outside the stored digits.
    for (int j = 0; j < decimals; ++j)
        out += number.DigitAt(number.scale + j);
}

// "G" layout of an already rounded number: fixed unless the exponent is at least `precision` or below -4.
void AppendGeneral(std::string& out, const DecimalNumber& number, int precision, char marker,
                   const NumberFormatInfo& info)
{
    if (number.negative)
        out += info.negativeSign;
    // With the value held as 0.d1d2... x 10^scale, scientific notation puts one digit before the
    // point, hence one less. 0.0001 has scale -3 and exponent -4 and stays fixed; 0.00001 has
    // exponent -5 and becomes "1E-05".
    const int exponent = number.scale - 1;
    if (number.IsZero() || (exponent < precision && exponent >= -4)) {
        AppendIntegerPart(out, number, info, false);
        // The separator appears only if stored digits remain beyond the integer part, so 1200 gets
        // no fraction.
        if (number.count > number.scale) {
            out += info.decimalSeparator;
            for (int i = number.scale; i < number.count; ++i)
                out += number.DigitAt(i);
        }
        return;
    }
    out += number.digits[0];
    if (number.count > 1) {
        out += info.decimalSeparator;
        out.append(number.digits + 1, static_cast<size_t>(number.count - 1));
    }
    AppendExponent(out, exponent, marker, kGeneralExponentDigits, info);
}

// Writes `pattern` with 'n' standing for the number, `symbolMark` for `symbol` and '-' for the negative sign.
template <typename Body>
void AppendPattern(std::string& out, std::string_view pattern, char symbolMark, const std::string& symbol,
                   const NumberFormatInfo& info, Body&& body)
{
    // The body writes an unsigned number; a negative value shows its sign only where the pattern
    // has '-' or literal characters such as parentheses. With "-$n" the output is the sign, the
    // currency symbol, then the digits.
    for (char c : pattern) {
        if (c == 'n')
            body();
        else if (c == symbolMark)
            out += symbol;
        else if (c == '-')
            out += info.negativeSign;
        else
            out += c;
    }
}

// The standard formats floating and integer values share, on digits already read in.
void AppendStandard(std::string& out, DecimalNumber& number, const StandardFormat& format, int generalPrecision,
                    const NumberFormatInfo& info)
{
    const char marker = format.lowerCase ? 'e' : 'E';
    switch (format.letter) {
    case 'G': {
        // A precision of 0 is treated like none, so "G0" uses the type's general precision.
        const int precision = format.precision > 0 ? format.precision : generalPrecision;
        number.RoundTo(precision);
        AppendGeneral(out, number, precision, marker, info);
        return;
    }
    case 'E': {
        const int decimals = format.precision < 0 ? kDefaultExponentDecimals : format.precision;
        // One digit stands before the separator, so "E2" keeps three: 12345678 rounds to 123 and
        // is written "1.23E+007".
        number.RoundTo(decimals + 1);
        if (number.negative)
            out += info.negativeSign;
        out += number.DigitAt(0);
        if (decimals > 0) {
            out += info.decimalSeparator;
            for (int j = 1; j <= decimals; ++j)
                out += number.DigitAt(j);
        }
        // Zero has no leading digit to derive an exponent from, so it is given exponent 0.
        AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, marker, kStandardExponentDigits, info);
        return;
    }
    case 'F':
    case 'N': {
        const int decimals = format.precision < 0 ? kDefaultDecimals : format.precision;
        // The digits to keep are those before the point plus the decimals: 1234.567 has scale 4,
        // so "F2" keeps six and gives "1234.57". For small values the sum can be zero or negative,
        // as with 0.005 and "F1", where it is -1.
        number.RoundTo(number.scale + decimals);
        if (number.negative)
            out += info.negativeSign;
        AppendIntegerPart(out, number, info, format.letter == 'N');
        AppendFraction(out, number, decimals, info);
        return;
    }
    case 'P': {
        const int decimals = format.precision < 0 ? kDefaultDecimals : format.precision;
        // Moving the decimal point two places multiplies by 100 without arithmetic on the digits,
        // so no binary error enters: 0.1234 goes from scale 0 to 2 and reads 12.34. This must
        // precede the rounding, whose length depends on the scale.
        if (!number.IsZero())
            number.scale += 2;
        number.RoundTo(number.scale + decimals);
        const std::string& pattern = number.negative ? info.percentNegativePattern : info.percentPositivePattern;
        AppendPattern(out, pattern, '%', info.percentSymbol, info, [&] {
            AppendIntegerPart(out, number, info, true);
            AppendFraction(out, number, decimals, info);
        });
        return;
    }
    case 'C': {
        // Unlike the other formats, currency takes its default number of decimals from the
        // culture.
        const int decimals = format.precision < 0 ? info.currencyDecimalDigits : format.precision;
        number.RoundTo(number.scale + decimals);
        const std::string& pattern = number.negative ? info.currencyNegativePattern : info.currencyPositivePattern;
        AppendPattern(out, pattern, '$', info.currencySymbol, info, [&] {
            AppendIntegerPart(out, number, info, true);
            AppendFraction(out, number, decimals, info);
        });
        return;
    }
    default:
        // Floating values have had their letter checked in AppendFloating; for integers this is
        // where an unknown letter ends up. Nothing has been appended at this point.
        throw FormatException(kInvalidFormatSpecifier);
    }
}

template <typename F>
void AppendFloating(std::string& out, F value, std::string_view format, const Culture& culture,
                    const FloatingKind& kind)
{
    const NumberFormatInfo& info = culture.number;
    const StandardFormat standard = ParseStandard(format);
    // Checking the letter before the value makes "D" or "X" throw for NaN and the infinities as
    // well, so a bad format fails whatever the number is.
    switch (standard.letter) {
    case 0:
    case 'G':
    case 'E':
    case 'F':
    case 'N':
    case 'P':
    case 'C':
    case 'R':
        break;
    default:
        throw FormatException(kInvalidFormatSpecifier);
    }
    if (std::isnan(value)) {
        out += info.nanSymbol;
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? info.positiveInfinity : info.negativeInfinity;
        return;
    }
    // "R" takes the shortest digits that read back as the same value and does not round them, so
    // 0.1 + 0.2 shows all of 0.30000000000000004. A precision after the letter is ignored, and the
    // type's general precision still decides when the layout turns scientific.
    if (standard.letter == 'R') {
        DecimalNumber number;
        if constexpr (std::is_same_v<F, float>)
            number = DecimalNumber::ShortestFloat(value);
        else
            number = DecimalNumber::ShortestDouble(value);
        AppendGeneral(out, number, kind.precision, standard.lowerCase ? 'e' : 'E', info);
        return;
    }
    int digits = kind.precision;
    // The comparisons differ because "E" counts decimals and "G" counts all significant digits:
    // "E15" on a double needs 16 digits, one more than the usual cut, while "G15" still fits.
    // Other formats keep the usual cut, however many decimals they ask for.
    if ((standard.letter == 'G' && standard.precision > kind.precision) ||
        (standard.letter == 'E' && standard.precision >= kind.precision))
        digits = kind.roundTrip;
    DecimalNumber number;
    if constexpr (std::is_same_v<F, float>)
        number = DecimalNumber::FromFloat(value, digits);
    else
        number = DecimalNumber::FromDouble(value, digits);
    if (standard.letter == 0)
        AppendCustomFormat(out, number, format, info);
    else
        AppendStandard(out, number, standard, kind.precision, info);
}

// The minus comes before the padding and does not count towards it: -42 with "D5" gives "-00042".
void AppendDecimal(std::string& out, std::uint64_t magnitude, bool negative, int minDigits,
                   const NumberFormatInfo& info)
{
    if (negative)
        out += info.negativeSign;
    AppendUnsigned(out, magnitude, minDigits);
}

// `bits` is the value in its own width as unsigned, which is what "X" writes for a negative value.
void AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t bits,
                   std::string_view format, const Culture& culture)
{
    const NumberFormatInfo& info = culture.number;
    const StandardFormat standard = ParseStandard(format);
    // These formats need no rounding, so they skip DecimalNumber. "G" with a positive precision
    // does not qualify: 12345 with "G2" must round to two digits and gives "1.2E+04".
    if (standard.letter == 'D' || standard.letter == 'R' || (standard.letter == 'G' && standard.precision <= 0)) {
        AppendDecimal(out, magnitude, negative, standard.letter == 'D' ? standard.precision : 0, info);
        return;
    }
    if (standard.letter == 'X') {
        // to_chars writes lower-case hex digits. Remembering the start keeps the upper-casing
        // below away from text the caller already had in `out`.
        const size_t start = out.size();
        AppendUnsigned(out, bits, standard.precision, 16);
        if (!standard.lowerCase) {
            for (size_t i = start; i < out.size(); ++i) {
                if (out[i] >= 'a' && out[i] <= 'f')
                    out[i] = static_cast<char>(out[i] - 'a' + 'A');
            }
        }
        return;
    }
    DecimalNumber number = DecimalNumber::FromInteger(magnitude, negative);
    if (standard.letter == 0)
        AppendCustomFormat(out, number, format, info);
    else
        AppendStandard(out, number, standard, number.count, info);
}

std::uint64_t Magnitude(std::int64_t value)
{
    // Negating after the conversion to unsigned avoids signed overflow for the lowest value: 0 -
    // 2^63 wraps to 2^63, which is its magnitude.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

} // namespace

void AppendFormatted(std::string& out, double value, std::string_view format, const Culture& culture)
{
    AppendFloating(out, value, format, culture, kDoubleKind);
}

// Staying in float matters: widened to double and cut to 15 digits, 0.1f would show as
// 0.100000001490116 instead of 0.1.
void AppendFormatted(std::string& out, float value, std::string_view format, const Culture& culture)
{
    AppendFloating(out, value, format, culture, kFloatKind);
}

void AppendFormatted(std::string& out, std::int32_t value, std::string_view format, const Culture& culture)
{
    // Casting through 32 bits keeps the sign extension out of "X": -1 gives "FFFFFFFF", not
    // sixteen digits.
    AppendInteger(out, Magnitude(value), value < 0, static_cast<std::uint32_t>(value), format, culture);
}

void AppendFormatted(std::string& out, std::int64_t value, std::string_view format, const Culture& culture)
{
    AppendInteger(out, Magnitude(value), value < 0, static_cast<std::uint64_t>(value), format, culture);
}

void AppendFormatted(std::string& out, std::uint32_t value, std::string_view format, const Culture& culture)
{
    AppendInteger(out, value, false, value, format, culture);
}

void AppendFormatted(std::string& out, std::uint64_t value, std::string_view format, const Culture& culture)
{
    AppendInteger(out, value, false, value, format, culture);
}

namespace {

template <class T> std::string Formatted(T value, std::string_view format, const Culture& culture)
{
    std::string out;
    AppendFormatted(out, value, format, culture);
    return out;
}

template <class T> std::string Decimal(T value, const Culture& culture)
{
    std::string out;
    // Unsigned values must not go through Magnitude, whose signed parameter would turn the largest
    // 64-bit value into -1 and print 1.
    if constexpr (std::is_signed_v<T>) {
        AppendDecimal(out, Magnitude(value), value < 0, 0, culture.number);
    } else {
        AppendDecimal(out, value, false, 0, culture.number);
    }
    return out;
}

} // namespace

std::string ToString(double value, const Culture& culture)
{
    std::string out;
    // The empty format makes ParseStandard choose "G".
    AppendFloating(out, value, {}, culture, kDoubleKind);
    return out;
}

std::string ToString(float value, const Culture& culture)
{
    std::string out;
    AppendFloating(out, value, {}, culture, kFloatKind);
    return out;
}

std::string ToString(std::int32_t value, const Culture& culture)
{
    return Decimal(value, culture);
}

std::string ToString(std::int64_t value, const Culture& culture)
{
    return Decimal(value, culture);
}

std::string ToString(std::uint32_t value, const Culture& culture)
{
    return Decimal(value, culture);
}

std::string ToString(std::uint64_t value, const Culture& culture)
{
    return Decimal(value, culture);
}

std::string ToString(bool value)
{
    return value ? "True" : "False";
}

std::string ToString(double value, std::string_view format, const Culture& culture)
{
    return Formatted(value, format, culture);
}

std::string ToString(float value, std::string_view format, const Culture& culture)
{
    return Formatted(value, format, culture);
}

std::string ToString(std::int32_t value, std::string_view format, const Culture& culture)
{
    return Formatted(value, format, culture);
}

std::string ToString(std::int64_t value, std::string_view format, const Culture& culture)
{
    return Formatted(value, format, culture);
}

std::string ToString(std::uint32_t value, std::string_view format, const Culture& culture)
{
    return Formatted(value, format, culture);
}

std::string ToString(std::uint64_t value, std::string_view format, const Culture& culture)
{
    return Formatted(value, format, culture);
}

} // namespace base
