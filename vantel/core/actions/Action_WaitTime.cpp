/*
 * Awaits a scaled-time delay of WaitTime seconds, so its length follows the engine's time scale.
 */
#include "vantel/core/actions/Action_WaitTime.h"

#include "platform/tasks/Waits.h"

namespace QX::Vantel {

tasks::Task<void> Action_WaitTime::InternalExecuteAsync()
{
    co_await tasks::Delay(static_cast<double>(WaitTime), tasks::DelayType::Scaled);
}

} // namespace QX::Vantel
