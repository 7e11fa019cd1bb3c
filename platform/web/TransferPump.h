#pragma once
// Drives every web request under way through one curl multi handle, polled once per frame in the
// scheduler's Update phase. curl tells the pump which sockets it waits on and when its next time-out is due;
// a poll asks epoll, without waiting, which of those are ready and lets curl work on those alone, so a frame
// costs what the traffic costs, not what is in flight. The work per frame is bounded: ready sockets are
// served until kSocketBudget is spent (the rest stay ready for the next frame), and a transfer takes at most
// kBytesPerPoll of body per poll (curl holds it paused until the next), so a large download spreads over
// frames. Requests that ended are settled first and their waiting tasks resumed afterwards, so code resumed
// by one completion may start, abort or destroy requests freely. The pump is registered with the scheduler
// only while a transfer is under way, so idle frames cost nothing. Connections are kept for reuse. Main
// thread only.

#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace web {

class TransferPump final : public tasks::Scheduler::Waiter
{
public:
    static TransferPump& Instance();

    TransferPump(const TransferPump&) = delete;
    TransferPump& operator=(const TransferPump&) = delete;

    // Starts driving a transfer whose CURLOPT_PRIVATE is its WebRequest; false when curl refuses it. Its
    // first step runs at the next poll.
    bool Add(CURL* easy);
    // Stops driving it (nothing when it is not driven).
    void Remove(CURL* easy) noexcept;
    // Transfers under way.
    std::size_t ActiveCount() const noexcept { return m_handles.size(); }

    // Time a poll may spend on ready sockets before it leaves the rest, still ready, for the next frame
    // (epoll hands them out in turn, so none is starved).
    static constexpr std::chrono::microseconds kSocketBudget{500};
    // Body bytes a transfer takes per poll before it is paused until the next.
    static constexpr std::size_t kBytesPerPoll = std::size_t{128} << 10;
    // Counts polls, so a transfer can tell when a new one has begun.
    uint64_t PollNumber() const noexcept { return m_pollNumber; }
    // The transfer's body callback paused it; it resumes at the next poll.
    void NotePaused(CURL* easy);

private:
    using Clock = std::chrono::steady_clock;

    TransferPump();
    ~TransferPump() = default;

    void Poll();
    void Schedule();
    void Fire() override;
    // The scheduler was reset (tests): transfers under way are aborted; their tasks are dropped with
    // every other wait and never resume.
    void Dropped() override;

    static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* pump, void* socketData) noexcept;
    static int OnTimer(CURLM* multi, long milliseconds, void* pump) noexcept;

    CURLM* m_multi = nullptr;
    int m_epoll = -1;
    std::optional<Clock::time_point> m_due; // curl's next time-out
    std::vector<CURL*> m_handles;
    std::vector<CURL*> m_paused;
    std::vector<CURL*> m_resuming;
    uint64_t m_pollNumber = 0;
    tasks::Scheduler::Ticket m_ticket;
    std::vector<tasks::TaskCompletionSource<void>> m_finished;
};

} // namespace web
