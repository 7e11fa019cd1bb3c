/*
 * Runs the AppLovin client against a scripted ad network and compares the calls the SDK receives,
 * the events raised by the advert module and the client, and the stored revenue total. A typical
 * case writes the settings, fetches the client with Client(), scripts a load or a show, makes the
 * request and then steps frames until the scripted callbacks have arrived. Settings and
 * preferences go in before the client is fetched, because its start reads them. The playing flag
 * is static, so a handler can sample it at the very moment an event is raised.
 */
#include "services/AppLovinClientImpl.h"

#include "AppLovinClientFixture.h"
#include "platform/engine/GameObject.h"
#include "vantel/utils/CryptoUtils.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Harbinet::testing {
namespace {

using engine::PlayerPrefs;

// A handler of a module event that writes down what it heard: the event, the network, the placement and
// whether an advert was playing then.
template <class Network> base::Action<Network, AdPlacement*> Hear(std::vector<std::string>& heard, const char* what)
{
    // The list is captured by reference and the label as a bare pointer, so both must outlive the
    // subscription. The playing flag is read when the event fires, not when the handler is made.
    // The placement is dereferenced without a check, so this handler suits only events raised with
    // one.
    return [&heard, what](Network network, AdPlacement* placement) {
        heard.push_back(std::string(what) + " " + ToString(network) + " " + placement->Name() +
                        (AppLovinClientImpl::IsPlaying() ? " playing" : ""));
    };
}

TEST_F(AppLovinClientTest, Init_HandsTheSdkConsentTheDecipheredKeyAndTheAgeFlag_AndReadsTheRevenueTotal)
{
    // The same services key enciphers the SDK key here and goes into the settings below. The
    // client can only arrive at "sdk-key" if it deciphers with that key.
    const std::string servicesKey = "0123456789abcdef";
    const std::optional<std::string> enciphered = QX::Vantel::Utils::CryptoUtils::EncryptStr("sdk-key", servicesKey);
    ASSERT_TRUE(enciphered.has_value());
    WriteSettings({{"mAgeRestrictMode", true}, {"mSDKKey", {{"mKey", *enciphered}, {"mIsEncrypted", true}}}},
                  servicesKey);
    // 1.25 has an exact float form, so the total can be compared as a double further down without
    // a tolerance.
    PlayerPrefs::SetFloat(AppLovinClientImpl::kRevenueTotalKey, 1.25f);

    AppLovinClientImpl& client = Client();
    EXPECT_TRUE(client.IsInitialized());
    EXPECT_EQ(Network().SdkKey(), "sdk-key");
    // The order counts as much as the content: consent and key come before InitializeSdk, the age
    // flag after it. The recorded SetSdkKey call carries no argument, which is why the key itself
    // is compared through SdkKey().
    const std::vector<sdk::AdCall> expected = {
        {"SetHasUserConsent", {}, {}, true},
        {"SetSdkKey", {}, {}, std::nullopt},
        {"InitializeSdk", {}, {}, std::nullopt},
        {"SetIsAgeRestrictedUser", {}, {}, true},
    };
    EXPECT_EQ(Network().Calls(), expected);
    EXPECT_DOUBLE_EQ(client.RevenueTotal(), 1.25);
    EXPECT_EQ(client.PracticalNetwork(), AdNetwork::AppLovin);
    EXPECT_EQ(client.CurrentUseRewardedID(), kFirstUnit) << "the first unit, trimmed";
    // The key is looked for in the deciphered form, the one the client holds once it has started.
    for (const std::string& message : Logged(engine::LogType::Log)) {
        EXPECT_EQ(message.find("sdk-key"), std::string::npos) << message;
    }
}

// One way a rewarded show can end, with the traces it should leave. Payments and displays are
// separate because an advert closed early was displayed but earned nothing.
struct ShowCase
{
    const char* name;
    sdk::ShowScript script;
    const char* moduleEvent;
    int32_t payments;
    int32_t displays;
    // What the auto-loader hears at the end: closed (1) or failed to display (-2).
    int32_t playEnd;
};

class AppLovinRewardedShowTest : public AppLovinClientTest, public ::testing::WithParamInterface<ShowCase>
{
};

TEST_P(AppLovinRewardedShowTest, Show_GrantsTheRewardWhenTheAdvertCloses)
{
    const ShowCase& c = GetParam();
    WriteSettings();
    // A total that is not zero shows that a payment is added to the stored value: 0.5 + 0.02 =
    // 0.52 after a watched advert, and still 0.5 after the other two outcomes.
    PlayerPrefs::SetFloat(AppLovinClientImpl::kRevenueTotalKey, 0.5f);
    AppLovinClientImpl& client = Client();
    // The fill carries the name the SDK uses, "Google Admob". The module's events below say
    // "AdMob", so the name has been turned into a network value on the way.
    LoadRewarded(kFirstUnit, "Google Admob", 0.02);

    // The module's events and the client's reward event write into one list, so their order
    // relative to each other can be compared too.
    std::vector<std::string> heard;
    const auto hear = [&heard](const char* what) { return Hear<RewardedAdNetwork>(heard, what); };
    Advertising::RewardedAdDisplayed() += hear("displayed");
    Advertising::RewardedAdCompleted() += hear("completed");
    Advertising::RewardedAdSkipped() += hear("skipped");
    Advertising::RewardedAdDisplayFailed() += hear("display failed");
    client.RewardedReceivedReward += [&heard](const sdk::AdInfo& info) { heard.push_back("reward " + info.unitId); };
    std::vector<std::tuple<AdType, std::string, int32_t>> ends;
    client.PlayEnded +=
        [&ends](AdType type, const std::string& unit, int32_t result) { ends.emplace_back(type, unit, result); };

    Network().ScriptShow(kFirstUnit, c.script);
    Advertising::ShowRewardedAd(client, AdPlacement::Default());
    // No frame has run since the request, so the flag is raised by the request itself and not by
    // the display callback.
    EXPECT_TRUE(AppLovinClientImpl::IsPlaying()) << "from the show request on";
    EXPECT_EQ(CallsOf("ShowRewardedAd"),
              (std::vector<sdk::AdCall>{{"ShowRewardedAd", kFirstUnit, "Default", std::nullopt}}));
    // The scripted callbacks arrive over the following frames; six are enough for display, reward
    // and close.
    Step(6);

    EXPECT_FALSE(AppLovinClientImpl::IsPlaying());
    // Stops the test here when nothing was heard, since back() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), std::string(c.moduleEvent) + " AdMob Default") << "the last notice, at the close";
    // The reward comes while the advert is still open, but the completed notice waits for the
    // close. By then the playing flag is down, so only the first entry ends in "playing".
    if (c.payments == 1) {
        EXPECT_EQ(heard, (std::vector<std::string>{"displayed AdMob Default playing", "reward first-unit",
                                                   "completed AdMob Default"}));
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(AppLovinClientImpl::kRevenueTotalKey), 0.52f);
        // The total has been through a float preference, and 0.52 has no exact float form, hence
        // the tolerance. The 1.25 of the start test needs none.
        EXPECT_NEAR(client.RevenueTotal(), 0.52, 1e-6);
    } else {
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(AppLovinClientImpl::kRevenueTotalKey), 0.5f);
    }
    EXPECT_EQ(client.count, c.payments);
    const std::vector<std::string> payments = RecordedCalls("Flurry");
    // Has to stop the test on a mismatch, because the first payment is indexed below.
    ASSERT_EQ(payments.size(), static_cast<std::size_t>(c.payments));
    if (c.payments == 1) {
        // The product name joins the unit id and the network name as the SDK reports it,
        // "first-unit" and "Google Admob", not the module's "AdMob".
        EXPECT_EQ(payments[0], R"(logPayment {"productName":"first-unit-Google Admob","productId":null,)"
                               R"("quantity":1,"price":0.02,"currency":"USD","transactionId":"-",)"
                               R"("parameters":{}})");
    }
    // The show count follows the display and not the reward: an advert closed at once counts 1,
    // one that failed to display counts 0.
    EXPECT_EQ(PlayerPrefs::GetInt(AdPlayRule::ShowCountKey(kFirstUnit)), c.displays);
    EXPECT_FALSE(PlayerPrefs::HasKey(kFirstUnit)) << "the bare unit id is no preference key";
    // The end result tells a close from a failure and says nothing of the reward: watched to the
    // end and closed at once both give 1.
    EXPECT_EQ(ends, (std::vector<std::tuple<AdType, std::string, int32_t>>{{AdType::Rewarded, kFirstUnit, c.playEnd}}));
}

