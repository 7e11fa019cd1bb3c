/*
 * Supplies one cached client that has nothing to start and hands out its settings only once it is
 * marked initialized.
 */
#include "services/UmengCilentImpl.h"

#include "services/HB_Settings.h"

namespace Harbinet {

UmengCilentImpl& UmengCilentImpl::CreateClient()
{
    return Cached<UmengCilentImpl>();
}

void UmengCilentImpl::InternalInit() {}

const EventTrackingNetworkSettings* UmengCilentImpl::Settings() const
{
    return mIsInitialized ? &HB_Settings::Instance().EventTracking().mUmeng : nullptr;
}

} // namespace Harbinet
