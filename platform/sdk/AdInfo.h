#pragma once
// What the local ad network's callbacks carry: the advert's information, an error, or a reward.

#include <cstdint>
#include <string>

namespace sdk {

struct AdInfo
{
    std::string unitId;
    std::string networkName;
    std::string networkPlacement;
    // The placement name the show passed; empty before a show.
    std::string placement;
    // Dollars earned by this advert.
    double revenue = 0.0;
};

struct AdError
{
    int32_t code = 0;
    std::string message;
};

struct AdReward
{
    std::string label;
    int32_t amount = 0;
};

// The network's error codes.
namespace AdErrorCode {
inline constexpr int32_t kNoFill = 204;
inline constexpr int32_t kNotInitialized = -1;
inline constexpr int32_t kNotLoaded = -24;
inline constexpr int32_t kAlreadyShowing = -23;
inline constexpr int32_t kDisplayFailed = -4205;
} // namespace AdErrorCode

enum class AdKind
{
    Interstitial,
    Rewarded
};

} // namespace sdk
