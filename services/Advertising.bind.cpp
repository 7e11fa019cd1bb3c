/*
 * Registers the advert module's component and the enumerations it works with under text names.
 * RegisterType runs straight through and keeps nothing itself: each enumeration is entered as a
 * list of name and value pairs, and the component class comes last. The names are plain strings
 * apart from the enumerators, so renaming an enumerator in C++ leaves the registered name as it
 * was, and a new enumerator stays unregistered until a pair is added here.
 */
#include "services/Advertising.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

// The module's enumerations are registered with it: the settings name their values.
void Advertising::RegisterType(engine::TypeRegistry& registry)
{
    // One group serves the whole module, so the enumerations and the component are filed together.
    constexpr auto group = engine::TypeGroup::Game;
    // These three names match what ToString(AdType) returns, but the two lists are separate, so a
    // new kind needs an entry in both.
    registry.Enum<AdType>(
        "Harbinet.AdType", group,
        {{"Banner", AdType::Banner}, {"Interstitial", AdType::Interstitial}, {"Rewarded", AdType::Rewarded}});
    // AdSettings::mAutoLoadAdsMode has this type and starts as LoadAllDefinedPlacements, so that
    // value must stay among the pairs for the default to have a name.
    registry.Enum<AutoAdLoadingMode>("Harbinet.AutoAdLoadingMode", group,
                                     {{"None", AutoAdLoadingMode::None},
                                      {"LoadDefaultAds", AutoAdLoadingMode::LoadDefaultAds},
                                      {"LoadAllDefinedPlacements", AutoAdLoadingMode::LoadAllDefinedPlacements}});
    // The widest of the three network lists, with 29 names. The two lists below repeat 15 of them;
    // the other 14 have no rewarded or interstitial entry. Advertising.cpp keys its clients and
    // factories by this type.
    registry.Enum<AdNetwork>("Harbinet.AdNetwork", group,
                             {{"None", AdNetwork::None},
                              {"AdColony", AdNetwork::AdColony},
                              {"Amazon", AdNetwork::Amazon},
                              {"AdMob", AdNetwork::AdMob},
                              {"AppLovin", AdNetwork::AppLovin},
                              {"Facebook", AdNetwork::Facebook},
                              {"AudienceNetwork", AdNetwork::AudienceNetwork},
                              {"Chartboost", AdNetwork::Chartboost},
                              {"FairBid", AdNetwork::FairBid},
                              {"IronSource", AdNetwork::IronSource},
                              {"MoPub", AdNetwork::MoPub},
                              {"TapJoy", AdNetwork::TapJoy},
                              {"UnityAds", AdNetwork::UnityAds},
                              {"Mediation", AdNetwork::Mediation},
                              {"Vungle", AdNetwork::Vungle},
                              {"HyprMX", AdNetwork::HyprMX},
                              {"LINE", AdNetwork::LINE},
                              {"InMobi", AdNetwork::InMobi},
                              {"Maio", AdNetwork::Maio},
                              {"MyTarget", AdNetwork::MyTarget},
                              {"Nend", AdNetwork::Nend},
                              {"Snap", AdNetwork::Snap},
                              {"Smaato", AdNetwork::Smaato},
                              {"OgurtPresage", AdNetwork::OgurtPresage},
                              {"Tencent", AdNetwork::Tencent},
                              {"Verizon", AdNetwork::Verizon},
                              {"Pangle", AdNetwork::Pangle},
                              {"Mintegral", AdNetwork::Mintegral},
                              {"Yandex", AdNetwork::Yandex}});
    // Advertising.cpp turns an AdNetwork into this type with a plain static_cast, so a network
    // must have the same number in both enumerations. The pairs here only attach names and do not
    // check that.
    registry.Enum<RewardedAdNetwork>("Harbinet.RewardedAdNetwork", group,
                                     {{"None", RewardedAdNetwork::None},
                                      {"AdColony", RewardedAdNetwork::AdColony},
                                      {"AdMob", RewardedAdNetwork::AdMob},
                                      {"AppLovin", RewardedAdNetwork::AppLovin},
                                      {"AudienceNetwork", RewardedAdNetwork::AudienceNetwork},
                                      {"Chartboost", RewardedAdNetwork::Chartboost},
                                      {"FairBid", RewardedAdNetwork::FairBid},
                                      {"IronSource", RewardedAdNetwork::IronSource},
                                      {"MoPub", RewardedAdNetwork::MoPub},
                                      {"TapJoy", RewardedAdNetwork::TapJoy},
                                      {"UnityAds", RewardedAdNetwork::UnityAds},
                                      {"Mediation", RewardedAdNetwork::Mediation},
                                      {"Vungle", RewardedAdNetwork::Vungle},
                                      {"Pangle", RewardedAdNetwork::Pangle},
                                      {"Mintegral", RewardedAdNetwork::Mintegral}});
    // Holds the same 15 names as the rewarded list but is a type of its own, so a network that
    // serves both kinds has to be added to each list by hand.
    registry.Enum<InterstitialAdNetwork>("Harbinet.InterstitialAdNetwork", group,
                                         {{"None", InterstitialAdNetwork::None},
                                          {"AdColony", InterstitialAdNetwork::AdColony},
                                          {"AdMob", InterstitialAdNetwork::AdMob},
                                          {"AppLovin", InterstitialAdNetwork::AppLovin},
                                          {"AudienceNetwork", InterstitialAdNetwork::AudienceNetwork},
                                          {"Chartboost", InterstitialAdNetwork::Chartboost},
                                          {"FairBid", InterstitialAdNetwork::FairBid},
                                          {"IronSource", InterstitialAdNetwork::IronSource},
                                          {"MoPub", InterstitialAdNetwork::MoPub},
                                          {"TapJoy", InterstitialAdNetwork::TapJoy},
                                          {"UnityAds", InterstitialAdNetwork::UnityAds},
                                          {"Mediation", InterstitialAdNetwork::Mediation},
                                          {"Vungle", InterstitialAdNetwork::Vungle},
                                          {"Pangle", InterstitialAdNetwork::Pangle},
                                          {"Mintegral", InterstitialAdNetwork::Mintegral}});
    // No field is described for the component here: its working state is in the Module struct of
    // Advertising.cpp and its settings are in AdSettings.
    registry.Type<Advertising>("Harbinet.Advertising", group).Base<engine::MonoBehaviour>().Factory();
}

} // namespace Harbinet
