/*
 * Models a pair of 32-bit integers as a plain value type, with the arithmetic built on a few
 * scalar helpers in detail. Each operator applies one helper per component, and the compound
 * assignments and Scale go through those operators, so a change to a helper reaches all of them.
 * Lengths and distances leave 32-bit arithmetic and come back as float, while sqrMagnitude stays
 * in it. Conversion to Vector2 is implicit; the way back goes through a named rounding method.
 */
#pragma once
// Integer arithmetic wraps around in two's complement instead of being undefined on overflow.
// Multiplying by a float is deleted: it would cut the factor silently.

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
// Signed overflow is undefined in C++, but unsigned addition is modular, so the sum is formed
// unsigned and cast back: 2147483647 + 1 gives -2147483648.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// Keeps the low 32 bits of the product: 65536 * 65536 is 2^32 and gives 0.
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Integer division with the two cases C++ leaves undefined defined: x / 0 throws, min / -1 wraps to min.
inline std::int32_t CheckedDiv(std::int32_t a, std::int32_t b)
{
    if (b == 0) {
        throw base::Exception("Attempted to divide by zero.");
    }
    // The quotient of -2147483648 / -1 does not fit in 32 bits, so this divisor is handled as a
    // wrapping negation before the plain division is reached.
    if (b == -1) {
        return WrapSub(0, a);
    }
    // Truncates toward zero: -7 / 2 gives -3, not -4.
    return a / b;
}
} // namespace detail

struct Vector2Int
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t xValue, std::int32_t yValue) : x(xValue), y(yValue) {}
    // A float holds integers exactly only up to 2^24, so larger components may be rounded:
    // 16777217 becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // 0 is x, 1 is y; anything else throws IndexOutOfRangeException.
    std::int32_t& operator[](int index)
    {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw base::IndexOutOfRangeException("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
        }
    }
    // Reuses the bounds check of the mutable overload. The cast writes nothing, because the result
    // is returned by value.
    std::int32_t operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

    // Length as a float, computed without overflow.
    float magnitude() const { return std::sqrt(static_cast<float>(SqrLength64(x, y))); }
    // x * x + y * y, wrapping on overflow.
    constexpr std::int32_t sqrMagnitude() const
    {
        // The result can even be negative: for (50000, 0) the square 2500000000 wraps to
        // -1794967296. Compare lengths with it only while the true sum stays below 2^31.
        return detail::WrapAdd(detail::WrapMul(x, x), detail::WrapMul(y, y));
    }
    // Clamps each component to [min, max] of that component.
    constexpr void Clamp(Vector2Int min, Vector2Int max)
    {
        // The upper bound is applied first, so min wins if the bounds are crossed: x = 5 with min
        // 10 and max 3 goes to 3, then to 10.
        x = Mathf::Max(min.x, Mathf::Min(max.x, x));
        y = Mathf::Max(min.y, Mathf::Min(max.y, y));
    }

    static float Distance(Vector2Int a, Vector2Int b)
    {
        // Widened before subtracting, since the difference of two 32-bit values can need 33 bits:
        // 2147483647 - (-1) is 2147483648.
        const std::int64_t dx = std::int64_t{a.x} - b.x;
        const std::int64_t dy = std::int64_t{a.y} - b.y;
        // Squared as floats because a difference near 2^32 has a square near 2^64, which is beyond
        // int64.
        return std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) +
                         static_cast<float>(dy) * static_cast<float>(dy));
    }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
    // Per component Mathf::RoundToInt / FloorToInt / CeilToInt (halves to even; saturating).
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    // Rounds toward negative infinity, unlike a cast: -1.5 gives -2, where a cast gives -1.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

    // "(x, y)"; a format, when given, applies to each component.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const base::Culture& culture) const;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b)
    {
        return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y)};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b)
    {
        return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y)};
    }
    // Subtracts from 0 instead of using unary minus, which is undefined for -2147483648; here that
    // value maps to itself.
    friend constexpr Vector2Int operator-(Vector2Int a) { return {detail::WrapSub(0, a.x), detail::WrapSub(0, a.y)}; }
    // Component-wise product, not a dot product: (2, 3) * (4, 5) is (8, 15).
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b)
    {
        return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y)};
    }
    friend constexpr Vector2Int operator*(Vector2Int a, std::int32_t d)
    {
        return {detail::WrapMul(a.x, d), detail::WrapMul(a.y, d)};
    }
    friend constexpr Vector2Int operator*(std::int32_t d, Vector2Int a) { return a * d; }
    // Throws on a zero divisor.
    friend Vector2Int operator/(Vector2Int a, std::int32_t d)
    {
        return {detail::CheckedDiv(a.x, d), detail::CheckedDiv(a.y, d)};
    }
    // The template matches a float or double exactly, so it beats the int32_t overload, which
    // would need a conversion, and v * 0.5f fails to compile.
    template <std::floating_point F> friend Vector2Int operator*(Vector2Int a, F d) = delete;
    template <std::floating_point F> friend Vector2Int operator*(F d, Vector2Int a) = delete;
    template <std::floating_point F> friend Vector2Int operator/(Vector2Int a, F d) = delete;
    friend constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b) { return a = a + b; }
    friend constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b) { return a = a - b; }
    friend constexpr Vector2Int& operator*=(Vector2Int& a, std::int32_t d) { return a = a * d; }
    // Exact comparison, with no tolerance.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

private:
    static constexpr std::int64_t SqrLength64(std::int64_t a, std::int64_t b) { return a * a + b * b; }
};

// Composite-formatting hook: an empty spec gives ToString().
std::string FormatValue(Vector2Int value, std::string_view spec, const base::Culture& culture);

} // namespace engine
