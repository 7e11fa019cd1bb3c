/*
 * Keeps waiters in reusable slots and fires them from phase lists and heaps, so that tasks resume
 * at fixed points of a frame. A registration takes a slot and queues its ticket; running a phase
 * removes the ticket from its queue, spends it and then calls the waiter. BeginFrame comes before
 * a frame's phases, because due entries are judged by the readings it stores. Posted work is
 * shared between threads behind a mutex, while the slots and queues have no lock and belong to the
 * main thread.
 */
#include "platform/tasks/Scheduler.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/PromiseBase.h"
#include "platform/tasks/UnobservedHandler.h"

#include <algorithm>

namespace tasks {
namespace {

// Orders a std heap so that its front is the earliest entry; equal keys keep registration order.
template <class Entry> bool Later(const Entry& a, const Entry& b) noexcept
{
    return a.key > b.key || (a.key == b.key && a.sequence > b.sequence);
}

// Heaps with no more stale entries than this are not rebuilt on a cancel; RunHeap skips those
// entries when it reaches them.
constexpr std::size_t kCompactAbove = 32;

} // namespace

Scheduler::Scheduler() : m_mainThread(std::this_thread::get_id()) {}

Scheduler::~Scheduler() = default;

Scheduler& Scheduler::Main()
{
    // Never destroyed: frames and subscriptions may still reach it while the program exits.
    static Scheduler* main = new Scheduler();
    return *main;
}

void Scheduler::BeginFrame(const FrameTime& now)
{
    m_now = now;
    CollectGraves();
}

void Scheduler::RunPhase(Phase phase)
{
    CollectGraves();
    if (phase != Phase::Update) {
        RunPhaseList(phase);
        return;
    }
    m_firingUpdate = true;
    // A destructor does this so that deferred entries reach their heaps even if Update is left by
    // an exception. The flag must be cleared first: otherwise PushHeap would append to m_deferred
    // while it is being walked. Entries cancelled in the meantime are left out, which is why the
    // stale count can return to zero.
    struct EndOfUpdate
    {
        Scheduler& self;
        ~EndOfUpdate()
        {
            self.m_firingUpdate = false;
            for (const DeferredEntry& deferred : self.m_deferred) {
                if (self.IsWaiting(deferred.entry.ticket)) {
                    self.m_slots[deferred.entry.ticket.index].queue = deferred.queue;
                    self.PushHeap(deferred.queue, deferred.entry);
                }
            }
            self.m_deferred.clear();
            self.m_stale[kDeferred] = 0;
        }
    } endOfUpdate{*this};

    RunPosted();
    RunPhaseList(Phase::Update);
    RunHeap(kFrameHeap, static_cast<double>(m_now.frameCount));
    RunHeap(kTimerHeaps + static_cast<uint8_t>(DelayType::Scaled), m_now.time);
    RunHeap(kTimerHeaps + static_cast<uint8_t>(DelayType::Unscaled), m_now.unscaledTime);
    RunHeap(kTimerHeaps + static_cast<uint8_t>(DelayType::Realtime), m_now.realtimeSinceStartup);
}

void Scheduler::Post(std::function<void()> work)
{
    {
        // The lock covers only the push, so the woken thread does not have to wait for the
        // notifier to let go of it.
        std::lock_guard lock(m_postMutex);
        m_posted.push_back(std::move(work));
    }
    m_postedSignal.notify_one();
}

bool Scheduler::WaitForPosted(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_postMutex);
    // The condition is tested before sleeping and after each wake-up, so work posted earlier is
    // seen at once and a spurious wake-up does not end the wait.
    return m_postedSignal.wait_until(lock, deadline, [this] { return !m_posted.empty(); });
}

void Scheduler::Reset()
{
    {
        std::lock_guard lock(m_postMutex);
        m_posted.clear();
    }
    m_running.clear();
    // The ticket is spent before Dropped is called, and the size is read again on each pass
    // because Dropped may register more. Slots keep their generations, so tickets from before the
    // reset do not match later registrations.
    for (uint32_t index = 0; index < m_slots.size(); ++index) {
        Waiter* waiter = m_slots[index].waiter;
        if (waiter == nullptr) {
            continue;
        }
        Take(Ticket{index, m_slots[index].generation});
        waiter->Dropped();
    }
    for (auto& list : m_phases) {
        list.clear();
    }
    m_spare.clear();
    for (auto& heap : m_heaps) {
        heap.clear();
    }
    m_deferred.clear();
    m_stale.fill(0);
    m_sequence = 0;
    m_firingUpdate = false;

    // CollectGraves does nothing while this count is nonzero, or while a task body runs here, so
    // the loop below relies on both being zero. It repeats because destroying one frame can bury
    // or adopt others.
    detail::TasksOffMainThread() = 0;
    while (!m_graves.empty() || m_detached != nullptr) {
        CollectGraves();
        if (m_detached != nullptr) {
            detail::PromiseBase* task = m_detached;
            // The list links live inside the frame, so the task must be unlinked before it is
            // destroyed.
            Disown(*task);
            task->self.destroy();
        }
    }
    m_now = FrameTime{};
}

