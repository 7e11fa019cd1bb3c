/*
 * Fetches a service's data with a GET request under a timeout and hands the text to ProcessData.
 * Start drives this, pausing after each failure until an attempt is accepted or the retries run
 * out. A call made while a request is in flight waits for that one instead of sending another. The
 * handler list has its own lock; the request state has none.
 */
#include "vantel/core/apiservice/AbstractAPIService.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace QX::Vantel::APIService {

tasks::Task<bool> AbstractAPIService::RequestServiceAndProcessData()
{
    if (IsAvailable()) {
        co_return true;
    }
    if (m_IsRequesting) {
        const auto settled = [this] { return !m_IsRequesting || m_TimeoutController.IsTimeout() || IsAvailable(); };
        co_await tasks::WaitUntil(settled);
        // A caller that joined a running request gets the service's availability, not that
        // request's own result.
        co_return IsAvailable();
    }

    m_IsRequesting = true;
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Get(API_URL());
    bool canceled = false;
    const tasks::CancellationToken timeout = m_TimeoutController.Timeout(kRequestTimeout);
    try {
        tasks::Task<void> sending = request->SendWebRequest(timeout);
        co_await std::move(sending);
    } catch (const base::OperationCanceledException&) {
        canceled = true;
    } catch (const std::exception&) {
        // Any other failure of the wait is judged by the request's result below.
    }
    // Both catches fall through to here, so a failed request also clears the flag that joined
    // callers are waiting on.
    m_IsRequesting = false;

    // The controller is asked about the timeout before it is reset, and each path resets it for
    // the next attempt.
    if (canceled && m_TimeoutController.IsTimeout()) {
        m_TimeoutController.Reset();
        co_return false;
    }
    m_TimeoutController.Reset();
    const web::WebRequest::Result result = request->result();
    // InProgress counts as a failure: the wait ended, by a cancellation for example, before the
    // request did.
    if (result == web::WebRequest::Result::ConnectionError || result == web::WebRequest::Result::ProtocolError ||
        result == web::WebRequest::Result::InProgress) {
        co_return false;
    }
    co_return ProcessData(request->text());
}

tasks::Task<void> AbstractAPIService::Start()
{
    m_RequestFailedCount = 0;
    // With MaxRetryCount() at 2, the counts 0, 1 and 2 pass, giving three attempts: the first and
    // two retries. The delay also follows the last failure, before the loop ends.
    while (m_RequestFailedCount <= MaxRetryCount()) {
        tasks::Task<bool> requesting = RequestServiceAndProcessData();
        const bool accepted = co_await std::move(requesting);
        if (accepted) {
            co_return;
        }
        ++m_RequestFailedCount;
        co_await tasks::Delay(kRetryDelaySeconds, tasks::DelayType::Scaled);
    }
}

void AbstractAPIService::AddOnServiceAvailable(base::Action<> handler)
{
    // Empty handlers are dropped here because RaiseOnServiceAvailable calls each stored one
    // without a check.
    if (!handler) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_handlersLock);
    m_OnServiceAvailable.push_back(std::move(handler));
}

void AbstractAPIService::RemoveOnServiceAvailable(const base::Action<>& handler)
{
    std::lock_guard<std::mutex> lock(m_handlersLock);
    // Searched from the back, so of equal handlers the latest goes: removing A from A, B, A leaves
    // A, B. The base() of the next reverse iterator points at the found element itself, as erase
    // needs.
    auto last = std::find(m_OnServiceAvailable.rbegin(), m_OnServiceAvailable.rend(), handler);
    if (last != m_OnServiceAvailable.rend()) {
        m_OnServiceAvailable.erase(std::next(last).base());
    }
}

void AbstractAPIService::RaiseOnServiceAvailable()
{
    // Runs over a copy taken under the lock, so handlers may add or remove handlers, from any thread.
    std::vector<base::Action<>> handlers;
    {
        std::lock_guard<std::mutex> lock(m_handlersLock);
        handlers = m_OnServiceAvailable;
    }
    // Called outside the lock, since std::mutex is not recursive and a handler that adds or
    // removes one would lock it again. A handler removed during this round can still be called in
    // it.
    for (const base::Action<>& handler : handlers) {
        handler();
    }
}

} // namespace QX::Vantel::APIService
