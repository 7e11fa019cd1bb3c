#pragma once
// What every analytics client shares: the start-up that runs once when the SDK is there, and the mapping of
// a game event through the network's settings (the entry of the event's name; its fixed parameters, then
// the caller's values named by position; the provider's common values first when the settings name one).
// A name met again keeps the later value, with a warning logged; a fixed key listed twice keeps its first.

#include "services/EventTrackingNetworkSettings.h"
#include "services/IEventTrackingCilent.h"
#include "services/ProcessState.h"

#include <memory>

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
    // The one client of type T for the process, made on first use; the engine's reset drops it.
    template <class T> static T& Cached()
    {
        auto& client = ProcessState<std::unique_ptr<T>>([](std::unique_ptr<T>& made) { made.reset(); });
        if (!client) {
            client = std::make_unique<T>();
        }
        return *client;
    }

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
