#pragma once
// Operators are hidden friends (see Vector2.h). A Vector2 converts to a Vector3 with z = 0 and back by
// dropping z, both implicitly, as game code expects.

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

#include <cmath>
#include <string>
#include <string_view>

namespace engine {

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // 0 is x, 1 is y, 2 is z; anything else throws IndexOutOfRangeException.
    float& operator[](int index)
    {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw base::IndexOutOfRangeException("Invalid Vector3 index!");
        }
    }
    float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector of the same direction; zero when the length is below 1e-5.
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static Vector3 Normalize(Vector3 value)
    {
        const float length = value.magnitude();
        return length > 1e-5f ? value / length : zero();
    }
    // Multiplies component-wise by scale.
    constexpr void Scale(Vector3 scale)
    {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves toward target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        const Vector3 delta = target - current;
        const float sqrDistance = delta.sqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to)
    {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when the turn from `from` to `to` is counter-clockwise seen down axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
    {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // The vector shortened to maxLength when it is longer.
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength)
    {
        const float sqrLength = vector.sqrMagnitude();
        if (sqrLength > maxLength * maxLength) {
            return vector / std::sqrt(sqrLength) * maxLength;
        }
        return vector;
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // inDirection mirrored on the plane whose normal is inNormal (a unit vector).
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal)
    {
        return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
    }
    // The part of vector along onNormal (any length); zero for a zero normal.
    static constexpr Vector3 Project(Vector3 vector, Vector3 onNormal)
    {
        const float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < Mathf::Epsilon) {
            return zero();
        }
        return onNormal * (Dot(vector, onNormal) / sqrLength);
    }
    // The part of vector in the plane through the origin with that normal.
    static constexpr Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal)
    {
        const float sqrLength = Dot(planeNormal, planeNormal);
        if (sqrLength < Mathf::Epsilon) {
            return vector;
        }
        return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Mathf::SmoothDamp for vectors: the speed limit applies to the length of the step.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // "(x, y, z)" with each component in format ("F2" when empty), invariant culture unless given.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const base::Culture& culture) const;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    friend constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
    friend constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
    friend constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
    friend constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
    // Approximate: the squared distance is below 1e-10.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
};

// Composite-formatting hook: an empty spec gives ToString().
std::string FormatValue(Vector3 value, std::string_view spec, const base::Culture& culture);

} // namespace engine
