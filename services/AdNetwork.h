#pragma once
// The advert networks, and the two subsets a rewarded or an interstitial advert can come from. The subsets
// keep the numbers of AdNetwork, so a value converts either way by its number (or by its name, which is the
// same); a filling network outside a subset keeps its AdNetwork number when an event names it as a subset
// value.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Harbinet {

enum class AdNetwork : int32_t
{
    None = 0,
    AdColony = 1,
    Amazon = 2,
    AdMob = 3,
    AppLovin = 4,
    Facebook = 5,
    AudienceNetwork = 6,
    Chartboost = 7,
    FairBid = 8,
    IronSource = 9,
    MoPub = 10,
    TapJoy = 11,
    UnityAds = 12,
    Mediation = 13,
    Vungle = 14,
    HyprMX = 15,
    LINE = 16,
    InMobi = 17,
    Maio = 18,
    MyTarget = 19,
    Nend = 20,
    Snap = 21,
    Smaato = 22,
    OgurtPresage = 23,
    Tencent = 24,
    Verizon = 25,
    Pangle = 26,
    Mintegral = 27,
    Yandex = 28,
};

enum class RewardedAdNetwork : int32_t
{
    None = 0,
    AdColony = 1,
    AdMob = 3,
    AppLovin = 4,
    AudienceNetwork = 6,
    Chartboost = 7,
    FairBid = 8,
    IronSource = 9,
    MoPub = 10,
    TapJoy = 11,
    UnityAds = 12,
    Mediation = 13,
    Vungle = 14,
    Pangle = 26,
    Mintegral = 27,
};

enum class InterstitialAdNetwork : int32_t
{
    None = 0,
    AdColony = 1,
    AdMob = 3,
    AppLovin = 4,
    AudienceNetwork = 6,
    Chartboost = 7,
    FairBid = 8,
    IronSource = 9,
    MoPub = 10,
    TapJoy = 11,
    UnityAds = 12,
    Mediation = 13,
    Vungle = 14,
    Pangle = 26,
    Mintegral = 27,
};

// The enumeration name ("AppLovin", "OgurtPresage"); the number as text for a value the enumeration does not
// name (a subset value outside the subset).
std::string ToString(AdNetwork network);
std::string ToString(RewardedAdNetwork network);
std::string ToString(InterstitialAdNetwork network);
// The network of an exact (case-sensitive) enumeration name; nothing for another text.
std::optional<AdNetwork> ParseAdNetwork(std::string_view name) noexcept;

// Every value of an enumeration of networks, in declaration order.
template <class T> std::span<const T> AdNetworkValues() noexcept;
template <> std::span<const AdNetwork> AdNetworkValues<AdNetwork>() noexcept;
template <> std::span<const RewardedAdNetwork> AdNetworkValues<RewardedAdNetwork>() noexcept;
template <> std::span<const InterstitialAdNetwork> AdNetworkValues<InterstitialAdNetwork>() noexcept;

// A subset value as the network it names, by name.
inline AdNetwork ToAdNetwork(AdNetwork network) noexcept
{
    return network;
}
AdNetwork ToAdNetwork(RewardedAdNetwork network) noexcept;
AdNetwork ToAdNetwork(InterstitialAdNetwork network) noexcept;

} // namespace Harbinet
