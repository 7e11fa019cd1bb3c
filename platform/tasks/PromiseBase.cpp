/*
 * Decides what happens when a task ends, is dropped or loses its owner. An ended body passes
 * through OnFinalSuspend to Complete, by way of a post to the main thread if it ended on a worker.
 * Complete then hands control to the hook or the continuation, or cleans up a detached task. Admit
 * checks the chain of parents for gone owners before a waiter is resumed. Release drops a task,
 * and DestroyFrame puts off freeing an unfinished frame while other bodies may be running.
 */
#include "platform/tasks/PromiseBase.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/UnobservedHandler.h"

namespace tasks::detail {
namespace {

void ReportIfUnobserved(PromiseBase& promise) noexcept
{
    if (promise.status == TaskStatus::Faulted && !promise.observed) {
        promise.observed = true;
        ReportUnobserved(promise.error);
    }
}

} // namespace

int& RunningBodies() noexcept
{
    // Counted per thread, so bodies on a worker do not show here; TasksOffMainThread covers those.
    thread_local int count = 0;
    return count;
}

std::atomic<int>& TasksOffMainThread() noexcept
{
    static std::atomic<int> count{0};
    return count;
}

void PromiseBase::unhandled_exception() noexcept
{
    if (status != TaskStatus::Pending) {
        return; // ended after it was abandoned; nobody sees it
    }
    error = std::current_exception();
    try {
        // Rethrown to sort it by type: an OperationCanceledException ends the task as cancelled,
        // anything else as faulted.
        throw;
    } catch (const base::OperationCanceledException&) {
        status = TaskStatus::Canceled;
    } catch (...) {
        status = TaskStatus::Faulted;
    }
}

void PromiseBase::CancelPending() noexcept
{
    if (status == TaskStatus::Pending) {
        status = TaskStatus::Canceled;
        error = std::make_exception_ptr(base::OperationCanceledException());
    }
}

std::coroutine_handle<> PromiseBase::OnFinalSuspend(PromiseBase& promise) noexcept
{
    // The count belongs to this thread, so it is lowered here and not in the posted call.
    --RunningBodies();
    Scheduler& scheduler = Scheduler::Main();
    if (!scheduler.IsMainThread()) {
        // Ended on a worker thread: whoever waits hears of it on the main thread.
        if (promise.onWorker || promise.continuation || promise.hook || promise.detached || promise.reportFailure) {
            PromiseBase* finished = &promise;
            // Complete answers a no-op handle when nobody is to be resumed, so resume can be
            // called on it regardless.
            scheduler.Post([finished] { Complete(*finished).resume(); });
        } else {
            promise.finished = true; // made and ended on that thread; nobody on the main thread waits
        }
        return std::noop_coroutine();
    }
    return Complete(promise);
}

std::coroutine_handle<> Complete(PromiseBase& promise) noexcept
{
    // The flag is cleared along with the count, so a task is subtracted only once.
    if (promise.onWorker) {
        promise.onWorker = false;
        --TasksOffMainThread();
    }
    promise.finished = true;
    if (promise.abandoned) {
        return std::noop_coroutine();
    }
    if (promise.hook) {
        // Taken out before the call, so the hook cannot be called twice for one task.
        CompletionHook hook = std::exchange(promise.hook, nullptr);
        return hook(std::exchange(promise.hookContext, nullptr), promise);
    }
    if (promise.continuation) {
        std::coroutine_handle<> next = std::exchange(promise.continuation, {});
        return Admit(next, std::exchange(promise.parent, nullptr));
    }
    if (promise.detached) {
        ReportIfUnobserved(promise);
        // Disowned first, because the promise lives inside the frame that destroy frees.
        Scheduler::Main().Disown(promise);
        promise.self.destroy();
        return std::noop_coroutine();
    }
    if (promise.reportFailure) {
        ReportIfUnobserved(promise);
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Admit(std::coroutine_handle<> handle, PromiseBase* promise) noexcept
{
    PromiseBase* dead = nullptr;
    // The walk goes on past a dead owner to find the highest one. If the owners of a task and of
    // its grandparent are both gone, the grandparent is ended and the parent between them does not
    // run either.
    for (PromiseBase* p = promise; p != nullptr; p = p->parent) {
        if (p->abandoned) {
            return std::noop_coroutine();
        }
        if (p->hasOwner && !p->owner.Alive()) {
            dead = p;
        }
    }
    if (dead == nullptr) {
        return handle;
    }
    // Everything from `handle` up to `dead` belongs to a gone owner: it never runs again. `dead` ends as
    // cancelled, and whoever waits for it (alive, since `dead` is the highest) hears so.
    dead->abandoned = true;
    dead->CancelPending();
    if (dead->hook) {
        CompletionHook hook = std::exchange(dead->hook, nullptr);
        return hook(std::exchange(dead->hookContext, nullptr), *dead);
    }
    if (dead->continuation) {
        std::coroutine_handle<> next = std::exchange(dead->continuation, {});
        return Admit(next, std::exchange(dead->parent, nullptr));
    }
    if (dead->detached) {
        Scheduler::Main().Disown(*dead);
        DestroyFrame(*dead);
    }
    return std::noop_coroutine();
}

void DestroyFrame(PromiseBase& promise) noexcept
{
    // A running body may be further up this call stack or on a worker and still use the frame, so
    // the frame is destroyed at once only when both counts are zero.
    if (RunningBodies() == 0 && TasksOffMainThread().load() == 0) {
        promise.self.destroy();
        return;
    }
    // Marked first, so that Complete and Admit stop here if the body still reaches its end.
    promise.abandoned = true;
    promise.CancelPending();
    Scheduler::Main().Bury(promise);
}

void Release(PromiseBase& promise) noexcept
{
    // A finished body will not run again, so its frame can go without the checks in DestroyFrame.
    if (promise.finished) {
        ReportIfUnobserved(promise);
        promise.self.destroy();
        return;
    }
    promise.hook = nullptr;
    promise.hookContext = nullptr;
    if (promise.awaiter == nullptr) {
        DestroyFrame(promise);
        return;
    }
    // Someone still awaits this task: it is told the task was cancelled.
    AwaitLink* link = std::exchange(promise.awaiter, nullptr);
    link->task = nullptr;
    link->lost = true;
    // Both are read out before DestroyFrame, which may free the promise that holds them.
    std::coroutine_handle<> next = std::exchange(promise.continuation, {});
    PromiseBase* parent = std::exchange(promise.parent, nullptr);
    DestroyFrame(promise);
    if (next) {
        Resume(next, parent);
    }
}

} // namespace tasks::detail
