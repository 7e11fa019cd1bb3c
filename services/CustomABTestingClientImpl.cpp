#include "services/CustomABTestingClientImpl.h"

namespace Harbinet {

CustomABTestingClientImpl& CustomABTestingClientImpl::CreateClient()
{
    static CustomABTestingClientImpl client;
    return client;
}

void CustomABTestingClientImpl::InternalInit() {}

} // namespace Harbinet
