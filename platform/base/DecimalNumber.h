#pragma once
// The decimal digit string that number formatting works on: the value is 0.d1d2...dn x 10^scale, the
// digits carry no trailing zeros and zero has no digits. Floating values are cut to a fixed number of
// significant digits when they are read in; every later rounding works on this string, half away from zero.

#include <cstdint>

namespace base {

struct DecimalNumber
{
    static constexpr int kCapacity = 24; // 20 digits of a uint64 plus room for the 17 of a double

    char digits[kCapacity] = {};
    int count = 0;
    int scale = 0;
    bool negative = false;

    // A finite value cut to `precision` significant digits (1 to 17 for double, 1 to 9 for float).
    static DecimalNumber FromDouble(double value, int precision);
    static DecimalNumber FromFloat(float value, int precision);
    // The fewest digits that read back to the same finite value.
    static DecimalNumber ShortestDouble(double value);
    static DecimalNumber ShortestFloat(float value);
    static DecimalNumber FromInteger(std::uint64_t magnitude, bool negative);

    // Keeps the first `position` digits, rounding half away from zero; a result of zero loses its sign.
    void RoundTo(int position);

    bool IsZero() const { return count == 0; }
    // Digit `index` (0 is the first), '0' outside the stored digits.
    char DigitAt(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
};

} // namespace base
