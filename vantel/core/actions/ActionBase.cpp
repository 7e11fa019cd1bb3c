#include "vantel/core/actions/ActionBase.h"

#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/ThreadSwitchAwaiter.h"
#include "vantel/core/actions/ActionFactory.h"
#include "vantel/utils/SecureRandom.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace QX::Vantel {

namespace {

// Awaits work, handing its end to done; keeps the action alive while the work goes on.
tasks::Task<void> Relay(tasks::Task<void> work, tasks::TaskCompletionSource<void> done,
                        std::shared_ptr<ActionBase> keepAlive)
{
    try {
        co_await work;
        done.TrySetResult();
    } catch (...) {
        // Once the run was cancelled nobody looks at this any more: it is dropped, not reported.
        done.TrySetException(std::current_exception());
    }
    keepAlive.reset();
}

// Ends with work, or as cancelled as soon as token is; the work then runs on unobserved.
tasks::Task<void> TiedTo(tasks::Task<void> work, tasks::CancellationToken token, std::shared_ptr<ActionBase> keepAlive)
{
    tasks::TaskCompletionSource<void> done;
    tasks::Task<void> relay = Relay(std::move(work), done, std::move(keepAlive));
    relay.Forget();
    auto onCancel = [done]() mutable { done.TrySetCanceled(); };
    tasks::CancellationTokenRegistration registration = token.Register(onCancel);
    tasks::Task<void> finished = done.GetTask();
    co_await finished;
}

struct RunningFlag
{
    bool& flag;
    explicit RunningFlag(bool& running) : flag(running) { flag = true; }
    ~RunningFlag() { flag = false; }
};

} // namespace

tasks::Task<void> ActionBase::ExecuteAsync(tasks::CancellationTokenSource source)
{
    cts = std::move(source);
    return ExecuteAsync();
}

void ActionBase::Cancel()
{
    if (Cancellable() && cts)
        cts->Cancel();
}

tasks::Task<void> ActionBase::ExecuteAsync()
{
    std::shared_ptr<ActionBase> self = weak_from_this().lock();
    tasks::Task<std::string> making = NewId();
    std::string id = co_await making;
    m_ID = std::move(id);
    {
        RunningFlag running(m_IsRunning);
        tasks::Task<void> work = InternalExecuteAsync();
        if (cts) {
            tasks::Task<void> tied = TiedTo(std::move(work), cts->Token(), self);
            co_await tied;
        } else {
            co_await work;
        }
    }
    // Back into the pool; this is the action's disposal unless it was disposed before.
    if (!m_disposed)
        Dispose();
    else if (self)
        ActionFactory::RecycleAction(self);
}

std::size_t ActionBase::GetHashCode() const
{
    return m_ID ? std::hash<std::string>{}(*m_ID) : 0;
}

void ActionBase::OnDispose()
{
    m_disposed = true;
    if (std::shared_ptr<ActionBase> self = weak_from_this().lock())
        ActionFactory::RecycleAction(self);
}

tasks::Task<std::string> ActionBase::NewId()
{
    co_await tasks::SwitchToThreadPool();
    std::string id;
    std::exception_ptr failure;
    try {
        std::array<std::uint8_t, kIdLength> bytes{};
        Utils::SecureRandom::Fill(bytes);
        // 256 is a multiple of the alphabet's 64 letters, so the low six bits choose without bias.
        for (std::uint8_t byte : bytes)
            id.push_back(kIdAlphabet[byte & 63u]);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await tasks::SwitchToMainThread();
    if (failure)
        std::rethrow_exception(failure);
    co_return id;
}

} // namespace QX::Vantel
