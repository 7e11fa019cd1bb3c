#pragma once
// The event-tracking module: the one client per network, the list of clients whose SDK is there (in the
// networks' order: crash reporting, MV, Flurry), the dispatch of each event to them, and the play-time counter.
// The sending path is static and works before the component wakes; the play time counts only while the
// component lives. An exception of a client is logged and the next client still hears of the event. Main
// thread.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "services/EventTrackingNetwork.h"
#include "services/IEventTrackingCilent.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class EventTracking final : public engine::MonoBehaviour
{
public:
    EventTracking() = default;

    static constexpr const char* kPlayTimeKey = "TimeSinceInstalledInBackgroudExceptAd";

    static engine::Ref<EventTracking> Instance();

    // Hands the event to every workable client whose network is a key of values, in list order.
    static void SendEvent(const std::string& name,
                          const std::map<EventTrackingNetwork, std::vector<std::string>>& values);
    // Hands the event to every workable client.
    static void SendEvent(const std::string& key, const EventParams& params);

    // Seconds of play since installation, time in the background left out unless an advert covered it.
    static int32_t TimeSinceInstalledExceptInBackgroud();
    static void SaveTimeSinceInstalledExceptInBackgroud();

    // The network's client, made and (when its SDK is there) started on first use. Throws
    // InvalidOperationException "No client implemented for the network:<name>" for a network without one.
    static IEventTrackingCilent& GetEventTrackingClient(EventTrackingNetwork network);
    static IEventTrackingCilent& UmengClient();
    static IEventTrackingCilent& FirebaseCrashlyticsClient();
    static IEventTrackingCilent& MorvoClient();
    static IEventTrackingCilent& FlurryClient();
    // The clients whose SDK is there, built on first use.
    static const std::vector<IEventTrackingCilent*>& WorkableCilentImpls();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
};

} // namespace Harbinet
