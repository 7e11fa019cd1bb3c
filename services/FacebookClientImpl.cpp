/*
 * Keeps one client in a process-state slot. Login points at the loaded settings without copying
 * them, then starts the SDK; it awaits nothing, so once running it goes straight through to its
 * end.
 */
#include "services/FacebookClientImpl.h"

#include "platform/sdk/Facebook.h"
#include "services/HB_Settings.h"
#include "services/ProcessState.h"

#include <memory>

namespace Harbinet {

FacebookClientImpl& FacebookClientImpl::CreateClient()
{
    auto& client = ProcessState<std::unique_ptr<FacebookClientImpl>>(
        [](std::unique_ptr<FacebookClientImpl>& made) { made.reset(); });
    if (!client) {
        client = std::make_unique<FacebookClientImpl>();
    }
    return *client;
}

tasks::Task<void> FacebookClientImpl::Login()
{
    mFacebookSettings = &HB_Settings::Instance().Login().Facebook();
    sdk::Facebook::Init();
    co_return;
}

} // namespace Harbinet
