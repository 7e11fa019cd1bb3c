#pragma once
// Pushes TargetRigidbody once per play with a constant or a random force, as a force or torque in world
// axes or the body's own, with AppliedForceMode.

#include "platform/engine/ForceMode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbaclRigdbody : public Feedback
{
public:
    enum class Modes : int32_t
    {
        AddForce = 0,
        AddRelativeForce = 1,
        AddTorque = 2,
        AddRelativeTorque = 3,
    };

    FeedbaclRigdbody() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<engine::Rigidbody> TargetRigidbody;
    Modes Mode = Modes::AddForce;
    engine::Vector3 ConstantForce;
    bool UseRandomForce = false;
    engine::Vector3 MinForce;
    engine::Vector3 MaxForce;
    engine::ForceMode AppliedForceMode = engine::ForceMode::Impulse;

    // The last force applied.
    engine::Vector3 Force() const noexcept { return m_Force; }

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;

    engine::Vector3 m_Force;
};

} // namespace QX::Vantel::Runtime::Feedbacks
