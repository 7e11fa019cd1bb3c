#pragma once

#include <cstdint>

namespace Harbinet {

// The services package's modules by number; this system builds Advertising and PeopleBasedAttribution to Misc.
enum class Module : int32_t
{
    None = -1,
    Advertising = 0,
    GameServices = 1,
    Gif = 2,
    InAppPurchasing = 3,
    NativeApis = 4,
    Notifications = 5,
    Privacy = 6,
    Sharing = 7,
    Utilities = 8,
    PeopleBasedAttribution = 9,
    EventTracking = 10,
    Login = 11,
    Misc = 12
};

} // namespace Harbinet
