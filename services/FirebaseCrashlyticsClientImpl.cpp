#include "services/FirebaseCrashlyticsClientImpl.h"

#include "services/HB_Settings.h"
#include "services/ProcessState.h"

#include <memory>

namespace Harbinet {

FirebaseCrashlyticsClientImpl& FirebaseCrashlyticsClientImpl::CreateClient()
{
    auto& client = ProcessState<std::unique_ptr<FirebaseCrashlyticsClientImpl>>(
        [](std::unique_ptr<FirebaseCrashlyticsClientImpl>& made) { made.reset(); });
    if (!client) {
        client = std::make_unique<FirebaseCrashlyticsClientImpl>();
    }
    return *client;
}

void FirebaseCrashlyticsClientImpl::InternalInit()
{
    mIsInitialized = true;
}

const EventTrackingNetworkSettings* FirebaseCrashlyticsClientImpl::Settings() const
{
    return mIsInitialized ? &HB_Settings::Instance().EventTracking().mFirebase : nullptr;
}

} // namespace Harbinet
