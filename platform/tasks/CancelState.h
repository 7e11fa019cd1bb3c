#pragma once
// The shared state behind a cancellation source and its tokens: the flag, the callbacks registered on
// it, and the timer of CancelAfter. Callbacks run once, in registration order, when it is cancelled.

#include "platform/tasks/DelayType.h"
#include "platform/tasks/Scheduler.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tasks {
class CancellationTokenRegistration;
}

namespace tasks::detail {

class CancelState : public std::enable_shared_from_this<CancelState>
{
public:
    CancelState();
    ~CancelState();
    CancelState(const CancelState&) = delete;
    CancelState& operator=(const CancelState&) = delete;

    // Readable from any thread.
    bool IsCanceled() const noexcept { return m_canceled.load(std::memory_order_acquire); }
    // Sets the flag and runs the callbacks. The first callback failure is rethrown after all have run.
    void Cancel();
    void CancelAfter(double seconds, DelayType type);

    // Adds a callback and answers its id; when already cancelled, runs it at once and answers 0.
    uint64_t Add(std::function<void()> callback);
    void Remove(uint64_t id) noexcept;

    // Registrations on the sources this one is linked to.
    std::vector<CancellationTokenRegistration> links;

private:
    struct AfterTimer final : Scheduler::Waiter
    {
        CancelState* owner = nullptr;
        Scheduler::Ticket ticket;
        void Fire() override;
    };

    struct Callback
    {
        uint64_t id;
        std::function<void()> run;
    };

    std::atomic<bool> m_canceled{false};
    std::vector<Callback> m_callbacks;
    uint64_t m_nextId = 1;
    AfterTimer m_timer;
};

} // namespace tasks::detail
