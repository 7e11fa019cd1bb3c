/*
 * Keeps the attribution client started and republishes its start as a network value. The static
 * calls and Awake all reach the client through AppsFlyerClient, so they share one client and one
 * subscription. The shared state belongs to the process and not to the component, which is why
 * sending works without an instance.
 */
#include "services/PeopleBasedAttribution.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "services/AppsFlyerCilentImpl.h"
#include "services/ProcessState.h"

#include <exception>

namespace Harbinet {

namespace {

constexpr PBANetwork kNetworks[] = {PBANetwork::None, PBANetwork::Appsflyer};

struct Attribution
{
    engine::Ref<PeopleBasedAttribution> instance;
    // The client the module listens to; a new client after the engine's reset is listened to anew.
    base::LifeToken listened;
    base::Event<PBANetwork> initCompleted;
};

Attribution& State()
{
    // Assigning a fresh Attribution drops the instance, the listening token and the event's
    // subscribers in one step.
    return ProcessState<Attribution>([](Attribution& state) { state = Attribution{}; });
}

} // namespace

engine::Ref<PeopleBasedAttribution> PeopleBasedAttribution::Instance()
{
    return State().instance;
}

AppsFlyerCilentImpl& PeopleBasedAttribution::AppsFlyerClient()
{
    Attribution& state = State();
    AppsFlyerCilentImpl& client = AppsFlyerCilentImpl::CreateClient();
    // The token is dead before the first subscription and after the listened client has gone.
    // Without this check each call would subscribe again and one start would be announced several
    // times.
    if (!state.listened.Alive()) {
        state.listened = client.Token();
        client.InitEvent.Subscribe(&PeopleBasedAttribution::OnInitCompleted);
    }
    // Comes after the subscription, so a start reported during Init is not missed.
    if (!client.IsInitialized()) {
        client.Init();
    }
    return client;
}

PBAClilentImpl& PeopleBasedAttribution::DefaultPBAClilent()
{
    return AppsFlyerClient();
}

PBAClilentImpl& PeopleBasedAttribution::GetPBAClient(PBANetwork network)
{
    if (network == PBANetwork::Appsflyer) {
        return AppsFlyerClient();
    }
    // None ends here too, with the message "No client implemented for the network:None".
    throw base::InvalidOperationException("No client implemented for the network:" + ToString(network));
}

void PeopleBasedAttribution::SendEvent(const std::string& name, const PBAClilentImpl::EventValues& values)
{
    DefaultPBAClilent().SendEvent(name, values);
}

base::Event<PBANetwork>& PeopleBasedAttribution::OnInitCompletedEvent()
{
    return State().initCompleted;
}

void PeopleBasedAttribution::OnInitCompleted(PBAClilentImpl* client)
{
    State().initCompleted.Invoke(client->Network());
}

void PeopleBasedAttribution::Awake()
{
    Attribution& state = State();
    if (state.instance) {
        Destroy(this);
        return;
    }
    state.instance = this;
    for (const PBANetwork network : kNetworks) {
        // None has no client, and GetPBAClient would throw for it.
        if (network == PBANetwork::None) {
            continue;
        }
        // Caught for each network, so one failing client does not stop the rest of the loop or
        // Awake.
        try {
            GetPBAClient(network);
        } catch (const std::exception& exception) {
            engine::Debug::LogException(exception);
        }
    }
}

void PeopleBasedAttribution::OnDestroy()
{
    Attribution& state = State();
    // A duplicate that removed itself in Awake is destroyed as well; the comparison keeps it from
    // clearing the first instance.
    if (state.instance.get() == this) {
        state.instance = {};
    }
}

} // namespace Harbinet
