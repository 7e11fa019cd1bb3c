/*
 * Names an advert kind; the return after the switch covers numbers outside the enumeration.
 */
#include "services/AdType.h"

namespace Harbinet {

const char* ToString(AdType type) noexcept
{
    switch (type) {
    case AdType::Banner:
        return "Banner";
    case AdType::Interstitial:
        return "Interstitial";
    case AdType::Rewarded:
        return "Rewarded";
    }
    return "Unknown";
}

} // namespace Harbinet
