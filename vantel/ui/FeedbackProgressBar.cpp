/*
 * Gives a progress bar its new value, then waits on a separate timer. Without a bar the step ends
 * at once, skipping the wait.
 */
#include "vantel/ui/FeedbackProgressBar.h"

#include "platform/tasks/Waits.h"

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbackProgressBar::OnPlayFeedback(engine::Vector3, float)
{
    UI::ProgressBar* bar = TargetProgressBar.get();
    if (bar == nullptr) {
        co_return;
    }
    // Set before the value, so the bar already has this time when SetValue is called.
    bar->SetAnimTime(Duration);
    bar->SetValue(TargetValue, false);
    auto wait = tasks::Delay(Duration, tasks::DelayType::Scaled);
    co_await wait;
}

} // namespace QX::Vantel::Runtime::Feedbacks
