#pragma once
// One analytics network's client, as the event-tracking module uses it. Main thread.

#include "services/EventTrackingNetwork.h"
#include "services/FixedParamsProvider.h"

#include <string>
#include <vector>

namespace Harbinet {

// Named event parameters in their order; a value may be missing.
using EventParams = FixedParamsProvider::Params;

class IEventTrackingCilent
{
public:
    virtual ~IEventTrackingCilent() = default;

    virtual EventTrackingNetwork Network() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Init() = 0;
    virtual bool IsSdkAvail() const = 0;
    // Sends the event under that name with those parameters.
    virtual void SendEvent(const std::string& key, const EventParams& params) = 0;
    // Maps the game's event through the network's settings, then sends it; nothing when they do not map it.
    virtual void SendEvent(const std::string& mainKey, const std::vector<std::string>& values) = 0;
};

} // namespace Harbinet
