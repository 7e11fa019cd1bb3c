#include "platform/tasks/ThreadSwitchAwaiter.h"

#include "platform/tasks/Scheduler.h"
#include "platform/tasks/ThreadPool.h"

namespace tasks {

bool ThreadSwitchAwaiter::await_ready() const noexcept
{
    const bool onMain = Scheduler::Main().IsMainThread();
    return m_target == Target::MainThread ? onMain : !onMain;
}

void ThreadSwitchAwaiter::Suspend(std::coroutine_handle<> handle, detail::PromiseBase* promise)
{
    if (m_target == Target::ThreadPool) {
        if (promise != nullptr) {
            promise->onWorker = true;
            ++detail::TasksOffMainThread();
        }
        // Nothing of this awaiter may be touched once the work is queued: the task may already run.
        ThreadPool::Shared().Submit([handle] { handle.resume(); });
        return;
    }
    Scheduler::Main().Post([handle, promise] {
        if (promise != nullptr && promise->onWorker) {
            promise->onWorker = false;
            --detail::TasksOffMainThread();
        }
        detail::Resume(handle, promise);
    });
}

} // namespace tasks
