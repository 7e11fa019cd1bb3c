#pragma once
// The main thread's scheduler: the frame loop hands it each frame's time readings and runs it once per
// phase; waits register with it and are resumed there.
//
// Design: a wait registers a Waiter (an object that stays put while it waits, usually an awaiter inside a
// coroutine frame) and gets a Ticket, a slot index plus the slot's generation. Queues hold tickets, not
// pointers, so a wait that is cancelled or destroyed only frees its slot and its queue entry goes stale;
// stale entries are skipped when reached and swept once they outnumber the live ones. Each phase keeps a
// list that is swapped with a spare before it runs, so what registers during a run waits for the next
// one; timers sit in one min-heap per clock and far frame counts in another. A frame therefore costs
// nothing per idle waiter and allocates nothing once the vectors have grown.

#include "platform/tasks/DelayType.h"
#include "platform/tasks/FrameTime.h"
#include "platform/tasks/Phase.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tasks {

namespace detail {
struct PromiseBase;
}

class Scheduler
{
public:
    // Something that waits for the scheduler. It must not move while registered, and must cancel its
    // ticket before it is destroyed unless the ticket has fired.
    class Waiter
    {
    public:
        // The wait is over. Runs on the main thread; the ticket is already spent.
        virtual void Fire() = 0;
        // Reset dropped the wait: it will never fire. The ticket is already spent.
        virtual void Dropped() {}

    protected:
        ~Waiter() = default;
    };

    // Names one registration. A default ticket names none.
    struct Ticket
    {
        uint32_t index = 0;
        uint32_t generation = 0;
        explicit operator bool() const noexcept { return generation != 0; }
    };

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the main thread (the thread that first asks for it).
    static Scheduler& Main();

    // Takes the frame's time readings; every wait reads these until the next frame begins.
    void BeginFrame(const FrameTime& now);
    // Resumes what waits for this phase of the current frame. Update first runs work posted with Post,
    // then frame waits, then timers that are due. Failures of callbacks go to the unobserved handler.
    void RunPhase(Phase phase);
    // Queues work for the next Update phase. Thread-safe.
    void Post(std::function<void()> work);
    // Blocks until work has been posted or deadline has passed; whether posted work is waiting. Lets the
    // frame loop start a frame as soon as work comes back from another thread.
    bool WaitForPosted(std::chrono::steady_clock::time_point deadline);
    // The readings given to the last BeginFrame.
    const FrameTime& Now() const noexcept { return m_now; }
    // Drops everything pending (for tests): waits are dropped, posted work discarded, detached tasks
    // destroyed, and the time readings return to zero. No task may be running on another thread.
    void Reset();

    bool IsMainThread() const noexcept { return std::this_thread::get_id() == m_mainThread; }
    // The current frame's reading of a clock, in seconds.
    double Clock(DelayType type) const noexcept;

    // Registers a wait for the next run of a phase (not the one running now). Main thread only.
    Ticket AtPhase(Phase phase, Waiter& waiter);
    // Registers a wait for the Update phase of the first frame whose frameCount is at least `frame`.
    Ticket AtFrame(int64_t frame, Waiter& waiter);
    // Registers a wait for the Update phase of the first frame whose clock reads at least `due`.
    Ticket AtTime(DelayType type, double due, Waiter& waiter);
    // Withdraws a registration and clears the ticket; false when it had already fired or been dropped.
    bool Cancel(Ticket& ticket) noexcept;
    bool IsWaiting(const Ticket& ticket) const noexcept;
    // Registrations that have neither fired nor been cancelled.
    std::size_t WaitingCount() const noexcept { return m_slots.size() - m_free.size(); }

    // Used by the task types: frames whose destruction had to wait until no task was running, and tasks
    // that were started without an owner waiting for them.
    void Bury(detail::PromiseBase& promise);
    void Adopt(detail::PromiseBase& promise) noexcept;
    void Disown(detail::PromiseBase& promise) noexcept;

private:
    enum Queue : uint8_t
    {
        kPhaseQueues = 0, // one per Phase
        kFrameHeap = 4,
        kTimerHeaps = 5, // one per DelayType
        kDeferred = 8,
        kQueueCount = 9,
    };

    struct Slot
    {
        Waiter* waiter = nullptr;
        uint32_t generation = 1;
        uint8_t queue = 0;
    };

    struct PhaseEntry
    {
        int64_t minFrame;
        Ticket ticket;
    };

    struct HeapEntry
    {
        double key;
        uint64_t sequence;
        Ticket ticket;
    };

    struct DeferredEntry
    {
        uint8_t queue;
        HeapEntry entry;
    };

    Ticket Register(Waiter& waiter, uint8_t queue);
    void PushHeap(uint8_t queue, HeapEntry entry);
    Waiter* Take(const Ticket& ticket) noexcept;
    void Fire(const Ticket& ticket);
    void RunPhaseList(Phase phase);
    void RunPosted();
    void RunHeap(uint8_t queue, double now);
    void Compact(uint8_t queue);
    void CollectGraves() noexcept;
    void CheckThread() const;

    FrameTime m_now;
    std::thread::id m_mainThread;

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
    std::array<std::vector<PhaseEntry>, 4> m_phases;
    std::vector<PhaseEntry> m_spare;
    std::array<std::vector<HeapEntry>, 4> m_heaps; // frame heap, then one per clock
    std::array<std::size_t, kQueueCount> m_stale{};
    std::vector<DeferredEntry> m_deferred;
    uint64_t m_sequence = 0;
    bool m_firingUpdate = false;

    std::mutex m_postMutex;
    std::condition_variable m_postedSignal;
    std::vector<std::function<void()>> m_posted;
    std::vector<std::function<void()>> m_running;

    std::vector<detail::PromiseBase*> m_graves;
    detail::PromiseBase* m_detached = nullptr;
};

} // namespace tasks
