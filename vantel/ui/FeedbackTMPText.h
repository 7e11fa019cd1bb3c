#pragma once
// Writes a text into a rich-text mesh text.

#include "platform/engine/Ref.h"
#include "platform/ui/MeshText.h"
#include "vantel/ui/Feedback.h"

#include <string>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackTMPText : public Feedback
{
public:
    FeedbackTMPText() = default;

    // The text the next play writes.
    void SetText(std::string text) { m_NewText = std::move(text); }

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<ui::MeshText> m_TargetTMPText;
    std::string m_NewText = "Hello World";

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
