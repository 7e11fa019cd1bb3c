#pragma once
// Scales Target to TargetScale on every axis over ScaleDuration (Absolute, ToDestination), optionally eased
// by a keyframe curve: the default curve pops and comes back. Additive does nothing. Unless
// ResetScaleOnPlay, a reset kills the tweens its plays left running and restores the initial scale.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>
#include <vector>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackScale : public Feedback
{
public:
    enum class Modes : int32_t
    {
        Absolute = 0,
        Additive = 1,
        ToDestination = 2,
    };

    FeedbackScale();

    float FeedbackDuration() const override { return ScaleDuration; }

    static void RegisterType(engine::TypeRegistry& registry);

    Modes Mode = Modes::Absolute;
    engine::Ref<engine::Transform> Target;
    float ScaleDuration = 0.2f;
    float TargetScale = 1.5f;
    bool UseAnimateScaleCurve = false;
    engine::AnimationCurve AnimateScaleCurve;
    bool ResetScaleOnPlay = false;

protected:
    void OnInitialization(Feedbacks* owner) override;
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnResetFeedback() override;

    engine::Vector3 m_InitialScale;

private:
    std::vector<tween::Tween> m_started;
};

} // namespace QX::Vantel::Runtime::Feedbacks
