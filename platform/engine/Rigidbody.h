#pragma once
// A small 3D physics body: pushes (forces and torques, in world axes or the body's own) gather until the
// next fixed step, which turns them into velocity and angular velocity by their ForceMode and then moves
// and turns the object by them. No gravity, drag or collisions; the inertia is the mass on every axis.

#include "platform/engine/ForceMode.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

#include <vector>

namespace engine {

class TypeRegistry;

class Rigidbody : public MonoBehaviour
{
public:
    float mass() const noexcept { return m_mass; }
    // Masses below a small positive floor are raised to it.
    void SetMass(float value) noexcept;
    Vector3 velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector3 value) noexcept { m_velocity = value; }
    // Radians per second about each world axis.
    Vector3 angularVelocity() const noexcept { return m_angularVelocity; }
    void SetAngularVelocity(Vector3 value) noexcept { m_angularVelocity = value; }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // force in the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    static void RegisterType(TypeRegistry& registry);

protected:
    void FixedUpdate() override;

private:
    // The change of velocity a push makes over one fixed step of dt seconds.
    Vector3 VelocityChangeOf(Vector3 push, ForceMode mode, float dt) const noexcept;

    float m_mass = 1.0f;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    struct Push
    {
        Vector3 value;
        ForceMode mode;
        bool torque;
    };
    std::vector<Push> m_pending;
};

} // namespace engine
