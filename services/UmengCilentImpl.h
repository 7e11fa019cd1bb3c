#pragma once
// The Umeng network's client: it hears of events but sends nothing.

#include "services/EventTrackingCilentImpl.h"

namespace Harbinet {

class UmengCilentImpl : public EventTrackingCilentImpl
{
public:
    // The one client of the process, made on first use.
    static UmengCilentImpl& CreateClient();

    EventTrackingNetwork Network() const override { return EventTrackingNetwork::Umeng; }
    bool IsSdkAvail() const override { return false; }
    std::string NoSdkMessage() const override { return "Umeng sdk not install!"; }
    void SendEvent(const std::string&, const EventParams&) override {}
    using EventTrackingCilentImpl::SendEvent;

protected:
    void InternalInit() override;
    // The settings once started (read anew: the loaded settings may be replaced in tests).
    const EventTrackingNetworkSettings* Settings() const override;
};

} // namespace Harbinet
