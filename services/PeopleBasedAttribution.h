#pragma once
// The attribution module: a component on the services' root object. The first instance becomes Instance (a
// later one removes itself); when it wakes it fetches every attribution network's client once, which makes
// and starts it. The sending path is static and works before the component wakes. Main thread.

#include "platform/base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "services/PBAClilentImpl.h"
#include "services/PBANetwork.h"

#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class AppsFlyerCilentImpl;

class PeopleBasedAttribution final : public engine::MonoBehaviour
{
public:
    PeopleBasedAttribution() = default;

    static engine::Ref<PeopleBasedAttribution> Instance();

    // The attribution client, made on first use with the module listening to its start, and started when
    // it has not started.
    static AppsFlyerCilentImpl& AppsFlyerClient();
    // The same client.
    static PBAClilentImpl& DefaultPBAClilent();
    // The network's client, as AppsFlyerClient. Throws InvalidOperationException "No client implemented for
    // the network:<name>" for a network without one.
    static PBAClilentImpl& GetPBAClient(PBANetwork network);
    // Forwards to the default client.
    static void SendEvent(const std::string& name, const PBAClilentImpl::EventValues& values);

    // Raised with the client's network when a client reports its start.
    static base::Event<PBANetwork>& OnInitCompletedEvent();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void OnInitCompleted(PBAClilentImpl* client);
};

} // namespace Harbinet
