/*
 * Runs an integer tween whose setter writes each value into the text, and returns a task that ends
 * with that tween.
 */
#include "vantel/ui/FeedbackITMPNumberText.h"

#include "platform/tween/Tweens.h"
#include "vantel/ui/FeedbackMotion.h"

#include <memory>
#include <string>

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbackITMPNumberText::OnPlayFeedback(engine::Vector3, float)
{
    // Both callbacks share this counter on the heap because they outlive this call. They capture
    // neither the step nor its fields, so m_CurrentNumber stays unchanged.
    auto counted = std::make_shared<int32_t>(m_CurrentNumber);
    const engine::Ref<ui::MeshText> target = TargetText;
    tween::Tween count = tween::Tweens::To<int32_t>([counted] { return *counted; },
                                                    [counted, target](int32_t value) {
                                                        *counted = value;
                                                        // If the text is gone the count goes on without
                                                        // writing.
                                                        if (ui::MeshText* text = target.get()) {
                                                            text->SetText(std::to_string(value));
                                                        }
                                                    },
                                                    TargetNumber, Duration);
    return FeedbackMotion::Await(count);
}

} // namespace QX::Vantel::Runtime::Feedbacks
