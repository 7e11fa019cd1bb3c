#pragma once
// An axis-aligned box stored as its centre and extents (half its size). A box given a negative size
// keeps it: nothing normalises min and max.

#include "platform/base/Culture.h"
#include "platform/engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace engine {

class Bounds
{
public:
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : m_center(center), m_extents(size * 0.5f) {}

    constexpr Vector3 center() const { return m_center; }
    constexpr void SetCenter(Vector3 value) { m_center = value; }
    constexpr Vector3 size() const { return m_extents * 2.0f; }
    constexpr void SetSize(Vector3 value) { m_extents = value * 0.5f; }
    constexpr Vector3 extents() const { return m_extents; }
    constexpr void SetExtents(Vector3 value) { m_extents = value; }
    constexpr Vector3 min() const { return m_center - m_extents; }
    // Moves the minimum corner and keeps the maximum corner.
    constexpr void SetMin(Vector3 value) { SetMinMax(value, max()); }
    constexpr Vector3 max() const { return m_center + m_extents; }
    // Moves the maximum corner and keeps the minimum corner.
    constexpr void SetMax(Vector3 value) { SetMinMax(min(), value); }
    constexpr void SetMinMax(Vector3 min, Vector3 max)
    {
        m_extents = (max - min) * 0.5f;
        m_center = min + m_extents;
    }

    // True when the point lies inside or on a face.
    constexpr bool Contains(Vector3 point) const
    {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Grows the box to hold the point / the other box.
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    constexpr void Encapsulate(Bounds other)
    {
        Encapsulate(other.m_center - other.m_extents);
        Encapsulate(other.m_center + other.m_extents);
    }
    // Grows the size by amount on every axis (half of it on each side).
    constexpr void Expand(float amount) { Expand(Vector3(amount, amount, amount)); }
    constexpr void Expand(Vector3 amount) { m_extents += amount * 0.5f; }
    // True when the boxes overlap or touch.
    constexpr bool Intersects(Bounds other) const
    {
        const Vector3 lo = min();
        const Vector3 hi = max();
        const Vector3 otherLo = other.min();
        const Vector3 otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
               hi.z >= otherLo.z;
    }
    // The point of the box nearest the given point (the point itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, min()), max()); }
    // Squared distance from the point to the box; 0 inside.
    constexpr float SqrDistance(Vector3 point) const { return (point - ClosestPoint(point)).sqrMagnitude(); }

    // "Center: (x, y, z), Extents: (x, y, z)" with the vectors in format ("F2" when empty).
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const base::Culture& culture) const;

    // Approximate, as Vector3 == on centre and extents.
    friend constexpr bool operator==(Bounds x, Bounds y)
    {
        return x.m_center == y.m_center && x.m_extents == y.m_extents;
    }

private:
    Vector3 m_center;
    Vector3 m_extents;
};

// Composite-formatting hook: an empty spec gives ToString().
std::string FormatValue(Bounds value, std::string_view spec, const base::Culture& culture);

} // namespace engine
