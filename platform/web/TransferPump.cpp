/*
 * Feeds curl's event-driven transfers from an epoll set, one bounded poll at a time, on a callback
 * booked with the scheduler. Adding a handle books the callback, and each poll books the next
 * while handles remain. A poll resumes held transfers, passes ready sockets and a due time-out to
 * curl, then turns curl's completion messages into settled requests and completes their tasks
 * last. While curl works it calls OnSocket and OnTimer, which keep the epoll set and m_due matched
 * to what it waits for.
 */
#include "platform/web/TransferPump.h"

#include "platform/base/Exceptions.h"
#include "platform/web/WebRequest.h"

#include <sys/epoll.h>

#include <algorithm>
#include <array>
#include <utility>

namespace web {

namespace {

// Ready sockets taken per call, and calls per poll.
constexpr int kEventsPerCall = 64;
constexpr int kCallsPerPoll = 8;

// Reads back the pointer that WebRequest::Start stored with CURLOPT_PRIVATE. It is dereferenced
// unchecked, so the option must be set before a handle is added.
WebRequest& RequestOf(CURL* easy)
{
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    return *reinterpret_cast<WebRequest*>(owner);
}

} // namespace

TransferPump& TransferPump::Instance()
{
    // Never destroyed: a request held by another static may still be removed while the program exits.
    static TransferPump* pump = new TransferPump();
    return *pump;
}

TransferPump::TransferPump()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw base::InvalidOperationException("The web transport could not be initialised.");
    }
    m_multi = curl_multi_init();
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    if (m_multi == nullptr || m_epoll < 0) {
        throw base::InvalidOperationException("The web transport could not be initialised.");
    }
    // The callbacks are in place before a handle can be added, so curl's first socket and time-out
    // requests already reach the pump.
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &TransferPump::OnSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &TransferPump::OnTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
}

bool TransferPump::Add(CURL* easy)
{
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
        return false;
    }
    // Listed only once curl has accepted it, so Remove ignores a refused handle and its owner can
    // clean up in the usual way.
    m_handles.push_back(easy);
    Schedule();
    return true;
}

void TransferPump::Remove(CURL* easy) noexcept
{
    const auto found = std::find(m_handles.begin(), m_handles.end(), easy);
    if (found == m_handles.end()) {
        return;
    }
    *found = m_handles.back();
    m_handles.pop_back();
    // A removed handle is usually freed next, so leaving it here would make the next poll resume a
    // dead handle.
    std::erase(m_paused, easy);
    curl_multi_remove_handle(m_multi, easy);
    if (m_handles.empty() && m_ticket) {
        tasks::Scheduler::Main().Cancel(m_ticket);
    }
}

void TransferPump::NotePaused(CURL* easy)
{
    if (std::find(m_paused.begin(), m_paused.end(), easy) == m_paused.end()) {
        m_paused.push_back(easy);
    }
}

// The ticket doubles as the "already booked" flag, so calls from both Add and Poll leave at most
// one callback pending.
void TransferPump::Schedule()
{
    if (!m_handles.empty() && !m_ticket) {
        m_ticket = tasks::Scheduler::Main().AtPhase(tasks::Phase::Update, *this);
    }
}

void TransferPump::Fire()
{
    // This ticket is spent. If it stayed set, Schedule at the end of Poll would book nothing and
    // the pump would stop.
    m_ticket = {};
    Poll();
}

