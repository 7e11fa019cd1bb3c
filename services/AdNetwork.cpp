/*
 * Converts advert networks between numbers, names and the rewarded and interstitial subsets. One
 * table holds the names for all three enumerations, and the two subset lists only decide which
 * numbers count as members. Because the subsets share the numbering of AdNetwork, a subset value
 * is looked up or converted by its plain number. The tables are compile-time constants, so the
 * spans handed out stay valid for the whole process.
 */
#include "services/AdNetwork.h"

#include <array>
#include <string>

namespace Harbinet {

namespace {

struct Named
{
    AdNetwork network;
    const char* name;
};

// A new network needs a row here and a larger size both here and in kAll. The size must match the
// rows: a larger one would leave zeroed rows at the end, whose null name ParseAdNetwork would go
// on to compare.
constexpr std::array<Named, 29> kNames = {{
    {AdNetwork::None, "None"},
    {AdNetwork::AdColony, "AdColony"},
    {AdNetwork::Amazon, "Amazon"},
    {AdNetwork::AdMob, "AdMob"},
    {AdNetwork::AppLovin, "AppLovin"},
    {AdNetwork::Facebook, "Facebook"},
    {AdNetwork::AudienceNetwork, "AudienceNetwork"},
    {AdNetwork::Chartboost, "Chartboost"},
    {AdNetwork::FairBid, "FairBid"},
    {AdNetwork::IronSource, "IronSource"},
    {AdNetwork::MoPub, "MoPub"},
    {AdNetwork::TapJoy, "TapJoy"},
    {AdNetwork::UnityAds, "UnityAds"},
    {AdNetwork::Mediation, "Mediation"},
    {AdNetwork::Vungle, "Vungle"},
    {AdNetwork::HyprMX, "HyprMX"},
    {AdNetwork::LINE, "LINE"},
    {AdNetwork::InMobi, "InMobi"},
    {AdNetwork::Maio, "Maio"},
    {AdNetwork::MyTarget, "MyTarget"},
    {AdNetwork::Nend, "Nend"},
    {AdNetwork::Snap, "Snap"},
    {AdNetwork::Smaato, "Smaato"},
    {AdNetwork::OgurtPresage, "OgurtPresage"},
    {AdNetwork::Tencent, "Tencent"},
    {AdNetwork::Verizon, "Verizon"},
    {AdNetwork::Pangle, "Pangle"},
    {AdNetwork::Mintegral, "Mintegral"},
    {AdNetwork::Yandex, "Yandex"},
}};

// Copied from kNames at compile time, so both keep the same members in the same order.
constexpr std::array<AdNetwork, 29> kAll = [] {
    std::array<AdNetwork, 29> all{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        all[i] = kNames[i].network;
    }
    return all;
}();

// A member of the enumeration left out of this list would print as its number and be missing from
// AdNetworkValues, even with a row in kNames.
constexpr std::array<RewardedAdNetwork, 15> kRewarded = {
    RewardedAdNetwork::None,     RewardedAdNetwork::AdColony,        RewardedAdNetwork::AdMob,
    RewardedAdNetwork::AppLovin, RewardedAdNetwork::AudienceNetwork, RewardedAdNetwork::Chartboost,
    RewardedAdNetwork::FairBid,  RewardedAdNetwork::IronSource,      RewardedAdNetwork::MoPub,
    RewardedAdNetwork::TapJoy,   RewardedAdNetwork::UnityAds,        RewardedAdNetwork::Mediation,
    RewardedAdNetwork::Vungle,   RewardedAdNetwork::Pangle,          RewardedAdNetwork::Mintegral};
constexpr std::array<InterstitialAdNetwork, 15> kInterstitial = {
    InterstitialAdNetwork::None,     InterstitialAdNetwork::AdColony,        InterstitialAdNetwork::AdMob,
    InterstitialAdNetwork::AppLovin, InterstitialAdNetwork::AudienceNetwork, InterstitialAdNetwork::Chartboost,
    InterstitialAdNetwork::FairBid,  InterstitialAdNetwork::IronSource,      InterstitialAdNetwork::MoPub,
    InterstitialAdNetwork::TapJoy,   InterstitialAdNetwork::UnityAds,        InterstitialAdNetwork::Mediation,
    InterstitialAdNetwork::Vungle,   InterstitialAdNetwork::Pangle,          InterstitialAdNetwork::Mintegral};

// Searches by number instead of indexing, so row order does not matter and a number without a row,
// such as 29 or -1, gives null.
const char* NameOf(int32_t value) noexcept
{
    for (const Named& named : kNames) {
        if (static_cast<int32_t>(named.network) == value) {
            return named.name;
        }
    }
    return nullptr;
}

std::string NameOrNumber(int32_t value)
{
    const char* name = NameOf(value);
    return name != nullptr ? std::string(name) : std::to_string(value);
}

// A subset value's name; a number outside the subset prints as the number.
template <class T, std::size_t N> std::string SubsetName(const std::array<T, N>& subset, T network)
{
    // Membership is tested before the name is looked up, since kNames also knows networks outside
    // the subset. A rewarded value of 4 prints "AppLovin", while 5 prints "5" although kNames has
    // Facebook for it.
    for (const T value : subset) {
        if (value == network) {
            return NameOrNumber(static_cast<int32_t>(network));
        }
    }
    return std::to_string(static_cast<int32_t>(network));
}

} // namespace

std::string ToString(AdNetwork network)
{
    return NameOrNumber(static_cast<int32_t>(network));
}

std::string ToString(RewardedAdNetwork network)
{
    return SubsetName(kRewarded, network);
}

std::string ToString(InterstitialAdNetwork network)
{
    return SubsetName(kInterstitial, network);
}

// "None" is a name like the others, so a filled result can still be AdNetwork::None; "applovin"
// gives nothing because case counts.
std::optional<AdNetwork> ParseAdNetwork(std::string_view name) noexcept
{
    for (const Named& named : kNames) {
        if (name == named.name) {
            return named.network;
        }
    }
    return std::nullopt;
}

// None comes first in this span and in both subset spans, so a caller that wants only real
// networks has to skip it.
template <> std::span<const AdNetwork> AdNetworkValues<AdNetwork>() noexcept
{
    return kAll;
}

template <> std::span<const RewardedAdNetwork> AdNetworkValues<RewardedAdNetwork>() noexcept
{
    return kRewarded;
}

template <> std::span<const InterstitialAdNetwork> AdNetworkValues<InterstitialAdNetwork>() noexcept
{
    return kInterstitial;
}

// A number outside the subset converts as well: 5 becomes Facebook, although RewardedAdNetwork
// does not name it.
AdNetwork ToAdNetwork(RewardedAdNetwork network) noexcept
{
    // The subsets keep the numbers, so the number names the same network.
    return static_cast<AdNetwork>(network);
}

AdNetwork ToAdNetwork(InterstitialAdNetwork network) noexcept
{
    // The subsets keep the numbers, so the number names the same network.
    return static_cast<AdNetwork>(network);
}

} // namespace Harbinet
