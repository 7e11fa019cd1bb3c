#pragma once
// Counts a rich-text mesh text from m_CurrentNumber up (or down) to TargetNumber over Duration, writing
// each whole number in plain decimal. The start is not moved, so every play counts from the same number.

#include "platform/engine/Ref.h"
#include "platform/ui/MeshText.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackITMPNumberText : public Feedback
{
public:
    FeedbackITMPNumberText() = default;

    float FeedbackDuration() const override { return Duration; }

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<ui::MeshText> TargetText;
    // Seconds.
    float Duration = 0.0f;
    int32_t TargetNumber = 0;
    int32_t m_CurrentNumber = 0;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
