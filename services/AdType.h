#pragma once
// The kinds of advert, numbered as the settings and the loader's tables store them.

#include <cstdint>

namespace Harbinet {

enum class AdType : int32_t
{
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
};

// "Banner", "Interstitial", "Rewarded"; "Unknown" for any other value.
const char* ToString(AdType type) noexcept;

} // namespace Harbinet
