/*
 * Models three 32-bit integers as a plain value type, reusing the scalar helpers that Vector2Int.h
 * defines in detail. Operators apply a helper to each component, and the compound assignments and
 * Scale build on those operators, so overflow and division rules are the same for both integer
 * vectors. Distance widens to 64 bits and then moves to float, whereas sqrMagnitude stays in 32
 * bits. Float vectors come in through the rounding methods, which name the direction of rounding.
 */
#pragma once
// Integer arithmetic wraps around (see Vector2Int.h). A Vector3Int converts to a Vector3 implicitly;
// a Vector2Int widens to it with z = 0, and it narrows to a Vector2Int only explicitly.

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Vector3Int
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr Vector3Int() = default;
    // The default for zValue lets {x, y} build a vector in the z = 0 plane.
    constexpr Vector3Int(std::int32_t xValue, std::int32_t yValue, std::int32_t zValue = 0)
        : x(xValue), y(yValue), z(zValue)
    {
    }
    // z is not listed, so it takes its member initializer, 0.
    constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y) {}
    // Components beyond 2^24 in size may be rounded to the nearest float: 16777219 becomes
    // 16777220.
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    // Explicit because z is lost: (1, 2, 3) and (1, 2, 9) both become (1, 2).
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // 0 is x, 1 is y, 2 is z; anything else throws IndexOutOfRangeException.
    std::int32_t& operator[](int index)
    {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw base::IndexOutOfRangeException("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
        }
    }
    // The cast only gives access to the checked switch above; the component is copied out, so a
    // const vector is not modified.
    std::int32_t operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

    // Length as a float, computed without overflow.
    float magnitude() const
    {
        const std::int64_t sum = std::int64_t{x} * x + std::int64_t{y} * y + std::int64_t{z} * z;
        return std::sqrt(static_cast<float>(sum));
    }
    // x * x + y * y + z * z, wrapping on overflow.
    constexpr std::int32_t sqrMagnitude() const
    {
        // Wrapping addition is modular, so the order of the sums does not affect the result. For
        // (40000, 40000, 0) the true sum 3200000000 comes out as -1094967296, so this suits
        // comparisons only for small enough components.
        return detail::WrapAdd(detail::WrapAdd(detail::WrapMul(x, x), detail::WrapMul(y, y)), detail::WrapMul(z, z));
    }
    // Clamps each component to [min, max] of that component.
    constexpr void Clamp(Vector3Int min, Vector3Int max)
    {
        // Max is outermost, so with crossed bounds the result is min: x = 0, min 4 and max 2 gives
        // Min(2, 0) = 0, then Max(4, 0) = 4.
        x = Mathf::Max(min.x, Mathf::Min(max.x, x));
        y = Mathf::Max(min.y, Mathf::Min(max.y, y));
        z = Mathf::Max(min.z, Mathf::Min(max.z, z));
    }

    static float Distance(Vector3Int a, Vector3Int b)
    {
        // One operand is widened first, which makes the whole subtraction 64-bit; a 32-bit one
        // could overflow for components of opposite sign. The squares below are taken as floats,
        // whose range easily holds values near 2^64.
        const float dx = static_cast<float>(std::int64_t{a.x} - b.x);
        const float dy = static_cast<float>(std::int64_t{a.y} - b.y);
        const float dz = static_cast<float>(std::int64_t{a.z} - b.z);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // With Max this gives the two opposite corners of the box around a and b: (1, 5, 0) and (3, 2,
    // 4) give (1, 2, 0) here and (3, 5, 4) from Max.
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return a * b; }
    // Per component Mathf::RoundToInt / FloorToInt / CeilToInt (halves to even; saturating).
    static Vector3Int RoundToInt(Vector3 v)
    {
        // For example, (0.5, 1.5, 2.5) becomes (0, 2, 2).
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static Vector3Int FloorToInt(Vector3 v)
    {
        // Negative values move away from zero: -0.25 gives -1. That keeps cells the same size on
        // both sides of 0 when positions are mapped to a grid.
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v)
    {
        // Negative fractions move toward zero: -0.25 gives 0, while 0.25 gives 1.
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }

    // "(x, y, z)"; a format, when given, applies to each component.
    std::string ToString() const;
    // Uses the invariant culture, so the text does not depend on the user's locale.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const base::Culture& culture) const;

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b)
    {
        return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y), detail::WrapAdd(a.z, b.z)};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b)
    {
        return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y), detail::WrapSub(a.z, b.z)};
    }
    friend constexpr Vector3Int operator-(Vector3Int a)
    {
        // Written as 0 - component so that -2147483648 wraps to itself instead of overflowing.
        return {detail::WrapSub(0, a.x), detail::WrapSub(0, a.y), detail::WrapSub(0, a.z)};
    }
    // Multiplies matching components and returns a vector; no sum is taken, so this is not a dot
    // product.
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b)
    {
        return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y), detail::WrapMul(a.z, b.z)};
    }
    friend constexpr Vector3Int operator*(Vector3Int a, std::int32_t d)
    {
        return {detail::WrapMul(a.x, d), detail::WrapMul(a.y, d), detail::WrapMul(a.z, d)};
    }
    friend constexpr Vector3Int operator*(std::int32_t d, Vector3Int a) { return a * d; }
    // Throws on a zero divisor.
    friend Vector3Int operator/(Vector3Int a, std::int32_t d)
    {
        // Each quotient truncates toward zero: (-7, 7, 9) / 2 is (-3, 3, 4). A zero d throws at
        // the first component, before a result exists.
        return {detail::CheckedDiv(a.x, d), detail::CheckedDiv(a.y, d), detail::CheckedDiv(a.z, d)};
    }
    // These templates win overload resolution for any floating-point argument, so v * 1.5f is a
    // compile error and not a multiplication by 1.
    template <std::floating_point F> friend Vector3Int operator*(Vector3Int a, F d) = delete;
    template <std::floating_point F> friend Vector3Int operator*(F d, Vector3Int a) = delete;
    template <std::floating_point F> friend Vector3Int operator/(Vector3Int a, F d) = delete;
    // Assigns the result of the binary operator, so it wraps in the same way, and returns a for
    // chaining.
    friend constexpr Vector3Int& operator+=(Vector3Int& a, Vector3Int b) { return a = a + b; }
    friend constexpr Vector3Int& operator-=(Vector3Int& a, Vector3Int b) { return a = a - b; }
    friend constexpr Vector3Int& operator*=(Vector3Int& a, std::int32_t d) { return a = a * d; }
    // Compares all three components exactly, whereas Vector3 compares with a tolerance.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
};

// Composite-formatting hook: an empty spec gives ToString().
std::string FormatValue(Vector3Int value, std::string_view spec, const base::Culture& culture);

} // namespace engine
