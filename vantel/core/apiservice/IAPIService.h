#pragma once

#include "platform/base/Delegate.h"
#include "platform/tasks/Task.h"

namespace QX::Vantel::APIService {

class APIServiceManager;

// A small web service: one address asked until its answer is accepted, whose data is then kept.
class IAPIService
{
public:
    virtual ~IAPIService() = default;

    // Whether the service holds data; once true it stays true.
    virtual bool IsAvailable() const = 0;
    // Handlers of the event raised, on the main thread, when data arrives. Safe from any thread.
    virtual void AddOnServiceAvailable(base::Action<> handler) = 0;
    // Removes the most recently added equal handler.
    virtual void RemoveOnServiceAvailable(const base::Action<>& handler) = 0;

protected:
    friend class APIServiceManager;
    // The retry loop; the web-service module starts it.
    [[nodiscard]] virtual tasks::Task<void> Start() = 0;
};

} // namespace QX::Vantel::APIService
