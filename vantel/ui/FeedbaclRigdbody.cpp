/*
 * Chooses a force, stores it in m_Force and applies it to the body in the selected way, all within
 * the call. The play's own position and intensity are not used.
 */
#include "vantel/ui/FeedbaclRigdbody.h"

#include "platform/engine/math/Random.h"

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbaclRigdbody::OnPlayFeedback(engine::Vector3, float)
{
    engine::Rigidbody* body = TargetRigidbody.get();
    // Without a body, m_Force keeps its earlier value.
    if (body == nullptr) {
        return tasks::CompletedTask();
    }
    if (UseRandomForce) {
        // Each axis is drawn separately. Named locals fix the order x, y, z; as constructor
        // arguments the draws could happen in any order.
        const float x = engine::Random::Range(MinForce.x, MaxForce.x);
        const float y = engine::Random::Range(MinForce.y, MaxForce.y);
        const float z = engine::Random::Range(MinForce.z, MaxForce.z);
        m_Force = engine::Vector3(x, y, z);
    } else {
        m_Force = ConstantForce;
    }
    switch (Mode) {
    case Modes::AddForce:
        body->AddForce(m_Force, AppliedForceMode);
        break;
    case Modes::AddRelativeForce:
        body->AddRelativeForce(m_Force, AppliedForceMode);
        break;
    case Modes::AddTorque:
        body->AddTorque(m_Force, AppliedForceMode);
        break;
    case Modes::AddRelativeTorque:
        body->AddRelativeTorque(m_Force, AppliedForceMode);
        break;
    }
    return tasks::CompletedTask();
}

} // namespace QX::Vantel::Runtime::Feedbacks
