#include "platform/base/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace base {

namespace {

constexpr int kShortestIsRoundedUpTo = 15;

// Reads the "d[.ddd]e[+-]xx" text std::to_chars writes in scientific form.
void ReadScientific(DecimalNumber& number, const char* p, const char* end)
{
    int count = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && count < DecimalNumber::kCapacity)
            number.digits[count++] = *p;
    }
    int exponent = 0;
    bool negativeExponent = false;
    if (p < end) {
        ++p; // 'e'
        if (p < end && (*p == '-' || *p == '+'))
            negativeExponent = *p++ == '-';
        for (; p < end; ++p)
            exponent = exponent * 10 + (*p - '0');
    }
    while (count > 0 && number.digits[count - 1] == '0')
        --count;
    number.count = count;
    number.scale = count == 0 ? 0 : (negativeExponent ? -exponent : exponent) + 1;
}

template <typename F>
DecimalNumber FromFloating(F value, int precision)
{
    DecimalNumber number;
    if (value == 0)
        return number;
    number.negative = std::signbit(value);
    char buffer[64];
    auto result = precision > 0
                      ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      precision - 1)
                      : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    ReadScientific(number, buffer, result.ptr);
    return number;
}

} // namespace

DecimalNumber DecimalNumber::FromDouble(double value, int precision)
{
    // 15-digit decimals are spaced wider than normal doubles, so a shortest form of at most `precision`
    // digits (which lies within half a unit of the value) is already the correctly rounded one, and faster
    // to get. Subnormals are spaced wider still and take the long way.
    if (precision <= kShortestIsRoundedUpTo && std::fabs(value) >= std::numeric_limits<double>::min()) {
        DecimalNumber shortest = FromFloating(value, 0);
        if (shortest.count <= precision)
            return shortest;
    }
    return FromFloating(value, precision);
}

DecimalNumber DecimalNumber::FromFloat(float value, int precision)
{
    return FromFloating(value, precision);
}

DecimalNumber DecimalNumber::ShortestDouble(double value)
{
    return FromFloating(value, 0);
}

DecimalNumber DecimalNumber::ShortestFloat(float value)
{
    return FromFloating(value, 0);
}

DecimalNumber DecimalNumber::FromInteger(std::uint64_t magnitude, bool negative)
{
    DecimalNumber number;
    if (magnitude == 0)
        return number;
    char reversed[kCapacity];
    int length = 0;
    while (magnitude != 0) {
        reversed[length++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    number.scale = length;
    int skip = 0;
    while (reversed[skip] == '0')
        ++skip; // trailing zeros of the value
    for (int i = length - 1; i >= skip; --i)
        number.digits[number.count++] = reversed[i];
    number.negative = negative;
    return number;
}

void DecimalNumber::RoundTo(int position)
{
    if (position >= count)
        return;
    int kept = position < 0 ? 0 : position;
    if (position >= 0 && digits[position] >= '5') {
        while (kept > 0 && digits[kept - 1] == '9')
            --kept;
        if (kept == 0) {
            // every kept digit was a nine (or none was kept): the value gains a digit
            digits[0] = '1';
            count = 1;
            ++scale;
            return;
        }
        ++digits[kept - 1];
    } else {
        while (kept > 0 && digits[kept - 1] == '0')
            --kept;
    }
    count = kept;
    if (count == 0) {
        scale = 0;
        negative = false;
    }
}

} // namespace base
