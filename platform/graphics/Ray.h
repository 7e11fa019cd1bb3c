#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// A half-line from an origin along a unit direction.
class Ray
{
public:
    constexpr Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(Vector3 origin, Vector3 direction) : m_origin(origin), m_direction(direction.normalized()) {}

    constexpr Vector3 origin() const { return m_origin; }
    constexpr void SetOrigin(Vector3 value) { m_origin = value; }
    constexpr Vector3 direction() const { return m_direction; }
    void SetDirection(Vector3 value) { m_direction = value.normalized(); }

    // The point `distance` units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

private:
    Vector3 m_origin;
    Vector3 m_direction;
};

} // namespace engine
