#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <mutex>

namespace Utils::Threading {

class ThreadUtility
{
public:
    ThreadUtility() = delete;

    // True when another thread holds the lock; the calling thread's own hold counts as free, the lock
    // being re-entrant. Takes and releases the lock when it is free.
    static bool IsThreadLocked(std::recursive_mutex& lock);

    // Finishes once task has completed, failed or been cancelled (its failure is not passed on), polling
    // every 10 ms of real time; ends as cancelled when token is cancelled while it waits. task must
    // outlive the wait.
    [[nodiscard]] static tasks::Task<void> CancellableWait(const tasks::TaskBase& task, tasks::CancellationToken token);
    // As above, then gives the task's result or rethrows its failure.
    template <class T>
    [[nodiscard]] static tasks::Task<T> CancellableWait(tasks::Task<T>& task, tasks::CancellationToken token)
    {
        tasks::Task<void> waiting = CancellableWait(static_cast<const tasks::TaskBase&>(task), token);
        co_await std::move(waiting);
        co_return T(co_await task);
    }
};

} // namespace Utils::Threading
