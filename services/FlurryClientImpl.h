#pragma once
// The Flurry network's client: starts the agent once, logs each mapped event (with its parameters when it
// has any), then copies it to the log server; sets the attribution and A/B user properties from every
// conversion notice of the attribution client and every group announcement of the A/B client.

#include "services/ABTestingDefinition.h"
#include "services/EventTrackingCilentImpl.h"

#include <string>
#include <vector>

namespace Harbinet {

class FlurryClientImpl : public EventTrackingCilentImpl
{
public:
    // The one client of the process, made on first use.
    static FlurryClientImpl& CreateClient();

    FlurryClientImpl() = default;
    // Stops listening to the attribution and A/B clients, which outlive an engine reset (tests).
    ~FlurryClientImpl() override;

    EventTrackingNetwork Network() const override { return EventTrackingNetwork::Flurry; }
    bool IsSdkAvail() const override { return true; }
    std::string NoSdkMessage() const override { return "Flurry sdk not install!"; }
    // An agent failure is logged and the log-server copy still goes.
    void SendEvent(const std::string& key, const EventParams& params) override;
    using EventTrackingCilentImpl::SendEvent;

    // A property text: "Unknown" for an empty one, then only a-z, A-Z and 0-9 kept.
    static std::string AllowedProperty(const std::string& text);
    // From a conversion JSON: "afstatus" the status, "mediasource" the media source ("Unknown" unless the
    // status is "Non-organic"). Sets nothing without a status, or for a non-organic one without a source.
    static void AddAppFlyerProperty(const std::string& conversionJson);
    // One user property per A/B definition, in list order: its tag gets its group's name ("A" to "I",
    // "Undefined").
    static void AddABTestingProperty(const std::vector<ABTestingDefinition>& definitions);

protected:
    // Keeps the settings, listens to the attribution and A/B clients (without starting them), then starts the
    // agent. The flag stays down: the client is cached, so this runs once.
    void InternalInit() override;
    // The settings once started (read anew: the loaded settings may be replaced in tests).
    const EventTrackingNetworkSettings* Settings() const override;

private:
    // A conversion notice; its success flag is not looked at.
    static void OnCategoryChanged(bool success, const std::string& conversionJson);

    bool m_started = false;
};

} // namespace Harbinet
