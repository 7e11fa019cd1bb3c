/*
 * Races a task against a token: a detached relay awaits the work, and one completion source takes
 * whichever comes first, the work's end or the cancellation.
 */
#include "platform/tasks/AttachCancellation.h"

#include "platform/tasks/CancellationTokenRegistration.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <exception>
#include <utility>

namespace tasks {

namespace {

Task<void> Relay(Task<void> work, TaskCompletionSource<void> done)
{
    try {
        co_await work;
        done.TrySetResult();
    } catch (...) {
        // After a cancellation nobody waits for this any more: it is dropped, not reported.
        done.TrySetException(std::current_exception());
    }
}

} // namespace

Task<void> AttachCancellation(Task<void> work, CancellationToken token)
{
    if (!token.CanBeCanceled()) {
        co_await work;
        co_return;
    }
    token.ThrowIfCancellationRequested();
    TaskCompletionSource<void> done;
    Task<void> relay = Relay(std::move(work), done);
    // Detached, so the relay and the work inside it outlive this coroutine when the wait is
    // cancelled.
    relay.Forget();
    auto onCancel = [done]() mutable { done.TrySetCanceled(); };
    // Held in this coroutine's frame, so the callback is withdrawn once the wait is over.
    CancellationTokenRegistration registration = token.Register(onCancel);
    Task<void> finished = done.GetTask();
    co_await finished;
}

} // namespace tasks
