#pragma once
// Task<T>: an eagerly started coroutine whose result, failure or cancellation goes to whoever awaits it.
// A chain that never suspends completes inside its caller; waits resume on the main thread through the
// Scheduler. The Task object owns the frame (see TaskBase for what dropping it does).

#include "platform/base/Exceptions.h"
#include "platform/base/Lifetime.h"
#include "platform/tasks/PromiseBase.h"
#include "platform/tasks/TaskBase.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace tasks {

template <class T = void> class Task;

namespace detail {

template <class T> struct TaskPromise : PromiseBase
{
    std::optional<T> value;

    Task<T> get_return_object() noexcept;

    template <class U = T>
    requires std::is_constructible_v<T, U&&>
    void return_value(U&& result)
    {
        if (status == TaskStatus::Pending) {
            value.emplace(std::forward<U>(result));
            status = TaskStatus::Succeeded;
        }
    }
};

template <> struct TaskPromise<void> : PromiseBase
{
    Task<void> get_return_object() noexcept;

    void return_void() noexcept
    {
        if (status == TaskStatus::Pending) {
            status = TaskStatus::Succeeded;
        }
    }
};

// Awaits one task. An rvalue task (Move) gives its result by value, an lvalue one by reference.
template <class T, bool Move> class TaskAwaiter
{
public:
    explicit TaskAwaiter(PromiseBase* task) noexcept { m_link.task = task; }
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() { Unlink(); }

    bool await_ready() const noexcept { return m_link.task == nullptr || m_link.task->Settled(); }

    template <class P> void await_suspend(std::coroutine_handle<P> handle)
    {
        PromiseBase* task = m_link.task;
        if (task->awaiter != nullptr || task->hook != nullptr) {
            throw base::InvalidOperationException("The task is already being awaited.");
        }
        task->awaiter = &m_link;
        task->continuation = handle;
        task->parent = PromiseOf(handle);
    }

    decltype(auto) await_resume()
    {
        if (m_link.lost) {
            throw base::OperationCanceledException();
        }
        PromiseBase* task = m_link.task;
        if (task == nullptr) {
            throw base::InvalidOperationException("The task is empty.");
        }
        Unlink();
        task->observed = true;
        if (task->status != TaskStatus::Succeeded) {
            std::rethrow_exception(task->error);
        }
        if constexpr (!std::is_void_v<T>) {
            T& value = *static_cast<TaskPromise<T>*>(task)->value;
            if constexpr (Move) {
                return T(std::move(value));
            } else {
                return static_cast<T&>(value);
            }
        }
    }

private:
    void Unlink() noexcept
    {
        if (m_link.task != nullptr && m_link.task->awaiter == &m_link) {
            m_link.task->awaiter = nullptr;
            m_link.task->continuation = {};
            m_link.task->parent = nullptr;
        }
    }

    AwaitLink m_link;
};

template <class> struct IsTask : std::false_type
{
};
template <class T> struct IsTask<Task<T>> : std::true_type
{
};

} // namespace detail

template <class T> class [[nodiscard]] Task : public TaskBase
{
public:
    using promise_type = detail::TaskPromise<T>;
    using ResultType = T;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    // Binds the task to an object: once the object is gone, the task is never resumed again and ends
    // as cancelled at its next resumption. The last owner given wins.
    Task& AttachTo(const base::Trackable& owner) &
    {
        AttachOwner(owner);
        return *this;
    }
    Task&& AttachTo(const base::Trackable& owner) &&
    {
        AttachOwner(owner);
        return std::move(*this);
    }

    // The result of a finished task. Rethrows its failure or cancellation; InvalidOperation while it is
    // pending or empty.
    decltype(auto) Result() const
    {
        if (m_promise == nullptr) {
            throw base::InvalidOperationException("The task is empty.");
        }
        if (!m_promise->Settled()) {
            throw base::InvalidOperationException("The task has not completed.");
        }
        m_promise->observed = true;
        if (m_promise->status != TaskStatus::Succeeded) {
            std::rethrow_exception(m_promise->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<T&>(*static_cast<detail::TaskPromise<T>*>(m_promise)->value);
        }
    }

    // Awaiting a finished task does not suspend. One awaiter at a time.
    detail::TaskAwaiter<T, false> operator co_await() & noexcept { return detail::TaskAwaiter<T, false>(m_promise); }
    detail::TaskAwaiter<T, true> operator co_await() && noexcept { return detail::TaskAwaiter<T, true>(m_promise); }

private:
    friend struct detail::TaskPromise<T>;
    explicit Task(detail::PromiseBase* promise) noexcept : TaskBase(promise) {}
};

namespace detail {

template <class T> Task<T> TaskPromise<T>::get_return_object() noexcept
{
    self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<T>(this);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<void>(this);
}

} // namespace detail

// A task that has already succeeded.
[[nodiscard]] inline Task<void> CompletedTask()
{
    co_return;
}

template <class T> [[nodiscard]] Task<T> FromResult(T value)
{
    co_return std::move(value);
}

// A task that has already failed with `failure` (cancelled, when it is an OperationCanceledException).
// A null failure fails it with ArgumentNull.
template <class T = void> [[nodiscard]] Task<T> FromException(std::exception_ptr failure)
{
    co_await std::suspend_never{};
    if (!failure) {
        throw base::ArgumentNullException("failure");
    }
    std::rethrow_exception(failure);
}

template <class T = void> [[nodiscard]] Task<T> FromCanceled()
{
    return FromException<T>(std::make_exception_ptr(base::OperationCanceledException()));
}

} // namespace tasks
