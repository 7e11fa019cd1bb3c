#pragma once
// Shakes Target's rotation (Rotation), position (Position, with Snapping) or scale (Scale) over Duration
// with Strength on every axis, without waiting for the shake: the play waits Duration of scaled time.

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackShoke : public Feedback
{
public:
    enum class ShokeMode : int32_t
    {
        Rotation = 0,
        Position = 1,
        Scale = 2,
    };

    FeedbackShoke() = default;

    float FeedbackDuration() const override { return Duration; }

    static void RegisterType(engine::TypeRegistry& registry);

    ShokeMode Mode = ShokeMode::Rotation;
    engine::Ref<engine::Transform> Target;
    float Duration = 0.5f;
    float Strength = 10.0f;
    int32_t Vibrato = 10;
    float randomness = 90.0f;
    bool Snapping = false;
    bool fadeOut = true;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