// The row's name becomes part of the test's name, where GoogleTest accepts no spaces or
// punctuation. It must also be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AppLovinRewardedShowTest,
    ::testing::Values(ShowCase{"WatchedToTheEnd", sdk::ShowScript::DisplayRewardHide, "completed", 1, 1, 1},
                      ShowCase{"ClosedAtOnce", sdk::ShowScript::DisplayHide, "skipped", 0, 1, 1},
                      ShowCase{"DisplayFailed", sdk::ShowScript::DisplayFailure, "display failed", 0, 0, -2}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(AppLovinClientTest, RewardedLoad_AnnouncesItsStartOnlyFromTheLoadersIdleState)
{
    WriteSettings();
    AppLovinClientImpl& client = Client();
    AdPlacement* placement = AdPlacement::PlacementWithName("AppLovinClientTest_Load");
    // The placement's load reason is what the start event has to hand on, so a distinctive value
    // is set here and expected again at the end.
    placement->loadRe = 103;
    std::vector<std::tuple<std::string, int32_t>> starts;
    client.StartLoadRewardedAd +=
        [&starts](const std::string& unit, int32_t reason) { starts.emplace_back(unit, reason); };
    // Collects over all three loads, so the final comparison shows the whole sequence of reports.
    std::vector<int32_t> reported;
    client.LoadReported += [&reported](AdType type, const std::string& unit, int32_t result, bool, AdPlacement*) {
        EXPECT_EQ(type, AdType::Rewarded);
        EXPECT_EQ(unit, kFirstUnit);
        reported.push_back(result);
    };
    std::vector<int32_t> failures;
    client.RewardedLoadedFailed +=
        [&failures](const std::string&, const sdk::AdError& error) { failures.push_back(error.code); };

    // The auto-loader's state is written by hand before each load, so that neither round depends
    // on what the failure before it left behind.
    for (const int32_t state : {-1, -2}) {
        SCOPED_TRACE(state);
        Advertising::autoLoad().adRequest.Set("Rewarded", state);
        Network().ScriptLoad(kFirstUnit, sdk::LoadScript::Fail(0.0, sdk::AdErrorCode::kNoFill));
        Advertising::LoadRewardedAd(client, placement);
        Step(2);
    }
    EXPECT_TRUE(starts.empty()) << "a load under way or after a failure is not announced";
    EXPECT_EQ(failures, (std::vector<int32_t>{sdk::AdErrorCode::kNoFill, sdk::AdErrorCode::kNoFill}));
    EXPECT_EQ(CallsOf("LoadRewardedAd").size(), 2u) << "the network is asked all the same";

    // From this state the load is announced. The other change from the rounds above is that the
    // network now fills.
    Advertising::autoLoad().adRequest.Set("Rewarded", 1);
    Network().ScriptLoad(kFirstUnit, sdk::LoadScript::Fill(0.0, "AppLovin", 0.01));
    Advertising::LoadRewardedAd(client, placement);
    Step(2);
    EXPECT_EQ(starts, (std::vector<std::tuple<std::string, int32_t>>{{kFirstUnit, 103}}));
    // The two unannounced loads report only their failure, -2 each. The announced one reports -1
    // when it starts and 1 when it is filled.
    EXPECT_EQ(reported, (std::vector<int32_t>{-2, -2, -1, 1}));
}

class AppLovinHighRevenueTest : public AppLovinClientTest, public ::testing::WithParamInterface<std::pair<double, bool>>
{
};

// The threshold applies to the revenue times a thousand: 0.046 gives 46, which passes 45, and
// 0.044 gives 44, which does not.
TEST_P(AppLovinHighRevenueTest, RewardedLoaded_WorthTheThreshold_IsNotifiedAsHighRevenue)
{
    const auto [revenue, notified] = GetParam();
    WriteSettings();
    AppLovinClientImpl& client = Client();
    ASSERT_DOUBLE_EQ(Advertising::AdRevenueStandards(), 45.0) << "the settings' default threshold";
    std::vector<AdData> notices;
    Advertising::LoadedHighRevenueAd() += [&notices](const AdData& data) { notices.push_back(data); };
    int32_t loaded = 0;
    client.RewardedLoaded += [&loaded](const sdk::AdInfo&) { ++loaded; };
    LoadRewarded(kFirstUnit, "Pangle", revenue);
    Step();
    // The ordinary loaded event comes once in both rows; the high-revenue notice is raised in
    // addition to it.
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(notices.size(), notified ? 1u : 0u);
    if (notified) {
        EXPECT_EQ(notices[0].AdUnitIdentifier, kFirstUnit);
        EXPECT_EQ(notices[0].NetworkName, "Pangle");
        // The notice carries the revenue as the network reported it, 0.046, not the scaled figure
        // used for the comparison.
        EXPECT_EQ(notices[0].Revenue, revenue);
    }
}

INSTANTIATE_TEST_SUITE_P(Revenues, AppLovinHighRevenueTest,
                         ::testing::Values(std::pair(0.046, true), std::pair(0.044, false)));

// One way an interstitial show can end. The complete list of notices is compared, so an extra or
// misplaced one fails the row.
struct InterstitialCase
{
    const char* name;
    sdk::ShowScript script;
    std::vector<std::string> heard;
    int32_t playEnd;
};

class AppLovinInterstitialTest : public AppLovinClientTest, public ::testing::WithParamInterface<InterstitialCase>
{
};

TEST_P(AppLovinInterstitialTest, Show_IsUnderItsPlacement_AndReportsItsRevenueAndClose)
{
    const InterstitialCase& c = GetParam();
    WriteSettings();
    AppLovinClientImpl& client = Client();
    AdPlacement* placement = AdPlacement::PlacementWithName("Game_Over");
    Network().ScriptLoad(kInterstitialUnit, sdk::LoadScript::Fill(0.0, "Unity Ads", 0.03));
    Advertising::LoadInterstitialAd(client, placement);
    Step(2);
    // Showing an advert that never loaded would make the later comparisons meaningless, so the
    // test stops here if the fill has not arrived.
    ASSERT_TRUE(Advertising::IsInterstitialAdReady(client, placement));

    std::vector<std::string> heard;
    const auto hear = [&heard](const char* what) { return Hear<InterstitialAdNetwork>(heard, what); };
    Advertising::InterstitialAdSDisplayed() += hear("displayed");
    Advertising::InterstitialAdCompleted() += hear("completed");
    Advertising::InterstitialAdSDisplayFailed() += hear("display failed");
    std::vector<int32_t> ends;
    client.PlayEnded += [&ends](AdType type, const std::string& unit, int32_t result) {
        EXPECT_EQ(type, AdType::Interstitial);
        EXPECT_EQ(unit, kInterstitialUnit);
        ends.push_back(result);
    };
    // This handler writes the SDK's own network name, "Unity Ads", while the module's events write
    // the parsed one, "UnityAds". Both spellings therefore appear in the expected list.
    client.InterstitialRevenuePaid += [&heard](const sdk::AdInfo& info) {
        heard.push_back("revenue " + info.unitId + " " + info.networkName + " " + info.networkPlacement);
    };

    Network().ScriptShow(kInterstitialUnit, c.script);
    Advertising::ShowInterstitialAd(client, placement);
    EXPECT_TRUE(AppLovinClientImpl::IsPlaying());
    // The placement's name travels with the show call to the SDK, here "Game_Over" in place of
    // "Default".
    EXPECT_EQ(CallsOf("ShowInterstitial"),
              (std::vector<sdk::AdCall>{{"ShowInterstitial", kInterstitialUnit, "Game_Over", std::nullopt}}));
    Step(6);
    EXPECT_FALSE(AppLovinClientImpl::IsPlaying());
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(ends, std::vector<int32_t>{c.playEnd});
}

// Revenue is reported ahead of the displayed notice. A failed display gives a single notice,
// without revenue, and ends with -2.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AppLovinInterstitialTest,
    ::testing::Values(InterstitialCase{"ShownAndClosed",
                                       sdk::ShowScript::DisplayHide,
                                       {"revenue interstitial-unit Unity Ads local",
                                        "displayed UnityAds Game_Over playing", "completed UnityAds Game_Over"},
                                       1},
                      InterstitialCase{
                          "DisplayFailed", sdk::ShowScript::DisplayFailure, {"display failed UnityAds Game_Over"}, -2}),
    [](const ::testing::TestParamInfo<InterstitialCase>& info) { return std::string(info.param.name); });

