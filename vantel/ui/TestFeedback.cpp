/*
 * Logs at once and returns an already completed task, ignoring position and intensity, so awaiting
 * a play adds no delay.
 */
#include "vantel/ui/TestFeedback.h"

#include "platform/base/DateTime.h"
#include "platform/engine/Debug.h"

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> TestFeedback::OnPlayFeedback(engine::Vector3, float)
{
    engine::Debug::Log("OnPlayFeedback Test" + base::DateTime::Now().ToString());
    return tasks::CompletedTask();
}

} // namespace QX::Vantel::Runtime::Feedbacks
