#pragma once
// The awaiter behind the frame-driven waits (Delay, DelayFrame, NextFrame, Yield, WaitUntil, WaitWhile).
// It lives in the awaiting coroutine's frame and registers itself with the scheduler, so a wait
// allocates nothing; destroying it withdraws the registration.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenRegistration.h"
#include "platform/tasks/DelayType.h"
#include "platform/tasks/Phase.h"
#include "platform/tasks/PromiseBase.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace tasks {

class [[nodiscard]] SchedulerAwaiter final : public Scheduler::Waiter
{
public:
    enum class Kind
    {
        Time,
        Frame,
        Phase,
        Condition,
    };

    // Made by the functions of Waits.h.
    struct Request
    {
        Kind kind = Kind::Phase;
        double seconds = 0.0;
        DelayType clock = DelayType::Scaled;
        int64_t frames = 0;
        Phase phase = Phase::Update;
        std::function<bool()> predicate;
        bool until = true; // resume once the predicate gives this
    };

    SchedulerAwaiter(Request request, CancellationToken token) noexcept;
    // Only before it is awaited.
    SchedulerAwaiter(SchedulerAwaiter&& other) noexcept;
    SchedulerAwaiter& operator=(SchedulerAwaiter&&) = delete;
    ~SchedulerAwaiter();

    bool await_ready() noexcept;
    template <class P> void await_suspend(std::coroutine_handle<P> handle)
    {
        Suspend(handle, detail::PromiseOf(handle));
    }
    // Throws OperationCanceledException when the token cancelled the wait, or what the predicate threw.
    void await_resume();

    // The wait as a task, for WhenAll, WhenAny and the like.
    [[nodiscard]] Task<void> AsTask() &&;

private:
    void Suspend(std::coroutine_handle<> handle, detail::PromiseBase* promise);
    void Arm();
    void Fire() override;
    void OnCanceled();
    void ResumeNow() noexcept;

    Request m_request;
    CancellationToken m_token;
    CancellationTokenRegistration m_registration;
    Scheduler::Ticket m_ticket;
    std::coroutine_handle<> m_handle;
    detail::PromiseBase* m_promise = nullptr;
    std::exception_ptr m_failure;
    bool m_canceled = false;
};

} // namespace tasks