TEST_F(AppLovinClientTest, WithoutUnits_NothingLoadsOrShows)
{
    // Both unit lists are present but empty, which leaves the client started with nothing to ask
    // for.
    WriteSettings({{"mInterstitialAdId", nlohmann::json::array()}, {"mRewardedAdId", nlohmann::json::array()}});
    AppLovinClientImpl& client = Client();
    EXPECT_EQ(client.CurrentUseRewardedID(), "");
    Advertising::LoadRewardedAd(client, AdPlacement::Default());
    Advertising::LoadInterstitialAd(client, AdPlacement::Default());
    Advertising::ShowRewardedAd(client, AdPlacement::Default());
    Advertising::ShowInterstitialAd(client, AdPlacement::Default());
    Step(2);
    EXPECT_FALSE(client.IsRewardedAdReady(AdPlacement::Default()));
    EXPECT_FALSE(client.IsInterstitialAdReady(AdPlacement::Default()));
    // These are the calls listed in the start test. The two loads and two shows add none, so
    // without a unit a request ends inside the client.
    EXPECT_EQ(Network().Calls().size(), 4u) << "the start's four calls only";
    // A show request that has no unit must not raise the playing flag, as no close would follow to
    // lower it.
    EXPECT_FALSE(AppLovinClientImpl::IsPlaying());
}

