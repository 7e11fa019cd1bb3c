/*
 * Starting only sets a flag. Until then Settings gives null, which makes the shared mapping of
 * named events return before it builds any parameters.
 */
#include "services/FirebaseCrashlyticsClientImpl.h"

#include "services/HB_Settings.h"

namespace Harbinet {

FirebaseCrashlyticsClientImpl& FirebaseCrashlyticsClientImpl::CreateClient()
{
    return Cached<FirebaseCrashlyticsClientImpl>();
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
