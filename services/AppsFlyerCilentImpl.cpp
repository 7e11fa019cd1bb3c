#include "services/AppsFlyerCilentImpl.h"

namespace Harbinet {

AppsFlyerCilentImpl& AppsFlyerCilentImpl::CreateClient()
{
    static AppsFlyerCilentImpl client;
    return client;
}

void AppsFlyerCilentImpl::SendEvent(const std::string&, const EventValues&) {}

void AppsFlyerCilentImpl::Retry() {}

void AppsFlyerCilentImpl::InternalInit() {}

} // namespace Harbinet
