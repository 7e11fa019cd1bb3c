/*
 * Starts a client, relying on InternalInit to set the flag that prevents a repeat.
 */
#include "services/MiscClientImpl.h"

namespace Harbinet {

void MiscClientImpl::Init()
{
    if (IsSdkAvail() && !mIsInitialized) {
        InternalInit();
    }
}

} // namespace Harbinet
