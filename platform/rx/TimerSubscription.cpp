/*
 * Runs a timer as a chain of single scheduler waits: Arm queues one, Fire delivers a count and
 * arms the next, and Dispose breaks the chain. From Start until Dispose the object holds a shared
 * pointer to itself, so methods that may dispose it and still use its members take a second
 * reference first. Owners are checked before each delivery; the kinds that do not tick each frame
 * also have a watch that queues itself again for every Update while the owners live.
 */
#include "platform/rx/TimerSubscription.h"

#include <algorithm>
#include <utility>

namespace rx::detail {

using tasks::Phase;
using tasks::Scheduler;

std::shared_ptr<TimerSubscription> TimerSubscription::Start(Kind kind, double seconds, tasks::DelayType type,
                                                            std::function<void(int64_t)> onNext,
                                                            std::function<void()> onCompleted)
{
    auto subscription =
        std::make_shared<TimerSubscription>(kind, seconds, type, std::move(onNext), std::move(onCompleted));
    // This reference to itself keeps the object alive when the caller drops the returned pointer;
    // Dispose releases it.
    subscription->m_self = subscription;
    Scheduler& scheduler = Scheduler::Main();
    subscription->m_due = scheduler.Clock(type) + seconds;
    subscription->Arm();
    return subscription;
}

TimerSubscription::TimerSubscription(Kind kind, double seconds, tasks::DelayType type,
                                     std::function<void(int64_t)> onNext, std::function<void()> onCompleted)
    : m_kind(kind), m_seconds(seconds), m_type(type), m_onNext(std::move(onNext)), m_onCompleted(std::move(onCompleted))
{
    m_watch.self = this;
}

TimerSubscription::~TimerSubscription()
{
    if (m_ticket || m_watch.ticket) {
        Scheduler& scheduler = Scheduler::Main();
        scheduler.Cancel(m_ticket);
        scheduler.Cancel(m_watch.ticket);
    }
}

void TimerSubscription::Dispose() noexcept
{
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    Scheduler& scheduler = Scheduler::Main();
    scheduler.Cancel(m_ticket);
    scheduler.Cancel(m_watch.ticket);
    m_owners.clear();
    // A callback still on the call stack must not be destroyed while it runs, so Call clears both
    // once the last running one returns.
    if (m_calling == 0) {
        m_onNext = nullptr;
        m_onCompleted = nullptr;
    }
    // May be the last reference: nothing of this object is touched after it goes.
    std::shared_ptr<TimerSubscription> self = std::move(m_self);
}

void TimerSubscription::BindOwner(base::LifeToken owner)
{
    if (m_disposed) {
        return;
    }
    if (!owner.Alive()) {
        // Dispose drops m_self, so this reference keeps the object valid until the method returns.
        std::shared_ptr<TimerSubscription> keep = shared_from_this();
        Dispose();
        return;
    }
    m_owners.push_back(std::move(owner));
    const bool ticksEachFrame = m_kind == Kind::EveryUpdate || m_kind == Kind::EveryLateUpdate;
    // The kinds that tick each frame check owners in their own Fire. A Timer of 60 seconds would
    // otherwise notice a dead owner only when due. One watch serves all owners.
    if (!ticksEachFrame && !m_watch.ticket) {
        m_watch.ticket = Scheduler::Main().AtPhase(Phase::Update, m_watch);
    }
}

void TimerSubscription::Fire()
{
    // This wait is spent, so its ticket is cleared before anything below can reach Dispose and
    // cancel it.
    m_ticket = Scheduler::Ticket{};
    std::shared_ptr<TimerSubscription> keep = shared_from_this();
    if (m_disposed) {
        return;
    }
    if (!OwnersAlive()) {
        Dispose();
        return;
    }
    // The count goes up before the callback runs, and the old value is passed: the first tick gets
    // 0, the next 1.
    Call(m_onNext, m_count++);
    // The callback may have disposed the subscription; going on would queue a wait for one that
    // has ended.
    if (m_disposed) {
        return;
    }
    if (m_kind == Kind::Timer) {
        Call(m_onCompleted);
        Dispose();
        return;
    }
    if (m_kind == Kind::Interval) {
        // The next due time builds on the last due time, not on the current clock, so late ticks
        // do not add up: started at 10 with 2 seconds, it is due at 12, 14, 16.
        m_due += m_seconds;
    }
    Arm();
}

void TimerSubscription::Dropped()
{
    m_ticket = Scheduler::Ticket{};
    std::shared_ptr<TimerSubscription> keep = shared_from_this();
    Dispose();
}

void TimerSubscription::Arm()
{
    Scheduler& scheduler = Scheduler::Main();
    switch (m_kind) {
    case Kind::Timer:
    case Kind::Interval:
        m_ticket = scheduler.AtTime(m_type, m_due, *this);
        break;
    case Kind::EveryUpdate:
        m_ticket = scheduler.AtPhase(Phase::Update, *this);
        break;
    case Kind::EveryLateUpdate:
        m_ticket = scheduler.AtPhase(Phase::LateUpdate, *this);
        break;
    }
}

bool TimerSubscription::OwnersAlive() const noexcept
{
    // With no owners this is true, so an unbound subscription runs on; with several, one that is
    // gone is enough to end it.
    return std::all_of(m_owners.begin(), m_owners.end(), [](const base::LifeToken& owner) { return owner.Alive(); });
}

template <class Callback, class... Args> void TimerSubscription::Call(Callback& callback, Args... args)
{
    // Dispose reads this depth to know whether a callback is running. The callback is a reference
    // to a member, so the caller must keep the object alive, as Fire does.
    ++m_calling;
    try {
        if (callback) {
            callback(args...);
        }
    } catch (...) {
        // A failing observer ends its subscription; the failure goes on to the scheduler's report.
        --m_calling;
        Dispose();
        if (m_calling == 0) {
            m_onNext = nullptr;
            m_onCompleted = nullptr;
        }
        throw;
    }
    --m_calling;
    if (m_disposed && m_calling == 0) {
        m_onNext = nullptr;
        m_onCompleted = nullptr;
    }
}

void TimerSubscription::OwnerWatch::Fire()
{
    ticket = Scheduler::Ticket{};
    std::shared_ptr<TimerSubscription> keep = self->shared_from_this();
    if (self->m_disposed) {
        return;
    }
    if (!self->OwnersAlive()) {
        self->Dispose();
        return;
    }
    ticket = Scheduler::Main().AtPhase(Phase::Update, *this);
}

void TimerSubscription::OwnerWatch::Dropped()
{
    ticket = Scheduler::Ticket{};
    std::shared_ptr<TimerSubscription> keep = self->shared_from_this();
    self->Dispose();
}

} // namespace rx::detail
