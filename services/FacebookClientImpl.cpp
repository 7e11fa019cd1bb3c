#include "services/FacebookClientImpl.h"

#include "platform/sdk/Facebook.h"
#include "services/HB_Settings.h"

namespace Harbinet {

FacebookClientImpl& FacebookClientImpl::CreateClient()
{
    return Cached<FacebookClientImpl>();
}

tasks::Task<void> FacebookClientImpl::Login()
{
    mFacebookSettings = &HB_Settings::Instance().Login().Facebook();
    sdk::Facebook::Init();
    co_return;
}

} // namespace Harbinet