double Scheduler::Clock(DelayType type) const noexcept
{
    switch (type) {
    case DelayType::Scaled:
        return m_now.time;
    case DelayType::Unscaled:
        return m_now.unscaledTime;
    case DelayType::Realtime:
        return m_now.realtimeSinceStartup;
    }
    return m_now.time;
}

Scheduler::Ticket Scheduler::AtPhase(Phase phase, Waiter& waiter)
{
    const auto queue = static_cast<uint8_t>(kPhaseQueues + static_cast<uint8_t>(phase));
    Ticket ticket = Register(waiter, queue);
    m_phases[static_cast<std::size_t>(phase)].push_back(PhaseEntry{0, ticket});
    return ticket;
}

Scheduler::Ticket Scheduler::AtFrame(int64_t frame, Waiter& waiter)
{
    // At frame 10, a wait for frame 11 goes into the Update list and one for frame 13 into the
    // heap. The list entry keeps its frame number, so a wait made before Update of frame 10 is not
    // fired by that same Update.
    if (frame <= m_now.frameCount + 1) {
        // The common next-frame wait: a plain list is cheaper than the heap.
        const auto queue = static_cast<uint8_t>(kPhaseQueues + static_cast<uint8_t>(Phase::Update));
        Ticket ticket = Register(waiter, queue);
        m_phases[static_cast<std::size_t>(Phase::Update)].push_back(PhaseEntry{frame, ticket});
        return ticket;
    }
    Ticket ticket = Register(waiter, kFrameHeap);
    PushHeap(kFrameHeap, HeapEntry{static_cast<double>(frame), ++m_sequence, ticket});
    return ticket;
}

Scheduler::Ticket Scheduler::AtTime(DelayType type, double due, Waiter& waiter)
{
    const auto queue = static_cast<uint8_t>(kTimerHeaps + static_cast<uint8_t>(type));
    Ticket ticket = Register(waiter, queue);
    PushHeap(queue, HeapEntry{due, ++m_sequence, ticket});
    return ticket;
}

bool Scheduler::Cancel(Ticket& ticket) noexcept
{
    if (!IsWaiting(ticket)) {
        ticket = Ticket{};
        return false;
    }
    const uint8_t queue = m_slots[ticket.index].queue;
    Take(ticket);
    ticket = Ticket{};
    // Phase lists need no stale count, since each run empties them. For a heap of 70 entries, the
    // 35th stale one gives 70 > 70 and changes nothing; the 36th gives 72 > 70 and the rebuild
    // leaves 34. Rebuilding is held back during Update, when RunHeap may be working through the
    // heap, and kDeferred has no heap at all.
    if (queue >= kFrameHeap) {
        ++m_stale[queue];
        if (!m_firingUpdate && queue != kDeferred) {
            const std::size_t size = m_heaps[queue - kFrameHeap].size();
            if (m_stale[queue] > kCompactAbove && m_stale[queue] * 2 > size) {
                Compact(queue);
            }
        }
    }
    return true;
}

bool Scheduler::IsWaiting(const Ticket& ticket) const noexcept
{
    return ticket.generation != 0 && ticket.index < m_slots.size() &&
           m_slots[ticket.index].generation == ticket.generation && m_slots[ticket.index].waiter != nullptr;
}

void Scheduler::Bury(detail::PromiseBase& promise)
{
    m_graves.push_back(&promise);
}

void Scheduler::Adopt(detail::PromiseBase& promise) noexcept
{
    promise.detachedPrev = nullptr;
    promise.detachedNext = m_detached;
    if (m_detached != nullptr) {
        m_detached->detachedPrev = &promise;
    }
    m_detached = &promise;
}

// Does nothing to the list when the promise is not in it: both links are null and it is not the
// head. Clearing the links at the end makes a second call harmless.
void Scheduler::Disown(detail::PromiseBase& promise) noexcept
{
    if (promise.detachedPrev != nullptr) {
        promise.detachedPrev->detachedNext = promise.detachedNext;
    } else if (m_detached == &promise) {
        m_detached = promise.detachedNext;
    }
    if (promise.detachedNext != nullptr) {
        promise.detachedNext->detachedPrev = promise.detachedPrev;
    }
    promise.detachedPrev = nullptr;
    promise.detachedNext = nullptr;
}