void TransferPump::Poll()
{
    // Raised before anything is resumed: OnBody restarts its byte count when the number changes,
    // and with the old number a resumed transfer would pause again at once.
    ++m_pollNumber;
    // Resuming hands over what curl held back at once, so a transfer may pause again right here.
    m_resuming.swap(m_paused);
    // Walks the swapped-out list because NotePaused may append to m_paused meanwhile; those
    // handles wait for the next poll.
    for (CURL* easy : m_resuming) {
        curl_easy_pause(easy, CURLPAUSE_CONT);
    }
    m_resuming.clear();

    int running = 0;
    std::array<epoll_event, kEventsPerCall> events{};
    const Clock::time_point stop = Clock::now() + kSocketBudget;
    int handled = 0;
    bool spent = false;
    // At most 8 calls of 64 events, so 512 sockets per poll even when time remains.
    for (int call = 0; call < kCallsPerPoll && !spent; ++call) {
        const int ready = epoll_wait(m_epoll, events.data(), kEventsPerCall, 0);
        for (int i = 0; i < ready; ++i) {
            // The first event is served whatever the clock says, so each poll with a ready socket
            // makes progress.
            if (handled > 0 && Clock::now() >= stop) {
                spent = true;
                break;
            }
            ++handled;
            const epoll_event& event = events[static_cast<std::size_t>(i)];
            int mask = 0;
            mask |= (event.events & EPOLLIN) != 0 ? CURL_CSELECT_IN : 0;
            mask |= (event.events & EPOLLOUT) != 0 ? CURL_CSELECT_OUT : 0;
            mask |= (event.events & (EPOLLERR | EPOLLHUP)) != 0 ? CURL_CSELECT_ERR : 0;
            curl_multi_socket_action(m_multi, event.data.fd, mask, &running);
        }
        // A batch that is not full means nothing more was ready; a failed call returns -1 and also
        // ends here.
        if (ready < kEventsPerCall) {
            break;
        }
    }
    if (m_due && Clock::now() >= *m_due) {
        // Cleared before the call, because curl may set a new time-out through OnTimer during it,
        // and clearing afterwards would lose that one.
        m_due.reset();
        curl_multi_socket_action(m_multi, CURL_SOCKET_TIMEOUT, 0, &running);
    }

    std::vector<tasks::TaskCompletionSource<void>> finished;
    finished.swap(m_finished);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            CURL* easy = message->easy_handle;
            // Copied out first: Conclude removes and frees the handle, after which curl's message
            // is no longer valid.
            const CURLcode code = message->data.result;
            finished.push_back(RequestOf(easy).Conclude(static_cast<int>(code)));
        }
    }
    Schedule();
    for (tasks::TaskCompletionSource<void>& done : finished) {
        done.TrySetResult();
    }
    finished.clear();
    // Gives the larger empty buffer back, so later polls need not allocate again.
    if (finished.capacity() > m_finished.capacity()) {
        m_finished.swap(finished);
    }
}

void TransferPump::Dropped()
{
    m_ticket = {};
    // Ends because Settle destroys the Transfer, whose destructor calls Remove and shortens
    // m_handles. The returned completion source is ignored, so no task is completed here.
    while (!m_handles.empty()) {
        RequestOf(m_handles.back()).Settle(WebRequest::Result::ConnectionError, "Request aborted");
    }
}

int TransferPump::OnSocket(CURL*, curl_socket_t socket, int what, void* pump, void* socketData) noexcept
{
    auto& self = *static_cast<TransferPump*>(pump);
    if (what == CURL_POLL_REMOVE) {
        // The socket may already be closed, which drops it from the set by itself.
        epoll_ctl(self.m_epoll, EPOLL_CTL_DEL, socket, nullptr);
        return 0;
    }
    epoll_event event{};
    event.events = (what == CURL_POLL_IN || what == CURL_POLL_INOUT ? EPOLLIN : 0u) |
                   (what == CURL_POLL_OUT || what == CURL_POLL_INOUT ? EPOLLOUT : 0u);
    event.data.fd = socket;
    if (socketData == nullptr) {
        // Adding fails when the descriptor is already in the set; changing the existing entry then
        // gives the same outcome.
        if (epoll_ctl(self.m_epoll, EPOLL_CTL_ADD, socket, &event) != 0) {
            epoll_ctl(self.m_epoll, EPOLL_CTL_MOD, socket, &event);
        }
        // Any non-null mark says "already in the set".
        curl_multi_assign(self.m_multi, socket, &self);
    } else {
        epoll_ctl(self.m_epoll, EPOLL_CTL_MOD, socket, &event);
    }
    return 0;
}

// Only the latest request counts: a negative value cancels the time-out, and 0 makes it due at the
// next check in Poll.
int TransferPump::OnTimer(CURLM*, long milliseconds, void* pump) noexcept
{
    auto& self = *static_cast<TransferPump*>(pump);
    if (milliseconds < 0) {
        self.m_due.reset();
    } else {
        self.m_due = Clock::now() + std::chrono::milliseconds(milliseconds);
    }
    return 0;
}

} // namespace web
