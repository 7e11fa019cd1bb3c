#pragma once
// Plays a clip on a clip-playing animation component and lasts the clip's length on scaled time. A stop
// stops the animation, a reset rewinds it.

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/Feedback.h"

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackAnimation : public Feedback
{
public:
    FeedbackAnimation() = default;

    // The length of Clip, else of the animation's own clip; 0 without either.
    float FeedbackDuration() const override;
    // Whether the animation is playing; false without one.
    bool FeedbackPlaying() const override;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<engine::Animation> BoundAnimation;
    engine::Ref<engine::AnimationClip> Clip;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnStopFeedback() override;
    void OnResetFeedback() override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
