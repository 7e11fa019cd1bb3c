#pragma once
// The MV network's client: each mapped event goes to the MV SDK (a missing value as "UNKNOWN"), then a copy
// to the log server. Its start hands the SDK the user's identifiers, the mediation, the base address and (on
// the first start of the installation only) the register time and version, starts the SDK, and from then on
// reports each rewarded reward and each interstitial revenue of the ad network as an impression and the
// player's A/B group as the user group. A bridge failure is logged, never thrown.

#include "platform/base/Lifetime.h"
#include "services/EventTrackingCilentImpl.h"
#include "services/IMVLoggerSdk.h"

namespace Harbinet {

class MorvoCilentImpl : public EventTrackingCilentImpl
{
public:
    static constexpr const char* TAG = "Morvo";
    // The first-open date, "MM/dd/yyyy" (UTC, invariant culture), written at the first start only.
    static constexpr const char* kFirstOpenTimeKey = "MV_FIRST_OPEN_TIME";
    static constexpr const char* kCurrencyCode = "USD";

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
    void StartSdk();

    MVLogger::EventValues m_EventObjectValues;
    // The handlers given to other clients stop with this client.
    base::Trackable m_life;
};

} // namespace Harbinet
