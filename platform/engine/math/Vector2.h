#pragma once
// Operators are hidden friends: only arguments of this type find them, so another vector type never
// slips in through an implicit conversion (a Vector3 * Vector3 must not become a Vector2 product).

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>
#include <string>
#include <string_view>

namespace engine {

struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // 0 is x, 1 is y; anything else throws IndexOutOfRangeException.
    float& operator[](int index)
    {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw base::IndexOutOfRangeException("Invalid Vector2 index!");
        }
    }
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector of the same direction; zero when the length is below 1e-5.
    Vector2 normalized() const
    {
        const float length = magnitude();
        return length > 1e-5f ? Vector2(x / length, y / length) : zero();
    }
    void Normalize() { *this = normalized(); }
    // Multiplies component-wise by scale.
    constexpr void Scale(Vector2 scale)
    {
        x *= scale.x;
        y *= scale.y;
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves toward target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        const Vector2 delta = target - current;
        const float sqrDistance = delta.sqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to)
    {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when `to` lies counter-clockwise from `from`.
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // The vector shortened to maxLength when it is longer.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength)
    {
        const float sqrLength = vector.sqrMagnitude();
        if (sqrLength > maxLength * maxLength) {
            return vector / std::sqrt(sqrLength) * maxLength;
        }
        return vector;
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // inDirection mirrored on the line whose normal is inNormal (a unit vector).
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal)
    {
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Mathf::SmoothDamp for vectors: the speed limit applies to the length of the step.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // "(x, y)" with each component in format ("F2" when empty), invariant culture unless given.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const base::Culture& culture) const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    friend constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
    friend constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
    friend constexpr Vector2& operator*=(Vector2& a, Vector2 b) { return a = a * b; }
    friend constexpr Vector2& operator/=(Vector2& a, Vector2 b) { return a = a / b; }
    friend constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
    friend constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
    // Approximate: the squared distance is below 1e-10.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
};

// Composite-formatting hook: an empty spec gives ToString().
std::string FormatValue(Vector2 value, std::string_view spec, const base::Culture& culture);

} // namespace engine
