#include "services/UmengCilentImpl.h"

#include "services/HB_Settings.h"
#include "services/ProcessState.h"

#include <memory>

namespace Harbinet {

UmengCilentImpl& UmengCilentImpl::CreateClient()
{
    auto& client =
        ProcessState<std::unique_ptr<UmengCilentImpl>>([](std::unique_ptr<UmengCilentImpl>& made) { made.reset(); });
    if (!client) {
        client = std::make_unique<UmengCilentImpl>();
    }
    return *client;
}

void UmengCilentImpl::InternalInit() {}

const EventTrackingNetworkSettings* UmengCilentImpl::Settings() const
{
    return mIsInitialized ? &HB_Settings::Instance().EventTracking().mUmeng : nullptr;
}

} // namespace Harbinet
