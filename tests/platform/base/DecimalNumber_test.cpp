/*
 * Checks how DecimalNumber extracts and rounds decimal digits. One test feeds random doubles
 * through FromDouble at 15 digits and compares the outcome with digits produced by std::to_chars;
 * the other rounds integers at chosen positions. Both compare one text form, the digits followed
 * by "e" and the scale, where the value reads as 0.digits times ten to the scale.
 */
#include "platform/base/DecimalNumber.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

using base::DecimalNumber;

std::string Digits(const DecimalNumber& n)
{
    return std::string(n.digits, static_cast<size_t>(n.count)) + "e" + std::to_string(n.scale);
}

// The reference: 15 significant digits, correctly rounded, trailing zeros dropped.
std::string Reference15(double value)
{
    char buffer[64];
    // Precision 14 counts the digits after the point, so 15 are written in total. The sign is
    // dropped here because the test compares it separately.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14).ptr;
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    const int exponent = std::stoi(std::string(p + 1, static_cast<const char*>(end)));
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // to_chars puts one digit before the point, while the scale counts from 0.digits, hence the
    // plus one: 1500 is 1.5e3 here and becomes "15e4".
    return digits + "e" + std::to_string(exponent + 1);
}

TEST(DecimalNumber, FromDouble_FifteenDigits_MatchCorrectRounding)
{
    std::mt19937_64 random(20240506);
    // A failing ASSERT returns from this lambda only, so the loop below carries on with the next
    // value.
    auto check = [](double value) {
        if (!std::isfinite(value) || value == 0)
            return;
        const DecimalNumber n = DecimalNumber::FromDouble(value, 15);
        ASSERT_EQ(Digits(n), Reference15(value)) << value;
        ASSERT_EQ(n.negative, value < 0);
    };
    for (int i = 0; i < 20000; ++i) {
        // short decimals (prices, ratios) take the shortest-form route
        const auto mantissa = static_cast<std::int64_t>(random() % 2000000000000000ull);
        check(static_cast<double>(mantissa) / std::pow(10.0, static_cast<int>(random() % 30)));
        check(-static_cast<double>(random() % 100000) * std::pow(10.0, static_cast<int>(random() % 600) - 300));
        // arbitrary bit patterns, subnormals included
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        check(any);
        // Clears the exponent bits and keeps sign and fraction, which leaves a subnormal or a
        // zero; check skips the zeros.
        bits &= 0x800FFFFFFFFFFFFFull;
        std::memcpy(&any, &bits, sizeof any);
        check(any);
    }
}

// The position is the number of leading digits kept. 99950 at 3 keeps 999, meets a 5, carries to
// 1000 and drops the zeros, giving "1e6". At 0 the first digit alone decides between a carry and
// nothing at all, and a result without digits also loses its minus sign.
TEST(DecimalNumber, RoundTo_HalfAwayFromZeroOnTheDigitString)
{
    struct Case
    {
        std::uint64_t value;
        int position;
        const char* expected; // digits "e" scale
        bool negative;        // the sign left afterwards, for a negative input
    } cases[] = {
        {12345, 4, "1235e5", true},
        {12344, 4, "1234e5", true},
        {12500, 1, "1e5", true},
        {15000, 1, "2e5", true},
        {99950, 3, "1e6", true},
        {10049, 3, "1e5", true},
        {50000, 0, "1e6", true},
        {49999, 0, "e0", false},
        {12345, -1, "e0", false},
        {12345, 9, "12345e5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.position));
        DecimalNumber n = DecimalNumber::FromInteger(c.value, true);
        n.RoundTo(c.position);
        EXPECT_EQ(Digits(n), c.expected);
        EXPECT_EQ(n.negative, c.negative);
    }
}

} // namespace
