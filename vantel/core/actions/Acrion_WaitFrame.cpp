/*
 * Hands the frame count to the task library's frame delay and estimates seconds from the current
 * frame alone: 3 frames at 0.02 s give 0.06.
 */
#include "vantel/core/actions/Acrion_WaitFrame.h"

#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"

namespace QX::Vantel {

float Acrion_WaitFrame::Duration() const
{
    return engine::Time::deltaTime() * static_cast<float>(FrameToWait);
}

tasks::Task<void> Acrion_WaitFrame::InternalExecuteAsync()
{
    co_await tasks::DelayFrame(FrameToWait);
}

} // namespace QX::Vantel