TEST_F(AppLovinClientTest, Placements_AreAllServed_AndTheCustomOnesComeFromTheUnitTables)
{
    // Builds a unit table in the shape the settings use: a list of Key and Value pairs, where the
    // value holds the Android unit id. "Pause" becomes a pair with the id "unit-Pause".
    const auto table = [](std::initializer_list<const char*> placements) {
        nlohmann::json list = nlohmann::json::array();
        for (const char* placement : placements) {
            list.push_back({{"Key", placement}, {"Value", {{"mAndroidId", std::string("unit-") + placement}}}});
        }
        return nlohmann::json{{"list", list}};
    };
    WriteSettings(
        {{"mCustomRewardedAdIds", table({"Pause", "Quests"})}, {"mCustomInterstitialAdIds", table({"Game_Over"})}});
    AppLovinClientImpl& client = Client();
    // The placements come back in the table's order. Comparing pointers works because
    // PlacementWithName gives the same object for the same name.
    EXPECT_EQ(
        client.DefinedCustomRewardedAdPlacements(),
        (std::vector<AdPlacement*>{AdPlacement::PlacementWithName("Pause"), AdPlacement::PlacementWithName("Quests")}));
    EXPECT_EQ(client.DefinedCustomInterstitialAdPlacements(),
              std::vector<AdPlacement*>{AdPlacement::PlacementWithName("Game_Over")});
    for (const AdType type : {AdType::Interstitial, AdType::Rewarded}) {
        // "Settings" stands in neither table and is still served, for both advert types. The
        // tables say which placements are custom, not which are allowed.
        EXPECT_TRUE(client.IsValidPlacement(AdPlacement::PlacementWithName("Settings"), type));
        EXPECT_FALSE(client.IsValidPlacement(nullptr, type)) << "no placement is no place to serve";
    }
}

