/*
 * Turns a request for a time, frame, phase or condition into a scheduler registration and resumes
 * the waiting coroutine once it is met or cancelled. Suspend arms the wait and then listens to the
 * token; Fire and OnCanceled both end in ResumeNow, and await_resume reports the outcome.
 */
#include "platform/tasks/SchedulerAwaiter.h"

#include "platform/base/Exceptions.h"

#include <utility>

namespace tasks {
namespace {

Task<void> AwaitAsTask(SchedulerAwaiter awaiter)
{
    // Awaited as an lvalue, the awaiter stays in this coroutine's frame, so the address registered
    // with the scheduler remains valid.
    co_await awaiter;
}

} // namespace

SchedulerAwaiter::SchedulerAwaiter(Request request, CancellationToken token) noexcept
    : m_request(std::move(request)), m_token(std::move(token))
{
}

SchedulerAwaiter::SchedulerAwaiter(SchedulerAwaiter&& other) noexcept
    : m_request(std::move(other.m_request)), m_token(std::move(other.m_token))
{
}

SchedulerAwaiter::~SchedulerAwaiter()
{
    if (m_ticket) {
        Scheduler::Main().Cancel(m_ticket);
    }
}

bool SchedulerAwaiter::await_ready() noexcept
{
    // Tested before the request, so even a wait of zero seconds throws when its token is already
    // cancelled.
    if (m_token.IsCancellationRequested()) {
        m_canceled = true;
        return true;
    }
    switch (m_request.kind) {
    case Kind::Time:
        return m_request.seconds <= 0.0;
    case Kind::Frame:
        return m_request.frames <= 0;
    case Kind::Phase:
    case Kind::Condition:
        return false;
    }
    return false;
}

void SchedulerAwaiter::await_resume()
{
    m_registration.Dispose();
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    if (m_canceled) {
        throw base::OperationCanceledException();
    }
}

Task<void> SchedulerAwaiter::AsTask() &&
{
    return AwaitAsTask(std::move(*this));
}

void SchedulerAwaiter::Suspend(std::coroutine_handle<> handle, detail::PromiseBase* promise)
{
    m_handle = handle;
    m_promise = promise;
    // Armed before the token is registered, so that OnCanceled has a ticket to withdraw.
    Arm();
    if (m_token.CanBeCanceled()) {
        m_registration = m_token.Register([this] { OnCanceled(); });
    }
}

void SchedulerAwaiter::Arm()
{
    Scheduler& scheduler = Scheduler::Main();
    switch (m_request.kind) {
    case Kind::Time:
        // With the clock at 12.5 and a wait of 2 seconds, the wait is due at 14.5.
        m_ticket = scheduler.AtTime(m_request.clock, scheduler.Clock(m_request.clock) + m_request.seconds, *this);
        break;
    case Kind::Frame:
        m_ticket = scheduler.AtFrame(scheduler.Now().frameCount + m_request.frames, *this);
        break;
    case Kind::Phase:
        m_ticket = scheduler.AtPhase(m_request.phase, *this);
        break;
    case Kind::Condition:
        m_ticket = scheduler.AtPhase(Phase::Update, *this);
        break;
    }
}

void SchedulerAwaiter::Fire()
{
    // The ticket is already spent; clearing it keeps the destructor from cancelling it.
    m_ticket = Scheduler::Ticket{};
    if (m_request.kind == Kind::Condition) {
        bool done = true;
        // The predicate is part of the waiting task: while it runs, frames it drops are only buried,
        // so this awaiter outlives the call.
        ++detail::RunningBodies();
        try {
            done = m_request.predicate() == m_request.until;
        } catch (...) {
            // done is still true here, so a throwing predicate ends the wait and await_resume
            // rethrows its exception.
            m_failure = std::current_exception();
        }
        --detail::RunningBodies();
        if (!done) {
            m_ticket = Scheduler::Main().AtPhase(Phase::Update, *this);
            return;
        }
    }
    ResumeNow();
}

void SchedulerAwaiter::OnCanceled()
{
    // Withdrawn first, so the scheduler cannot fire this wait as well.
    Scheduler::Main().Cancel(m_ticket);
    m_canceled = true;
    ResumeNow();
}

void SchedulerAwaiter::ResumeNow() noexcept
{
    // The callback captures this awaiter, so it is removed before the coroutine runs on. Resuming
    // may destroy the awaiter, so nothing may follow it.
    m_registration.Dispose();
    detail::Resume(m_handle, m_promise);
}

} // namespace tasks
