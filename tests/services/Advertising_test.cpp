#include "services/Advertising.h"

#include "platform/engine/LogType.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/NoOpClientImpl.h"
#include "tests/services/AdvertisingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Harbinet::testing {
namespace {

using AdvertisingClientsTest = AdvertisingTest;

TEST_F(AdvertisingClientsTest, NetworkWithoutClient_IsAnError_AndTheGameFormsAnswerNothing)
{
    WriteAdSettings();
    try {
        (void)Advertising::AppLovinClient();
        FAIL() << "no client is registered for AppLovin";
    } catch (const base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No client found for the network:AppLovin");
    }
    EXPECT_THROW((void)Advertising::DefaultRewardedAdClient(), base::InvalidOperationException);

    EXPECT_FALSE(Advertising::IsRewardedAdReady());
    EXPECT_FALSE(Advertising::IsRewardedAdReady(AdPlacement::Default()));
    EXPECT_FALSE(Advertising::IsInterstitialAdReady());
    EXPECT_FALSE(Advertising::IsRewardedAdReady(RewardedAdNetwork::AdMob, AdPlacement::Default()));
    Advertising::ShowRewardedAd(AdPlacement::Default());
    Advertising::LoadInterstitialAd();
    const std::vector<std::string> errors = Logged(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], "[Advertising] No client found for the network:AppLovin");
    EXPECT_EQ(errors[3], "[Advertising] No client found for the network:AdMob");

    // The module's own client serves no placement.
    IAdClient& none = Advertising::GetClient(AdNetwork::None);
    EXPECT_TRUE(none.IsSdkAvail());
    EXPECT_TRUE(none.IsInitialized());
    EXPECT_FALSE(none.IsValidPlacement(AdPlacement::Default(), AdType::Rewarded));
    EXPECT_FALSE(Advertising::IsRewardedAdReady(none, AdPlacement::Default()));
    EXPECT_EQ(&Advertising::GetClient(AdNetwork::None), &none) << "made once";
}

