#pragma once
// The MV network's client: each mapped event goes to the MV SDK (a missing value as "UNKNOWN"), then a copy
// to the log server.

#include "services/EventTrackingCilentImpl.h"
#include "services/IMVLoggerSdk.h"

namespace Harbinet {

class MorvoCilentImpl : public EventTrackingCilentImpl
{
public:
    static constexpr const char* TAG = "Morvo";

    // The one client of the process, made on first use.
    static MorvoCilentImpl& CreateClient();

    EventTrackingNetwork Network() const override { return EventTrackingNetwork::Morvo; }
    bool IsSdkAvail() const override { return true; }
    std::string NoSdkMessage() const override { return "Morvo sdk not install!"; }
    // Nothing for an empty key. An SDK failure is logged and the log-server copy still goes.
    void SendEvent(const std::string& key, const EventParams& params) override;
    using EventTrackingCilentImpl::SendEvent;

protected:
    void InternalInit() override;
    // The settings once started (read anew: the loaded settings may be replaced in tests).
    const EventTrackingNetworkSettings* Settings() const override;

private:
    MVLogger::EventValues m_EventObjectValues;
};

} // namespace Harbinet
