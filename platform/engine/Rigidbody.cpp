/*
 * Queues pushes as they are requested and spends them all in the next FixedUpdate, which first
 * updates both velocities and then moves and turns the transform by the new values.
 */
#include "platform/engine/Rigidbody.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps the divisions by mass in VelocityChangeOf finite when SetMass is given zero or a negative
// value.
constexpr float kMinMass = 1e-7f;

} // namespace

void Rigidbody::SetMass(float value) noexcept
{
    m_mass = std::max(value, kMinMass);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    m_pending.push_back({force, mode, false});
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode)
{
    // Turned into world axes now, so a rotation made before the next step does not redirect the
    // push.
    AddForce(transform()->rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode)
{
    m_pending.push_back({torque, mode, true});
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode)
{
    AddTorque(transform()->rotation() * torque, mode);
}

Vector3 Rigidbody::VelocityChangeOf(Vector3 push, ForceMode mode, float dt) const noexcept
{
    switch (mode) {
    case ForceMode::Force:
        // A force of 10 on mass 2 over a 0.02 s step adds 0.1 to the velocity.
        return push * (dt / m_mass);
    case ForceMode::Acceleration:
        return push * dt;
    case ForceMode::Impulse:
        return push * (1.0f / m_mass);
    case ForceMode::VelocityChange:
        return push;
    }
    return Vector3();
}

void Rigidbody::FixedUpdate()
{
    const float dt = Time::fixedDeltaTime();
    for (const Push& push : m_pending) {
        Vector3& target = push.torque ? m_angularVelocity : m_velocity;
        target = target + VelocityChangeOf(push.value, push.mode, dt);
    }
    m_pending.clear();
    Transform* body = transform();
    body->SetPosition(body->position() + m_velocity * dt);
    const float speed = m_angularVelocity.magnitude();
    // A body that does not spin has no axis, and normalizing would divide by zero.
    if (speed > 0.0f) {
        const Vector3 axis = m_angularVelocity * (1.0f / speed);
        const float degrees = speed * dt * 57.29578f;
        body->SetRotation(Quaternion::AngleAxis(degrees, axis) * body->rotation());
    }
}
} // namespace engine