TEST_F(AdvertisingClientsTest, Clients_AreMadeOnce_StartedWhenAsked_AndListedWhenTheirSdkIsThere)
{
    WriteAdSettings();
    RegisterAppLovin();
    ScriptedClient admob(AdNetwork::AdMob);
    admob.sdkAvail = false;
    Advertising::RegisterClient(AdNetwork::AdMob, [&admob]() -> IAdClient& { return admob; });
    ScriptedClient amazon(AdNetwork::Amazon);
    Advertising::RegisterClient(AdNetwork::Amazon, [&amazon]() -> IAdClient& { return amazon; });

    EXPECT_EQ(&Advertising::AppLovinClient(), &appLovin);
    EXPECT_EQ(&Advertising::DefaultRewardedAdClient(), &appLovin);
    EXPECT_EQ(&Advertising::DefaultInterstitialAdClient(), &appLovin);
    EXPECT_EQ(appLovin.inits, 1);

    struct Case
    {
        const char* name;
        std::vector<IAdClient*> clients;
        std::vector<AdNetwork> expected;
    } cases[] = {
        // Amazon is not in the advert-kind subsets; AdMob's SDK is missing.
        {"rewarded", Advertising::GetAvailableNetworks<RewardedAdNetwork>(), {AdNetwork::None, AdNetwork::AppLovin}},
        {"interstitial",
         Advertising::GetAvailableNetworks<InterstitialAdNetwork>(),
         {AdNetwork::None, AdNetwork::AppLovin}},
        {"all",
         Advertising::GetAvailableNetworks<AdNetwork>(),
         {AdNetwork::None, AdNetwork::Amazon, AdNetwork::AppLovin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AdNetwork> networks;
        for (const IAdClient* client : c.clients) {
            networks.push_back(client->Network());
        }
        EXPECT_EQ(networks, c.expected);
    }
    EXPECT_EQ(admob.inits, 0) << "a client without its SDK does not start";
    EXPECT_EQ(Advertising::changeADLoad("B"), -1);
}

TEST_F(AdvertisingClientsTest, LoadsAndShows_PassTheClientsPreconditions)
{
    WriteAdSettings();
    RegisterAppLovin();
    AdPlacement* home = AdPlacement::PlacementWithName("Home_Screen");

    Advertising::LoadRewardedAd();
    Advertising::LoadInterstitialAd(home);
    Advertising::ShowRewardedAd(home);
    appLovin.rewardedReady = true;
    appLovin.interstitialReady = true;
    Advertising::LoadRewardedAd(home);
    Advertising::ShowRewardedAd(RewardedAdNetwork::AppLovin, home);
    Advertising::ShowInterstitialAd(AdPlacement::Default());
    Advertising::ShowRewardedAd(nullptr);
    EXPECT_EQ(appLovin.calls, (std::vector<std::string>{"LoadRewarded Default", "LoadInterstitial Home_Screen",
                                                        "ShowRewarded Home_Screen", "ShowInterstitial Default"}));
    EXPECT_FALSE(Advertising::IsRewardedAdReady(nullptr));
    EXPECT_TRUE(Advertising::IsInterstitialAdReady(InterstitialAdNetwork::AppLovin, home));
}

TEST_F(AdvertisingClientsTest, Notifications_BecomeTheModulesEvents_WithTheFillingNetwork_DisplaysCountedFirst)
{
    WriteAdSettings();
    RegisterAppLovin();
    IAdClient& client = Advertising::AppLovinClient();
    appLovin.filled = AdNetwork::Yandex;
    AdPlacement* placement = AdPlacement::PlacementWithName("Game_Over");

    std::vector<std::string> raised;
    const auto rewarded = [&raised](const char* name) {
        return [&raised, name](RewardedAdNetwork network, AdPlacement* at) {
            raised.push_back(std::string(name) + " " + ToString(network) + " " + at->Name() + " " +
                             std::to_string(Advertising::TotalDisplayedRewardedAdTimes()));
        };
    };
    const auto interstitial = [&raised](const char* name) {
        return [&raised, name](InterstitialAdNetwork network, AdPlacement* at) {
            raised.push_back(std::string(name) + " " + ToString(network) + " " + at->Name() + " " +
                             std::to_string(Advertising::TotalDisplayedInterstitialAdTimes()));
        };
    };
    Advertising::RewardedAdDisplayed().Subscribe(rewarded("RewardedAdDisplayed"));
    Advertising::RewardedAdCompleted().Subscribe(rewarded("RewardedAdCompleted"));
    Advertising::RewardedAdSkipped().Subscribe(rewarded("RewardedAdSkipped"));
    Advertising::RewardedAdDisplayFailed().Subscribe(rewarded("RewardedAdDisplayFailed"));
    Advertising::InterstitialAdSDisplayed().Subscribe(interstitial("InterstitialAdSDisplayed"));
    Advertising::InterstitialAdCompleted().Subscribe(interstitial("InterstitialAdCompleted"));
    Advertising::InterstitialAdSkiped().Subscribe(interstitial("InterstitialAdSkiped"));
    Advertising::InterstitialAdSDisplayFailed().Subscribe(interstitial("InterstitialAdSDisplayFailed"));
    std::vector<AdData> highRevenue;
    Advertising::LoadedHighRevenueAd().Subscribe([&highRevenue](const AdData& data) { highRevenue.push_back(data); });

    appLovin.OnRewardedAdDisplayed(placement);
    appLovin.OnRewardedAdCompleted(placement);
    appLovin.OnRewardedAdSkipped(placement);
    appLovin.OnRewardedAdDisplayFailed(placement);
    appLovin.OnInterstitialAdDisplayed(placement);
    appLovin.OnInterstitialAdDisplayed(placement);
    appLovin.OnInterstitialAdCompleted(placement);
    appLovin.OnInterstitialAdSkipped(placement);
    appLovin.OnInterstitialAdDisplayFailed(placement);
    appLovin.OnLoadedHighRevenueAd({"unit", "Yandex", "Game_Over", 0.05});
    EXPECT_TRUE(raised.empty()) << "handed to the main thread's next frame";
    Step();

    // Yandex is not in the subsets: its AdNetwork number is kept.
    EXPECT_EQ(raised, (std::vector<std::string>{
                          "RewardedAdDisplayed 28 Game_Over 1", "RewardedAdCompleted 28 Game_Over 1",
                          "RewardedAdSkipped 28 Game_Over 1", "RewardedAdDisplayFailed 28 Game_Over 1",
                          "InterstitialAdSDisplayed 28 Game_Over 1", "InterstitialAdSDisplayed 28 Game_Over 2",
                          "InterstitialAdCompleted 28 Game_Over 2", "InterstitialAdSkiped 28 Game_Over 2",
                          "InterstitialAdSDisplayFailed 28 Game_Over 2"}));
    ASSERT_EQ(highRevenue.size(), 1u);
    EXPECT_EQ(highRevenue[0].AdUnitIdentifier, "unit");
    EXPECT_EQ(highRevenue[0].Revenue, 0.05);

    raised.clear();
    appLovin.filled = AdNetwork::AppLovin;
    appLovin.OnRewardedAdCompleted(placement);
    Step();
    EXPECT_EQ(raised, std::vector<std::string>{"RewardedAdCompleted AppLovin Game_Over 1"});
    (void)client;

    // A client that outlives a reset of the module is listened to once when the module makes it again.
    Advertising::Reset();
    RegisterAppLovin();
    (void)Advertising::AppLovinClient();
    int completed = 0;
    Advertising::RewardedAdCompleted().Subscribe([&completed](RewardedAdNetwork, AdPlacement*) { ++completed; });
    appLovin.OnRewardedAdCompleted(placement);
    Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(AdvertisingClientsTest, DisplayCounters_AreNeverStoredBelowZero_AndSaturate)
{
    WriteAdSettings();
    RegisterAppLovin();
    (void)Advertising::AppLovinClient();
    Advertising::SetTotalDisplayedRewardedAdTimes(-4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Advertising::kTotalDisplayedRewardedAdTimesKey, -1), 0);
    Advertising::SetTotalDisplayedInterstitialAdTimes(std::numeric_limits<int32_t>::max());
    appLovin.OnInterstitialAdDisplayed(AdPlacement::Default());
    appLovin.OnRewardedAdDisplayed(AdPlacement::Default());
    Step();
    EXPECT_EQ(Advertising::TotalDisplayedInterstitialAdTimes(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Advertising::TotalDisplayedRewardedAdTimes(), 1);
}

TEST_F(AdvertisingClientsTest, Module_FirstComponentIsTheInstance_AndHandsTheSettingsModeToItsLoader)
{
    WriteAdSettings({{"mAutoLoadAdsMode", "LoadDefaultAds"}});
    Advertising* first = StartModule();
    EXPECT_EQ(Advertising::Instance().get(), first);
    auto* second = engine::GameObject::Create("Second")->AddComponent<Advertising>();
    Step();
    EXPECT_EQ(Advertising::Instance().get(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Advertising>(true).size(), 1u) << "the second removed itself";
    (void)second;
    EXPECT_EQ(Advertising::AutoLoadAdsMode(), AutoAdLoadingMode::LoadDefaultAds);
    EXPECT_EQ(Advertising::autoLoad().getType(), "Error");
    EXPECT_EQ(ADLoadBase::abType(), "Error");
    const std::vector<std::string> logs = Logged(engine::LogType::Log);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Advertising[Debug].Start()"), 1);
}

// A loader that takes every mode it is handed, as a strategy does.
struct RecordingLoader final : ADLoadBase
{
    explicit RecordingLoader(std::vector<AutoAdLoadingMode>& modes) : modes(modes) {}
    std::string getType() const override { return "R"; }
    void setAutoAdLoadingMode(AutoAdLoadingMode mode) override
    {
        modes.push_back(mode);
        currentAutoLoadAdsMode = mode;
    }
    std::vector<AutoAdLoadingMode>& modes;
};

TEST_F(AdvertisingClientsTest, Loader_IsTheRegisteredStrategy_AndIsHandedTheModeAgainWhenItDiffers)
{
    WriteAdSettings();
    std::vector<AutoAdLoadingMode> modes;
    Advertising::SetAutoLoadFactory([&modes] { return std::make_unique<RecordingLoader>(modes); });
    StartModule();
    Step(3);
    EXPECT_EQ(ADLoadBase::abType(), "R");
    EXPECT_EQ(modes, std::vector<AutoAdLoadingMode>{AutoAdLoadingMode::LoadAllDefinedPlacements});

    Advertising::SetAutoLoadAdsMode(AutoAdLoadingMode::None);
    Advertising::autoLoad().isUpdatingAutoLoadMode = true;
    Step();
    EXPECT_EQ(modes.size(), 1u) << "not while a change is applied";
    Advertising::autoLoad().isUpdatingAutoLoadMode = false;
    Step(2);
    EXPECT_EQ(modes,
              (std::vector<AutoAdLoadingMode>{AutoAdLoadingMode::LoadAllDefinedPlacements, AutoAdLoadingMode::None}));
}

TEST_F(AdvertisingClientsTest, ShippedSettings_NameAppLovinForBothKinds_AndAskNoBackend)
{
    content::Resources::SetRoot(BINGO_BUILTIN_RESOURCES);
    HB_Settings::Reset();
    const AdSettings& settings = HB_Settings::Instance().Advertising();
    EXPECT_EQ(settings.mAndroidDefaultAdNetworks.mRewardedAdNetwork, RewardedAdNetwork::AppLovin);
    EXPECT_EQ(settings.mAndroidDefaultAdNetworks.mInterstitialAdNetwork, InterstitialAdNetwork::AppLovin);
    EXPECT_EQ(settings.mAutoLoadAdsMode, AutoAdLoadingMode::LoadAllDefinedPlacements);
    EXPECT_TRUE(settings.mRequestServerActiveStateUrl.empty());
    EXPECT_TRUE(settings.mRequestAdRevenueStandardsServerUrl.empty());
    EXPECT_TRUE(Logged(engine::LogType::Error).empty());
}

} // namespace
} // namespace Harbinet::testing