TEST_F(AppLovinClientTest, FillingNetwork_IsTakenFromTheNamesTheSdkReports)
{
    // Names are matched whole and with their case: "Google Admob" is known, while "AdMob" and
    // "google admob" are not. Some names differ from their network value, such as "Fyber" for
    // FairBid.
    const struct
    {
        const char* name;
        std::optional<AdNetwork> network;
    } names[] = {
        {"Google Admob", AdNetwork::AdMob}, {"Ogurt - Presage", AdNetwork::OgurtPresage},
        {"Fyber", AdNetwork::FairBid},      {"Unity Ads", AdNetwork::UnityAds},
        {"Tapjoy", AdNetwork::TapJoy},      {"AdMob", std::nullopt},
        {"google admob", std::nullopt},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLovinClientImpl::ParseNetworkName(c.name), c.network);
    }

    WriteSettings();
    AppLovinClientImpl& client = Client();
    LoadRewarded(kFirstUnit, "Mintegral");
    EXPECT_EQ(client.PracticalNetwork(), AdNetwork::Mintegral);
    // The first advert is shown and closed before the unit is loaded again, so the second fill
    // belongs to a new load.
    Network().ScriptShow(kFirstUnit, sdk::ShowScript::DisplayHide);
    client.ShowRewardedAd(AdPlacement::Default());
    Step(3);
    LoadRewarded(kFirstUnit, "A network nobody knows");
    EXPECT_EQ(client.PracticalNetwork(), AdNetwork::Mintegral) << "an unknown name keeps the last network";
}

