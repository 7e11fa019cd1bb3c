#pragma once
// The FirebaseCrashlytics network's client: it hears of events but sends nothing.

#include "services/EventTrackingCilentImpl.h"

namespace Harbinet {

class FirebaseCrashlyticsClientImpl : public EventTrackingCilentImpl
{
public:
    // The one client of the process, made on first use.
    static FirebaseCrashlyticsClientImpl& CreateClient();

    EventTrackingNetwork Network() const override { return EventTrackingNetwork::FirebaseCrashlytics; }
    bool IsSdkAvail() const override { return true; }
    std::string NoSdkMessage() const override { return ""; }
    void SendEvent(const std::string&, const EventParams&) override {}
    using EventTrackingCilentImpl::SendEvent;

protected:
    void InternalInit() override;
    // The settings once started (read anew: the loaded settings may be replaced in tests).
    const EventTrackingNetworkSettings* Settings() const override;
    // Its events are mapped without the provider's values.
    bool UsesProvider() const override { return false; }
};

} // namespace Harbinet
