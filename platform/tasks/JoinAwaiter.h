#pragma once
// Waits for all, or the first, of a group of tasks that the awaiting combinator owns. The tasks report to
// it through their completion hook instead of resuming a continuation, and their parent is set to the
// combinator, so that they die with it. The tasks must outlive the awaiter.

#include "platform/tasks/PromiseBase.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <span>

namespace tasks::detail {

class JoinAwaiter
{
public:
    enum class Mode
    {
        All,
        Any,
    };

    JoinAwaiter(std::span<PromiseBase* const> tasks, Mode mode) noexcept : m_tasks(tasks), m_mode(mode) {}
    JoinAwaiter(const JoinAwaiter&) = delete;
    JoinAwaiter& operator=(const JoinAwaiter&) = delete;
    ~JoinAwaiter() { Unhook(); }

    bool await_ready() noexcept;
    template <class P> void await_suspend(std::coroutine_handle<P> handle) noexcept
    {
        Suspend(handle, PromiseOf(handle));
    }
    // All: rethrows the failure or cancellation of the first task to end without success. Any: answers
    // the index of the first task to end, however it ended.
    std::size_t await_resume();

private:
    static std::coroutine_handle<> OnEnded(void* context, PromiseBase& finished) noexcept;
    void Suspend(std::coroutine_handle<> handle, PromiseBase* promise) noexcept;
    void Unhook() noexcept;
    void Note(PromiseBase& finished) noexcept;

    std::span<PromiseBase* const> m_tasks;
    Mode m_mode;
    std::size_t m_remaining = 0;
    std::size_t m_first = 0;
    std::exception_ptr m_failure;
    std::coroutine_handle<> m_handle;
    PromiseBase* m_promise = nullptr;
    bool m_hooked = false;
};

} // namespace tasks::detail
