#pragma once
// What the auto-loader keeps loaded: nothing, the default adverts, or every defined placement.

#include <cstdint>

namespace Harbinet {

enum class AutoAdLoadingMode : int32_t
{
    None = 0,
    LoadDefaultAds = 1,
    LoadAllDefinedPlacements = 2,
};

} // namespace Harbinet
