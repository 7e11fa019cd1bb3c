/*
 * Starts a client's login and raises the event for a failed one.
 */
#include "services/LoginClientImpl.h"

namespace Harbinet {

void LoginClientImpl::Init()
{
    if (!IsSdkAvail() || mIsInitialized || m_loginStarted) {
        return;
    }
    // Set before Login runs, so a nested Init returns early.
    m_loginStarted = true;
    Login().AttachTo(*this).Forget();
}

void LoginClientImpl::LoginFailed()
{
    LoginFailedSucceseCallback();
}

} // namespace Harbinet
