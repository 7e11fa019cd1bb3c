/*
 * Writes the stored text on play and returns a completed task; an empty target skips the write.
 */
#include "vantel/ui/FeedbackTMPText.h"

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbackTMPText::OnPlayFeedback(engine::Vector3, float)
{
    if (ui::MeshText* text = m_TargetTMPText.get()) {
        text->SetText(m_NewText);
    }
    return tasks::CompletedTask();
}

} // namespace QX::Vantel::Runtime::Feedbacks
