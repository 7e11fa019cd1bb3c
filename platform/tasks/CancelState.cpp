/*
 * Carries a cancellation from its request to the registered callbacks. A request comes from a
 * direct call or from the CancelAfter timer, and both end in Cancel, which lets only the first one
 * through. Callbacks added before that wait in a list, and later ones run inside Add. Apart from
 * the atomic flag, the state has no locking.
 */
#include "platform/tasks/CancelState.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/CancellationTokenRegistration.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace tasks::detail {

CancelState::CancelState()
{
    m_timer.owner = this;
}

CancelState::~CancelState()
{
    if (m_timer.ticket) {
        Scheduler::Main().Cancel(m_timer.ticket);
    }
}

void CancelState::Cancel()
{
    // A callback may drop the last source or token.
    std::shared_ptr<CancelState> keep = shared_from_this();
    // The exchange also stops a callback that calls Cancel again from running the list a second
    // time.
    if (m_canceled.exchange(true, std::memory_order_acq_rel)) {
        return;
    }
    if (m_timer.ticket) {
        Scheduler::Main().Cancel(m_timer.ticket);
    }
    std::exception_ptr first;
    // One at a time from the live list, so a callback that disposes a later registration is honoured.
    while (!m_callbacks.empty()) {
        Callback callback = std::move(m_callbacks.front());
        // Taken off the list before it runs, so a callback that changes the list cannot disturb
        // the one in progress.
        m_callbacks.erase(m_callbacks.begin());
        try {
            callback.run();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    links.clear();
    if (first) {
        std::rethrow_exception(first);
    }
}

void CancelState::CancelAfter(double seconds, DelayType type)
{
    // NaN would fail the test for zero or less and reach the scheduler as a due time.
    if (std::isnan(seconds)) {
        throw base::ArgumentOutOfRangeException("seconds");
    }
    if (IsCanceled()) {
        return;
    }
    Scheduler& scheduler = Scheduler::Main();
    scheduler.Cancel(m_timer.ticket);
    if (seconds <= 0.0) {
        Cancel();
        return;
    }
    // With the chosen clock at 10.0 and 2.5 seconds asked for, the timer is due at 12.5.
    m_timer.ticket = scheduler.AtTime(type, scheduler.Clock(type) + seconds, m_timer);
}

uint64_t CancelState::Add(std::function<void()> callback)
{
    if (IsCanceled()) {
        callback();
        // Ids start at 1, so 0 can only mean that the callback has already run.
        return 0;
    }
    const uint64_t id = m_nextId++;
    m_callbacks.push_back(Callback{id, std::move(callback)});
    return id;
}

void CancelState::Remove(uint64_t id) noexcept
{
    auto found = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                              [id](const Callback& callback) { return callback.id == id; });
    if (found != m_callbacks.end()) {
        m_callbacks.erase(found);
    }
}

void CancelState::AfterTimer::Fire()
{
    // The ticket is spent once the timer fires; clearing it keeps Cancel from cancelling it again.
    ticket = Scheduler::Ticket{};
    owner->shared_from_this()->Cancel();
}

} // namespace tasks::detail
