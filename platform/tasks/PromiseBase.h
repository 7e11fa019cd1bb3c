#pragma once
// The state every task coroutine shares, whatever its result type, and the rules for resuming and
// destroying task frames.
//
// Design: a task starts at once and runs until its first real suspension. Whoever waits on it is recorded
// as its continuation, and `parent` points at the task whose frame keeps it (its awaiter, or the
// combinator that holds it), so that a resumption can walk up the chain and refuse to run anything whose
// owner has gone. Frames are destroyed at once when no task body is running on any thread; otherwise
// the frame is marked abandoned (never resumed again) and buried with the scheduler, which destroys it
// before its next phase. Every co_await inside a task goes through await_transform, which keeps a
// per-thread count of running task bodies, so "is anything running" is always known.

#include "platform/base/Lifetime.h"
#include "platform/tasks/TaskStatus.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace tasks::detail {

struct PromiseBase;

// Task bodies running on this thread right now.
int& RunningBodies() noexcept;
// Tasks that hopped to a worker thread and have not come back to the main thread.
std::atomic<int>& TasksOffMainThread() noexcept;

// Told instead of a continuation when a task ends; answers the coroutine to resume next.
using CompletionHook = std::coroutine_handle<> (*)(void* context, PromiseBase& finished) noexcept;

// The awaiter side of a link between one awaiting coroutine and the task it waits for. Whichever of the
// two goes first clears the other's pointer.
struct AwaitLink
{
    PromiseBase* task = nullptr;
    bool lost = false; // the task was destroyed while awaited
};

struct PromiseBase
{
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error; // the failure, or the cancellation exception
    bool finished = false;    // reached its final suspension point, as the main thread sees it
    bool observed = false;    // its failure was rethrown to, or read by, someone
    bool abandoned = false;   // stopped: never resumed, its frame waits to be destroyed
    bool detached = false;    // forgotten: destroys itself when done
    bool reportFailure = false;
    bool onWorker = false;
    bool hasOwner = false;
    base::LifeToken owner;

    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;
    PromiseBase* parent = nullptr;
    AwaitLink* awaiter = nullptr;
    CompletionHook hook = nullptr;
    void* hookContext = nullptr;

    PromiseBase* detachedPrev = nullptr;
    PromiseBase* detachedNext = nullptr;

    struct InitialAwaiter
    {
        bool await_ready() const noexcept { return true; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { ++RunningBodies(); }
    };

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) const noexcept
        {
            return OnFinalSuspend(handle.promise());
        }
        void await_resume() const noexcept {}
    };

    // Counts the body as suspended from the moment it hands itself to an awaiter.
    template <class Awaiter> struct Tracked
    {
        Awaiter inner;
        bool suspended = false;

        bool await_ready() { return inner.await_ready(); }
        template <class P> auto await_suspend(std::coroutine_handle<P> handle)
        {
            suspended = true;
            --RunningBodies();
            try {
                return inner.await_suspend(handle);
            } catch (...) {
                suspended = false;
                ++RunningBodies();
                throw;
            }
        }
        decltype(auto) await_resume()
        {
            if (suspended) {
                ++RunningBodies();
            }
            return inner.await_resume();
        }
    };

    InitialAwaiter initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    template <class A> auto await_transform(A&& awaitable)
    {
        using Inner = decltype(GetAwaiter(std::forward<A>(awaitable)));
        return Tracked<Inner>{GetAwaiter(std::forward<A>(awaitable))};
    }

    bool Settled() const noexcept { return finished || abandoned; }
    // Ends a pending task as cancelled without running it further.
    void CancelPending() noexcept;

private:
    template <class A> static decltype(auto) GetAwaiter(A&& awaitable)
    {
        if constexpr (requires { std::forward<A>(awaitable).operator co_await(); }) {
            return std::forward<A>(awaitable).operator co_await();
        } else if constexpr (requires { operator co_await(std::forward<A>(awaitable)); }) {
            return operator co_await(std::forward<A>(awaitable));
        } else {
            return std::forward<A>(awaitable);
        }
    }

    static std::coroutine_handle<> OnFinalSuspend(PromiseBase& promise) noexcept;
};

// The task promise of a coroutine handle, or null when the coroutine is not one of ours.
template <class P> PromiseBase* PromiseOf(std::coroutine_handle<P> handle) noexcept
{
    if constexpr (std::is_base_of_v<PromiseBase, P>) {
        return &handle.promise();
    } else {
        return nullptr;
    }
}

// The coroutine to resume in place of `handle` (whose task promise is `promise`, or null): the handle
// itself when every task up its chain still has a live owner, otherwise a no-op, after the highest task
// whose owner is gone has been ended as cancelled (its awaiter, if any, is resumed to see that).
std::coroutine_handle<> Admit(std::coroutine_handle<> handle, PromiseBase* promise) noexcept;

// Resumes through Admit.
inline void Resume(std::coroutine_handle<> handle, PromiseBase* promise) noexcept
{
    Admit(handle, promise).resume();
}

// What the main thread does once a task's body has ended: tells its awaiter, hook or owner.
std::coroutine_handle<> Complete(PromiseBase& promise) noexcept;

// Destroys the frame now when no task body is running anywhere, else abandons and buries it.
void DestroyFrame(PromiseBase& promise) noexcept;

// Lets go of a task frame held by a Task object (its destructor, or being replaced).
void Release(PromiseBase& promise) noexcept;

} // namespace tasks::detail
