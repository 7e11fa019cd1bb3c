#pragma once
// Moves a progress bar to TargetValue with Duration as its animation time and lasts Duration seconds of
// scaled time.

#include "platform/engine/Ref.h"
#include "vantel/ui/Feedback.h"
#include "vantel/ui/ProgressBar.h"

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackProgressBar : public Feedback
{
public:
    FeedbackProgressBar() = default;

    float FeedbackDuration() const override { return Duration; }

    static void RegisterType(engine::TypeRegistry& registry);

    // Seconds.
    float Duration = 0.0f;
    float TargetValue = 0.0f;
    engine::Ref<UI::ProgressBar> TargetProgressBar;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