// The advert module's wait window on this client and the ad network: an advert that becomes ready inside the
// window is shown for Default.
TEST_F(AppLovinClientTest, WaitWindow_AdvertReadyInsideIt_IsShownForDefault)
{
    // The module calls below name no client, so the default networks have to point at AppLovin for
    // them to reach it.
    const nlohmann::json defaults = {{"mInterstitialAdNetwork", "AppLovin"}, {"mRewardedAdNetwork", "AppLovin"}};
    WriteSettings(nlohmann::json::object(), {}, nlohmann::json{{"mAndroidDefaultAdNetworks", defaults}});
    engine::GameObject::Create("Harbinet")->AddComponent<Advertising>();
    // Quarter-second frames, so that the window's one-second ticks fall on frames.
    Run(0.25, 0.25);
    std::vector<std::string> events;
    Advertising::StartAdsCacheLoading() += [&events] { events.push_back("open"); };
    Advertising::AdsCacheLoadingSuccese() +=
        [&events](int32_t waited) { events.push_back("ready after " + std::to_string(waited)); };
    Advertising::AdsCacheLoadingTimeout() +=
        [&events](int32_t window) { events.push_back("timeout " + std::to_string(window)); };

    // The fill takes 3.5 seconds, which lies between two ticks of the window: the third still
    // finds nothing and the fourth finds the advert. That is why the wait is reported as 4.
    Network().ScriptLoad(kFirstUnit, sdk::LoadScript::Fill(3.5, "AppLovin", 0.02));
    EXPECT_FALSE(Advertising::IsRewardedAdReady());
    Advertising::LoadRewardedAd();
    Run(3.0, 0.25);
    // After three seconds the window has opened once, although both a readiness question and a
    // load request were made.
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    EXPECT_TRUE(CallsOf("ShowRewardedAd").empty());
    Run(1.0, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "ready after 4"}));
    // The test itself never asks for a show; the call comes from the module when the window finds
    // the advert.
    EXPECT_EQ(CallsOf("ShowRewardedAd"),
              (std::vector<sdk::AdCall>{{"ShowRewardedAd", kFirstUnit, "Default", std::nullopt}}));
    EXPECT_TRUE(AppLovinClientImpl::IsPlaying());
    // Ten more seconds would bring out a late timeout or a second ready notice if success had not
    // ended the window.
    Run(10.0, 0.25);
    EXPECT_EQ(events.size(), 2u) << "the window is closed";
}

} // namespace
} // namespace Harbinet::testing
