/*
 * Sets an object's active flag according to the chosen state and returns a completed task, so the
 * step takes no time. Without a target it does nothing.
 */
#include "vantel/ui/FeedbackSetActive.h"

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbackSetActive::OnPlayFeedback(engine::Vector3, float)
{
    engine::GameObject* target = TargetObject.get();
    if (target == nullptr) {
        return tasks::CompletedTask();
    }
    switch (StateToSet) {
    case State::Active:
        target->SetActive(true);
        break;
    case State::Inactive:
        target->SetActive(false);
        break;
    case State::Toggle:
        target->SetActive(target->activeInHierarchy());
        break;
    case State::inversion:
        // Reads the object's own flag, not its state in the hierarchy, so two plays in a row
        // restore the flag whatever the parents are.
        target->SetActive(!target->activeSelf());
        break;
    }
    return tasks::CompletedTask();
}

} // namespace QX::Vantel::Runtime::Feedbacks