Scheduler::Ticket Scheduler::Register(Waiter& waiter, uint8_t queue)
{
    // Checked before any slot is taken, so a throw leaves the scheduler unchanged.
    CheckThread();
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.push_back(Slot{});
    }
    Slot& slot = m_slots[index];
    slot.waiter = &waiter;
    slot.queue = queue;
    return Ticket{index, slot.generation};
}

void Scheduler::PushHeap(uint8_t queue, HeapEntry entry)
{
    if (m_firingUpdate) {
        // Due entries registered while Update runs wait for the next frame, so a wait never fires twice
        // in one frame.
        m_slots[entry.ticket.index].queue = kDeferred;
        m_deferred.push_back(DeferredEntry{queue, entry});
        return;
    }
    auto& heap = m_heaps[queue - kFrameHeap];
    heap.push_back(entry);
    std::push_heap(heap.begin(), heap.end(), Later<HeapEntry>);
}

Scheduler::Waiter* Scheduler::Take(const Ticket& ticket) noexcept
{
    if (!IsWaiting(ticket)) {
        return nullptr;
    }
    Slot& slot = m_slots[ticket.index];
    Waiter* waiter = slot.waiter;
    slot.waiter = nullptr;
    // Raising the generation makes every copy of the ticket stale before the slot is reused. Zero
    // is skipped on wrap-around because it marks a default ticket.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    m_free.push_back(ticket.index);
    return waiter;
}

void Scheduler::Fire(const Ticket& ticket)
{
    // The ticket is spent first, so the waiter may register again or be destroyed inside Fire; it
    // is not touched afterwards.
    Waiter* waiter = Take(ticket);
    if (waiter == nullptr) {
        return;
    }
    try {
        waiter->Fire();
    } catch (...) {
        ReportUnobserved(std::current_exception());
    }
}

void Scheduler::RunPhaseList(Phase phase)
{
    auto& live = m_phases[static_cast<std::size_t>(phase)];
    if (live.empty()) {
        return;
    }
    // The spare's empty buffer becomes the live list, so registrations made by waiters do not
    // disturb the entries being walked. The larger buffer is kept as the spare for the next run.
    std::vector<PhaseEntry> running;
    running.swap(m_spare);
    running.clear();
    running.swap(live);
    for (const PhaseEntry& entry : running) {
        if (entry.minFrame > m_now.frameCount) {
            if (IsWaiting(entry.ticket)) {
                live.push_back(entry);
            }
            continue;
        }
        Fire(entry.ticket);
    }
    running.clear();
    if (running.capacity() > m_spare.capacity()) {
        m_spare.swap(running);
    }
}

void Scheduler::RunHeap(uint8_t queue, double now)
{
    auto& heap = m_heaps[queue - kFrameHeap];
    while (!heap.empty() && heap.front().key <= now) {
        // The entry is removed before it fires. Waits registered by the waiter go to m_deferred,
        // so this loop cannot keep feeding itself.
        std::pop_heap(heap.begin(), heap.end(), Later<HeapEntry>);
        const Ticket ticket = heap.back().ticket;
        heap.pop_back();
        if (!IsWaiting(ticket)) {
            if (m_stale[queue] > 0) {
                --m_stale[queue];
            }
            continue;
        }
        Fire(ticket);
    }
}

void Scheduler::Compact(uint8_t queue)
{
    auto& heap = m_heaps[queue - kFrameHeap];
    std::erase_if(heap, [this](const HeapEntry& entry) { return !IsWaiting(entry.ticket); });
    // Erasing breaks the heap order, so it is rebuilt; the sequence numbers still keep equal keys
    // in registration order.
    std::make_heap(heap.begin(), heap.end(), Later<HeapEntry>);
    m_stale[queue] = 0;
}

void Scheduler::RunPosted()
{
    {
        // The work runs outside the lock so that it may call Post itself; what it posts waits for
        // the next Update.
        std::lock_guard lock(m_postMutex);
        m_running.swap(m_posted);
    }
    for (auto& work : m_running) {
        try {
            work();
        } catch (...) {
            ReportUnobserved(std::current_exception());
        }
    }
    m_running.clear();
}

void Scheduler::CollectGraves() noexcept
{
    if (detail::RunningBodies() != 0 || detail::TasksOffMainThread().load() != 0) {
        return;
    }
    while (!m_graves.empty()) {
        detail::PromiseBase* grave = m_graves.back();
        // Removed before the destroy, since destroying a frame can bury further ones in the same
        // vector.
        m_graves.pop_back();
        grave->self.destroy();
    }
}

void Scheduler::CheckThread() const
{
    if (!IsMainThread()) {
        throw base::InvalidOperationException("Waits must be registered on the main thread.");
    }
}

} // namespace tasks
