#pragma once
// One running subscription to a timer observable. It keeps itself alive while it runs (the handles
// given out need not be kept) and lets go of itself when it completes or is disposed. It ticks from the
// scheduler's phases; when bound to owners it also checks them each Update and disposes itself once
// one is gone.

#include "platform/base/Lifetime.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subscription.h"
#include "platform/tasks/DelayType.h"
#include "platform/tasks/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rx::detail {

class TimerSubscription final : public tasks::Scheduler::Waiter,
                                public Subscription,
                                public std::enable_shared_from_this<TimerSubscription>
{
public:
    using Kind = Observable::Kind;

    static std::shared_ptr<TimerSubscription> Start(Kind kind, double seconds, tasks::DelayType type,
                                                    std::function<void(int64_t)> onNext,
                                                    std::function<void()> onCompleted);

    TimerSubscription(Kind kind, double seconds, tasks::DelayType type, std::function<void(int64_t)> onNext,
                      std::function<void()> onCompleted);
    ~TimerSubscription();
    TimerSubscription(const TimerSubscription&) = delete;
    TimerSubscription& operator=(const TimerSubscription&) = delete;

    // Stops the ticks; idempotent, and safe from inside its own callbacks.
    void Dispose() noexcept override;
    bool IsDisposed() const noexcept override { return m_disposed; }
    // Disposes the subscription once the owner is gone (at once, if it already is).
    void BindOwner(base::LifeToken owner) override;

private:
    struct OwnerWatch final : tasks::Scheduler::Waiter
    {
        TimerSubscription* self = nullptr;
        tasks::Scheduler::Ticket ticket;
        void Fire() override;
        void Dropped() override;
    };

    void Fire() override;
    void Dropped() override;
    void Arm();
    bool OwnersAlive() const noexcept;
    template <class Callback, class... Args> void Call(Callback& callback, Args... args);

    Kind m_kind;
    double m_seconds;
    tasks::DelayType m_type;
    double m_due = 0.0;
    int64_t m_count = 0;
    std::function<void(int64_t)> m_onNext;
    std::function<void()> m_onCompleted;
    std::vector<base::LifeToken> m_owners;
    tasks::Scheduler::Ticket m_ticket;
    OwnerWatch m_watch;
    std::shared_ptr<TimerSubscription> m_self;
    int m_calling = 0;
    bool m_disposed = false;
};

} // namespace rx::detail
