#pragma once
// Hops between the main thread and the worker pool. Between SwitchToThreadPool and SwitchToMainThread a
// task runs plain code only: no other waits, and no tasks made or dropped. While any task is away, task
// frames that are dropped on the main thread are destroyed only after it has come back.

#include "platform/tasks/PromiseBase.h"

#include <coroutine>

namespace tasks {

class [[nodiscard]] ThreadSwitchAwaiter
{
public:
    enum class Target
    {
        ThreadPool,
        MainThread,
    };

    explicit ThreadSwitchAwaiter(Target target) noexcept : m_target(target) {}

    // Already on the target side: no hop.
    bool await_ready() const noexcept;
    template <class P> void await_suspend(std::coroutine_handle<P> handle)
    {
        Suspend(handle, detail::PromiseOf(handle));
    }
    void await_resume() const noexcept {}

private:
    void Suspend(std::coroutine_handle<> handle, detail::PromiseBase* promise);

    Target m_target;
};

// Continues the awaiting task on a worker thread of ThreadPool::Shared().
[[nodiscard]] inline ThreadSwitchAwaiter SwitchToThreadPool() noexcept
{
    return ThreadSwitchAwaiter(ThreadSwitchAwaiter::Target::ThreadPool);
}

// Continues the awaiting task on the main thread, in the next Update phase (Scheduler::Post).
[[nodiscard]] inline ThreadSwitchAwaiter SwitchToMainThread() noexcept
{
    return ThreadSwitchAwaiter(ThreadSwitchAwaiter::Target::MainThread);
}

} // namespace tasks
