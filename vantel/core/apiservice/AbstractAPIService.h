#pragma once
// The base of every web service. One request per service is in flight at a time: callers that arrive
// meanwhile wait for its outcome instead of sending their own. Each request is cut after 3.5 s of scaled
// frame time; the retry loop waits 1.5 s (scaled) after every failure, the last one included.

#include "platform/base/Delegate.h"
#include "platform/base/Lifetime.h"
#include "platform/tasks/Task.h"
#include "vantel/core/apiservice/IAPIService.h"
#include "vantel/core/apiservice/TimeoutController.h"

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::APIService {

class AbstractAPIService : public IAPIService, public base::Trackable
{
public:
    static constexpr std::chrono::milliseconds kRequestTimeout{3500};
    static constexpr double kRetryDelaySeconds = 1.5;

    // Sends at most one request: true when the service holds data afterwards. Answers true at once once
    // available; a time-out, a connection error or an HTTP error status answers false.
    [[nodiscard]] tasks::Task<bool> RequestServiceAndProcessData();

    void AddOnServiceAvailable(base::Action<> handler) override;
    void RemoveOnServiceAvailable(const base::Action<>& handler) override;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    AbstractAPIService() = default;

    // Up to MaxRetryCount() + 1 requests, until one is accepted; failure is not announced.
    [[nodiscard]] tasks::Task<void> Start() override;

    // The address the service asks.
    virtual std::string API_URL() const = 0;
    // Failed requests the retry loop tolerates before it gives up.
    virtual int MaxRetryCount() const { return 5; }
    // Reads the answer's body; true when it is accepted (and the data kept).
    virtual bool ProcessData(const std::string& msg) = 0;

    // Raises OnServiceAvailable on the main thread.
    void RaiseOnServiceAvailable();

    int m_RequestFailedCount = 0;
    TimeoutController m_TimeoutController;
    bool m_IsRequesting = false;

private:
    std::mutex m_handlersLock;
    std::vector<base::Action<>> m_OnServiceAvailable;
};

} // namespace QX::Vantel::APIService
