/*
 * Holds the one current Login component and hands out login clients already started. Awake walks
 * kNetworks through GetLoginClient, whose accessors pass each client to Started, so a caller that
 * comes before Awake gets the same start.
 */
#include "services/Login.h"

#include "platform/base/Exceptions.h"
#include "services/CustomAppsFlyerClientImpl.h"
#include "services/FacebookClientImpl.h"
#include "services/ProcessState.h"

namespace Harbinet {

namespace {

constexpr LoginNetwork kNetworks[] = {LoginNetwork::None, LoginNetwork::Facebook, LoginNetwork::CustomAppsFlyer};

struct Kept
{
    engine::Ref<Login> instance;
};

Kept& State()
{
    return ProcessState<Kept>([](Kept& kept) { kept = Kept{}; });
}

// Returns the concrete type, so each accessor can hand on its own class. Init is skipped for a
// client that reports itself initialized.
template <class T> T& Started(T& client)
{
    if (client.Network() != LoginNetwork::None && !client.IsInitialized()) {
        client.Init();
    }
    return client;
}

} // namespace

engine::Ref<Login> Login::Instance()
{
    return State().instance;
}

CustomAppsFlyerClientImpl& Login::CustomAppsFlyerClient()
{
    return Started(CustomAppsFlyerClientImpl::CreateClient());
}

FacebookClientImpl& Login::FacebookClient()
{
    return Started(FacebookClientImpl::CreateClient());
}

LoginClientImpl& Login::GetLoginClient(LoginNetwork network)
{
    switch (network) {
    case LoginNetwork::Facebook:
        return FacebookClient();
    case LoginNetwork::CustomAppsFlyer:
        return CustomAppsFlyerClient();
    case LoginNetwork::None:
        break;
    }
    throw base::InvalidOperationException("No client implemented for the network:" + ToString(network));
}

void Login::Awake()
{
    Kept& kept = State();
    if (kept.instance) {
        Destroy(this);
        // Leaves before the loop, so a duplicate fetches no clients.
        return;
    }
    kept.instance = this;
    for (const LoginNetwork network : kNetworks) {
        // GetLoginClient throws for None, so it must be skipped.
        if (network != LoginNetwork::None) {
            GetLoginClient(network);
        }
    }
}

void Login::OnDestroy()
{
    Kept& kept = State();
    // A duplicate being destroyed must not clear the first instance.
    if (kept.instance.get() == this) {
        kept.instance = {};
    }
}

} // namespace Harbinet
