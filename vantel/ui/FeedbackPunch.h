#pragma once
// Punches TargetJump's rotation, position or scale by Punch over Duration (vibrato 10, elasticity 1) and
// waits for the punch; Shake does nothing.

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackPunch : public Feedback
{
public:
    enum class PunchMode : int32_t
    {
        Rotation = 0,
        Position = 1,
        Scale = 2,
        Shake = 3,
    };

    FeedbackPunch() = default;

    float FeedbackDuration() const override { return Duration; }

    static void RegisterType(engine::TypeRegistry& registry);

    PunchMode Mode = PunchMode::Rotation;
    engine::Vector3 Punch = engine::Vector3(1.0f, 1.0f, 1.0f);
    float Duration = 0.5f;
    engine::Ref<engine::Transform> TargetJump;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
