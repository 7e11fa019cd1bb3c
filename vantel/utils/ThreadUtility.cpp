/*
 * Probes a lock by trying to take it, and waits for a task by polling so that a token can end the
 * wait early.
 */
#include "vantel/utils/ThreadUtility.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Waits.h"

#include <chrono>

namespace Utils::Threading {

bool ThreadUtility::IsThreadLocked(std::recursive_mutex& lock)
{
    if (!lock.try_lock())
        return true;
    lock.unlock();
    return false;
}

tasks::Task<void> ThreadUtility::CancellableWait(const tasks::TaskBase& task, tasks::CancellationToken token)
{
    if (!task.Valid())
        throw base::ArgumentNullException("task");
    while (!task.IsCompleted()) {
        co_await tasks::Delay(std::chrono::milliseconds(10), tasks::DelayType::Realtime);
        // Checked before the loop tests completion again, so a token cancelled during the delay
        // wins even if the task finished meanwhile.
        if (token.IsCancellationRequested())
            throw base::OperationCanceledException();
    }
}

} // namespace Utils::Threading
