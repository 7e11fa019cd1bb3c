#pragma once
// A task completed by hand, for wrapping callback APIs. Copies share one source. Main thread only.
// Awaiters wait in a list on the shared state and are resumed inline, in the order they began waiting,
// when the source completes; an awaiter destroyed meanwhile leaves the list, so none is resumed twice
// or after it is gone.

#include "platform/base/Exceptions.h"
#include "platform/tasks/PromiseBase.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskStatus.h"

#include <algorithm>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tasks {

namespace detail {

struct SourceWaiter
{
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
};

template <class T> struct SourceState
{
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    TaskStatus status = TaskStatus::Pending;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::vector<SourceWaiter*> waiters;

    void Resolve()
    {
        while (!waiters.empty()) {
            SourceWaiter* waiter = waiters.front();
            waiters.erase(waiters.begin());
            Resume(waiter->handle, waiter->promise);
        }
    }
};

} // namespace detail

template <class T = void> class TaskCompletionSource
{
    using State = detail::SourceState<T>;
    using Value = typename State::Stored;

public:
    TaskCompletionSource() : m_state(std::make_shared<State>()) {}

    // A new task that ends with the source. Each call gives another task.
    [[nodiscard]] Task<T> GetTask() const { return AwaitState(m_state); }
    TaskStatus Status() const noexcept { return m_state->status; }

    // Completion: each Set* throws InvalidOperation when the source has already completed; the TrySet*
    // forms answer false instead. Awaiters resume inline before these return.
    void SetResult(Value result) requires(!std::is_void_v<T>)
    {
        if (!TrySetResult(std::move(result))) {
            throw AlreadyCompleted();
        }
    }
    void SetResult() requires std::is_void_v<T>
    {
        if (!TrySetResult()) {
            throw AlreadyCompleted();
        }
    }
    void SetException(std::exception_ptr failure)
    {
        if (!TrySetException(std::move(failure))) {
            throw AlreadyCompleted();
        }
    }
    void SetCanceled()
    {
        if (!TrySetCanceled()) {
            throw AlreadyCompleted();
        }
    }

    bool TrySetResult(Value result) requires(!std::is_void_v<T>)
    {
        if (m_state->status != TaskStatus::Pending) {
            return false;
        }
        m_state->value.emplace(std::move(result));
        return Finish(TaskStatus::Succeeded, nullptr);
    }
    bool TrySetResult() requires std::is_void_v<T> { return Finish(TaskStatus::Succeeded, nullptr); }
    // A null failure throws ArgumentNull.
    bool TrySetException(std::exception_ptr failure)
    {
        if (!failure) {
            throw base::ArgumentNullException("failure");
        }
        return Finish(TaskStatus::Faulted, std::move(failure));
    }
    bool TrySetCanceled()
    {
        return Finish(TaskStatus::Canceled, std::make_exception_ptr(base::OperationCanceledException()));
    }

    // Awaiting the source itself gives a copy of its result (or rethrows) without making a task.
    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<State> state) noexcept : m_state(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() { std::erase(m_state->waiters, &m_waiter); }

        bool await_ready() const noexcept { return m_state->status != TaskStatus::Pending; }
        template <class P> void await_suspend(std::coroutine_handle<P> handle)
        {
            m_waiter.handle = handle;
            m_waiter.promise = detail::PromiseOf(handle);
            m_state->waiters.push_back(&m_waiter);
        }
        T await_resume() const
        {
            if (m_state->status != TaskStatus::Succeeded) {
                std::rethrow_exception(m_state->error);
            }
            if constexpr (!std::is_void_v<T>) {
                return *m_state->value;
            }
        }

    private:
        std::shared_ptr<State> m_state;
        detail::SourceWaiter m_waiter;
    };

    Awaiter operator co_await() const noexcept { return Awaiter(m_state); }

private:
    static base::InvalidOperationException AlreadyCompleted()
    {
        return base::InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }

    static Task<T> AwaitState(std::shared_ptr<State> state)
    {
        if constexpr (std::is_void_v<T>) {
            co_await Awaiter(std::move(state));
        } else {
            co_return co_await Awaiter(std::move(state));
        }
    }

    bool Finish(TaskStatus status, std::exception_ptr error)
    {
        // Holding the state keeps it alive if a resumed awaiter drops the last copy of the source.
        std::shared_ptr<State> state = m_state;
        if (state->status != TaskStatus::Pending) {
            return false;
        }
        state->status = status;
        state->error = std::move(error);
        state->Resolve();
        return true;
    }

    std::shared_ptr<State> m_state;
};

} // namespace tasks
