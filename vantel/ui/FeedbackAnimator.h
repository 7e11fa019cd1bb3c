#pragma once
// Fires a trigger, or sets an integer or a bool parameter, on a state-machine animator and lasts Duration
// seconds of scaled time. A stop undoes a set parameter (the opposite bool, or -1); a reset jumps the
// animator to LastStateName when one is named.

#include "platform/anim/Animator.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>
#include <string>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackAnimator : public Feedback
{
public:
    enum class TriggerModes : int32_t
    {
        Trigger = 0,
        SetInt = 1,
        SetBool = 2,
    };

    FeedbackAnimator() = default;

    float FeedbackDuration() const override { return Duration; }

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<engine::Animator> BoundAnimator;
    // Seconds.
    float Duration = 0.0f;
    std::string TriggerParameterName;
    std::string LastStateName;
    TriggerModes TriggerMode = TriggerModes::Trigger;
    int32_t TriggerParameterValueInt = 0;
    bool TriggerParameterValueBool = false;

protected:
    void OnInitialization(Feedbacks* owner) override;
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnStopFeedback() override;
    void OnResetFeedback() override;

private:
    std::string _lastStateName;
};

} // namespace QX::Vantel::Runtime::Feedbacks
