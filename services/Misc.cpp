/*
 * Keeps the first component and the crash-report clients in one per-process record, which the
 * static accessors fill on demand and Awake uses to start the clients.
 */
#include "services/Misc.h"

#include "platform/engine/Debug.h"
#include "services/BuglyClientImpl.h"
#include "services/BugsnagClientImpl.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/ProcessState.h"

#include <exception>
#include <memory>
#include <string>

namespace Harbinet {

namespace {

struct Kept
{
    engine::Ref<Misc> instance;
    std::unique_ptr<BuglyClientImpl> bugly;
    std::unique_ptr<BugsnagClientImpl> bugsnag;
};

Kept& State()
{
    // The reset function assigns a fresh record, which destroys both clients and empties instance,
    // so references obtained earlier no longer hold.
    return ProcessState<Kept>([](Kept& kept) { kept = Kept{}; });
}

} // namespace

engine::Ref<Misc> Misc::Instance()
{
    return State().instance;
}

BuglyClientImpl& Misc::BuglyClient()
{
    Kept& kept = State();
    if (!kept.bugly) {
        kept.bugly = std::make_unique<BuglyClientImpl>();
    }
    return *kept.bugly;
}

BugsnagClientImpl& Misc::BugsnagClient()
{
    Kept& kept = State();
    if (!kept.bugsnag) {
        kept.bugsnag = std::make_unique<BugsnagClientImpl>();
    }
    return *kept.bugsnag;
}

CustomABTestingClientImpl& Misc::CustomABTestingClient()
{
    return CustomABTestingClientImpl::CreateClient();
}

void Misc::Awake()
{
    Kept& kept = State();
    if (kept.instance) {
        // There is no return here: the duplicate still reaches the calls below, which are static
        // and pass over clients already initialised.
        Destroy(this);
    } else {
        kept.instance = this;
    }
    InitClient(BuglyClient(), "Bugly");
    InitClient(BugsnagClient(), "Bugsnag");
    InitClient(CustomABTestingClient(), "A/B testing");
}

void Misc::OnDestroy()
{
    Kept& kept = State();
    // A duplicate is destroyed too, and must not clear the first component's entry.
    if (kept.instance.get() == this) {
        kept.instance = {};
    }
}

void Misc::InitClient(MiscClientImpl& client, const char* name)
{
    try {
        // A client that throws before setting mIsInitialized is tried again by the next Init.
        client.Init();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[Harbinet] The ") + name + " client did not start: " + e.what());
    }
}

} // namespace Harbinet
