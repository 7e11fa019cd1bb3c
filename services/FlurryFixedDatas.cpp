/*
 * Makes the provider available by name: FixedParamsProvider::Find can build it once
 * RegisterProvider has run.
 */
#include "services/FlurryFixedDatas.h"

#include <memory>

namespace Harbinet {

void FlurryFixedDatas::RegisterProvider()
{
    Register(kTypeName, [] { return std::make_unique<FlurryFixedDatas>(); });
}

} // namespace Harbinet
