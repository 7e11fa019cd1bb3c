#pragma once
// What every analytics client shares: the start-up that runs once when the SDK is there, and the mapping of
// a game event through the network's settings (the entry of the event's name; its fixed parameters, then
// the caller's values named by position; the provider's common values first when the settings name one).

#include "services/EventTrackingNetworkSettings.h"
#include "services/IEventTrackingCilent.h"

namespace Harbinet {

class EventTrackingCilentImpl : public IEventTrackingCilent
{
public:
    bool IsInitialized() const override { return mIsInitialized; }
    // Runs InternalInit once, when the SDK is there.
    void Init() override;
    void SendEvent(const std::string& key, const EventParams& params) override = 0;
    void SendEvent(const std::string& mainKey, const std::vector<std::string>& values) override;

    virtual std::string NoSdkMessage() const = 0;

protected:
    virtual void InternalInit() = 0;
    // The network's settings; null before the start-up.
    virtual const EventTrackingNetworkSettings* Settings() const = 0;
    // Whether the settings' provider adds its values.
    virtual bool UsesProvider() const { return true; }

    bool mIsInitialized = false;

private:
    EventParams m_params;
    EventParams m_combined;
};

} // namespace Harbinet
