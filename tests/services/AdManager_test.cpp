/*
 * Plays rewarded and interstitial adverts through the advert service and checks the callbacks run,
 * the events sent and the values stored in the preferences. Here the module uses its real network
 * client on top of AdNetworkSdk, whose loads and shows the tests script, instead of the fixture's
 * recording client. A test starts the service, drops the start-up events with Sent(), scripts the
 * show, makes the request and then runs frames until the advert has closed. Callbacks append to
 * one list, so both their order and a second payment show. The script domain and the shipped
 * settings are tested at the end.
 */
#include "services/AdManager.h"

#include "game/bingo/AdPrefs.h"
#include "platform/base/ClockScope.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "services/AppLovinClientImpl.h"
#include "services/HB_Settings.h"
#include "services/IAdScreens.h"
#include "services/RegisterTypes.h"
#include "services/RuntimeHelper.h"
#include "tests/services/AdFixture.h"
#include "vantel/ui/StateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace BingoGame {
namespace {

using Harbinet::AdPlacement;
using Harbinet::Advertising;
using sdk::AdNetworkSdk;
using sdk::LoadScript;
using sdk::ShowScript;

// The screens as the advert service sees them: a switch the test sets, and what was sent or shown.
class RecordingScreens final : public IAdScreens
{
public:
    bool DontLookAd() const override { return dontLookAd; }
    void ShowRewardUnavailableTip() override { ++tips; }
    // Joins the name and its values with spaces, so that a whole event, including the order of its
    // values, is compared as one string.
    void SendEvent(const std::string& eventName, std::vector<std::string>& values) override
    {
        std::string text = eventName;
        for (const std::string& value : values) {
            text += " " + value;
        }
        events.push_back(text);
    }

    bool dontLookAd = false;
    int tips = 0;
    std::vector<std::string> events;
};

class AdManagerTest : public Harbinet::testing::AdTest
{
protected:
    void SetUp() override
    {
        AdTest::SetUp();
        AdManager::SetScreens(screens);
    }

    // The screens are taken away before the base class tears the services down, so nothing sent
    // during that reaches this test's recorder.
    void TearDown() override
    {
        AdManager::SetScreens(nullptr);
        AdTest::TearDown();
    }

    // Starts the advert service (and with it the services runtime) with the wait window off unless asked,
    // and waits for the first adverts to load.
    void StartService(bool waitWindow = false)
    {
        // A mMaxAdLoadingCd of 0 turns the wait window off; without it a request that finds no
        // advert ready fails and leaves no window behind. The one second of frames lets the first
        // loads finish, so an advert is ready when the test asks for one.
        AdSettings(waitWindow ? nlohmann::json::object() : nlohmann::json{{"mMaxAdLoadingCd", 0}});
        engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
        Run(1.0);
    }

    // The events sent since the last call.
    std::vector<std::string> Sent() { return std::exchange(screens->events, {}); }

    static std::size_t States() { return QX::Vantel::UI::StateManager::Instance()->states().size(); }

    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    std::vector<std::string> calls;
    base::Action<> success = [this] { calls.push_back("success"); };
    base::Action<> fail = [this] { calls.push_back("fail"); };
};

TEST_F(AdManagerTest, Start_ReportsTheFirstLoadsOfTheRuntimeItStarts)
{
    StartService();
    EXPECT_TRUE(Advertising::Instance());
    // The exact list also shows that interstitial loads send no events: both kinds load at the
    // start, but only the rewarded unit appears.
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"video_load_start reward-1 102", "video_load_succeed reward-1 AppLovin 0.05"}));
    EXPECT_FLOAT_EQ(AdPrefs::GetAdRevenue(), 0.05f);
}

TEST_F(AdManagerTest, TestSwitch_SucceedsAtOnceWithoutSendingOrCounting)
{
    StartService();
    Sent();
    screens->dontLookAd = true;
    AdManager::PlayRewardAd(AdManager::AdPoint::BuyGateCard, success, fail);
    AdManager::PlayInterstitialAd("hint", success, fail);
    // An empty success callback must be accepted. It adds nothing to the list, which is why three
    // requests give two entries.
    AdManager::PlayRewardAd("slots", {}, fail);
    Run(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "success"}));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(AdPrefs::RewardAdShowNumber(), 0);
    // The switch is tested before the interstitial protection, so not even its start time is
    // stored.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdPrefs::insertAdProtectTime));
    EXPECT_TRUE(AdNetworkSdk::Instance().Overlay() == nullptr);
}

TEST_F(AdManagerTest, RewardedWatchedToTheEnd_PaysOnceCountsAndHoldsTheStateWhileOnScreen)
{
    StartService();
    Sent();
    AdNetworkSdk::Instance().ScriptShow("reward-1", ShowScript::DisplayRewardHide);
    AdManager::PlayRewardAd(AdManager::AdPoint::BuyCallBall, success, fail);
    // Both events are sent inside the call, before a frame has run.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"try_imp_video extra_ball", "imp_video_start extra_ball"}));
    std::size_t statesOnScreen = 0;
    // Stops at the first callback, or at 30 s on the engine's clock if none comes. The highest
    // number of states seen is kept, because the state is gone again once the advert has closed.
    while (calls.empty() && engine::Time::realtimeSinceStartupAsDouble() < 30.0) {
        Step(1, 0.1);
        statesOnScreen = std::max(statesOnScreen, States());
    }
    // One more second lets the reload finish and would bring out a second payment.
    Run(1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"success"});
    EXPECT_EQ(statesOnScreen, 1u);
    EXPECT_EQ(States(), 0u);
    // The client reloads as the advert closes, before the module's event reaches the service.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"imp_video extra_ball AppLovin reward-1", "video_load_start reward-1 1",
                                                "complete_video extra_ball AppLovin reward-1 0.05",
                                                "video_load_succeed reward-1 AppLovin 0.05"}));
    EXPECT_EQ(AdPrefs::RewardAdShowNumber(), 1);
    EXPECT_EQ(AdPrefs::RewardAdCompleteNumber(), 1);
    // A rewarded advert also sets this time, so the gap before the next interstitial counts from
    // it too.
    EXPECT_NE(AdPrefs::LastInterAdTime(), base::DateTime::MinValue);
    EXPECT_EQ(AdManager::AdPointName(), "extra_ball");
}

TEST_F(AdManagerTest, SuccessCallbackStartingTheNextRequest_TheFinishedAdvertKeepsItsPoint)
{
    StartService();
    AdNetworkSdk::Instance().ScriptShow("reward-1", ShowScript::DisplayRewardHide);
    bool again = false;
    // The callback makes the next request while the first advert is still being finished, so the
    // current point changes to scratch before the event for wheel is sent. The event must use the
    // point of the advert that ended.
    AdManager::PlayRewardAd("wheel", [&again] {
        again = true;
        // The empty fail callback replaces the default reaction, which would show the tip if no
        // advert is ready yet.
        AdManager::PlayRewardAd("scratch", {}, [] {});
    });
    Sent();
    Run(2.0);
    ASSERT_TRUE(again);
    // Kept in a variable because two searches follow and Sent() empties the list.
    const std::vector<std::string> sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "complete_video wheel AppLovin reward-1 0.05"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "try_imp_video scratch"), sent.end());
    EXPECT_EQ(AdManager::AdPointName(), "scratch");
}

TEST_F(AdManagerTest, RewardedSkippedOrFailing_RunsTheFailCallbackAndALaterRewardPaysNothing)
{
    const struct
    {
        ShowScript show;
        const char* event;
    } cases[] = {
        {ShowScript::DisplayHide, "imp_video_skip buy_card AppLovin reward-1 0.05"},
        {ShowScript::DisplayFailure, "imp_video_fail buy_card AppLovin reward-1 0.05"},
    };
    StartService();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        Sent();
        calls.clear();
        AdNetworkSdk::Instance().ScriptShow("reward-1", c.show);
        AdManager::PlayRewardAd("buy_card", success, fail);
        Run(2.0);
        EXPECT_EQ(calls, std::vector<std::string>{"fail"});
        const std::vector<std::string> sent = Sent();
        EXPECT_NE(std::find(sent.begin(), sent.end(), c.event), sent.end());
        EXPECT_EQ(States(), 0u);
        // An advert shown without a request of this service (as the module's wait window does).
        AdNetworkSdk::Instance().ScriptShow("reward-1", ShowScript::DisplayRewardHide);
        // Ends with a reward, but the failed request has already given up its success callback, so
        // the list still holds the one fail.
        Advertising::ShowRewardedAd(AdPlacement::Default());
        Run(2.0);
        EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    }
}

TEST_F(AdManagerTest, NotReady_CountsReportsAtTheNextStartAndShowsTheTipByDefault)
{
    // With a fill rate of 0 no load succeeds. It has to be configured before the service starts,
    // as the first loads run there.
    options.mAdFillRate = 0.0f;
    Configure(options);
    StartService();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"video_load_start reward-1 102", "video_load_failed reward-1 204"}));
    AdManager::PlayRewardAd("buy_card", success, fail);
    // Without a fail callback the default reaction shows the tip, so the two requests give one
    // entry in the list and one tip.
    AdManager::PlayRewardAd("slots", success);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"try_imp_video buy_card", "video_not_ready buy_card reward-1",
                                                "try_imp_video slots", "video_not_ready slots reward-1"}));
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    EXPECT_EQ(screens->tips, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdManager::LAST_VIDEO_NOT_READY_TIMES), 2);
    calls.clear();
    // The first request stores the protection start and goes through, finds no advert and fails.
    // The second falls within the protection, is held back and reports success so that the caller
    // goes on.
    AdManager::PlayInterstitialAd("hint", success, fail);
    AdManager::PlayInterstitialAd("hint", success);
    EXPECT_EQ(calls, (std::vector<std::string>{"fail", "success"})) << "the first starts the protection";
    // A start far in the past ends the protection, so the next two requests are real attempts.
    engine::PlayerPrefs::SetString(AdPrefs::insertAdProtectTime, "2000-01-01T00:00:00.0000000Z");
    Sent();
    AdManager::PlayInterstitialAd("hint", success, fail);
    // This attempt fails as well, but with no fail callback it leaves no entry, and the success
    // callback is not run.
    AdManager::PlayInterstitialAd("hint", success);
    EXPECT_EQ(calls, (std::vector<std::string>{"fail", "success", "fail"}));
    EXPECT_EQ(screens->tips, 1) << "the default fail reaction of an interstitial shows nothing";
    EXPECT_EQ(Sent(), (std::vector<std::string>{"try_imp_interstitial hint", "interstitial_not_ready hint",
                                                "try_imp_interstitial hint", "interstitial_not_ready hint"}));

    // The count of unready requests must survive the new service and RestartPrefs(). It is 2 and
    // not 5, so the three unready interstitial requests were not counted; once reported, it goes
    // back to 0.
    engine::Object::Destroy(engine::Object::FindObjectOfType<AdManager>()->gameObject());
    RestartPrefs();
    engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    Step();
    EXPECT_EQ(Sent(), std::vector<std::string>{"video_not_ready_last_times 2"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdManager::LAST_VIDEO_NOT_READY_TIMES), 0);
}

TEST_F(AdManagerTest, NotReadyWhileTheWaitWindowRuns_TheWindowsAdvertStillPaysTheRequest)
{
    // Scripted before the start so that it applies to the first load, which is then still
    // unfinished after the second of frames in StartService().
    AdNetworkSdk::Instance().ScriptLoad("reward-1", LoadScript::Fill(3.0, "AppLovin", 0.02));
    StartService(true);
    Sent();
    AdNetworkSdk::Instance().ScriptShow("reward-1", ShowScript::DisplayRewardHide);
    AdManager::PlayRewardAd("buy_card", success, fail);
    // The request fails at once but keeps its success callback while the window runs. When the
    // load fills, the window shows the advert and the reward pays, so the caller gets both
    // callbacks.
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    Run(6.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"fail", "success"}));
}

TEST_F(AdManagerTest, Interstitials_AreHeldBackByTheProtectionAndTheGapSinceTheLastAdvert)
{
    // From here the date changes only through Advance(), which makes the limits of 360 s and 60 s
    // testable to the second. Running frames does not move it.
    base::ClockScope clock(base::DateTime(2025, 6, 1, 10, 0, 0, base::DateTimeKind::Utc));
    StartService();
    // Tells whether the request was really attempted: an attempt sends its event inside the call,
    // while a request held back sends nothing. The events are read before the frames run, and the
    // callbacks are left for the caller to check.
    const auto request = [this] {
        calls.clear();
        Sent();
        AdNetworkSdk::Instance().ScriptShow("inter-1", ShowScript::DisplayHide);
        AdManager::PlayInterstitialAd("hint", success, fail);
        const bool attempted = !Sent().empty();
        Run(1.0);
        return attempted;
    };
    EXPECT_TRUE(request()) << "the first request stores the protection start and is not held back";
    EXPECT_EQ(calls, std::vector<std::string>{"success"});
    // 359 s after the stored start is one second short of the 360 s protection.
    clock.Advance(base::TimeSpan::FromSeconds(359));
    EXPECT_FALSE(request());
    EXPECT_EQ(calls, std::vector<std::string>{"success"}) << "held back, the caller goes on";
    clock.Advance(base::TimeSpan::FromSeconds(1));
    // The protection is over at this point, so setting the last advert to now leaves the 60 s gap
    // as the only thing holding requests back.
    AdPrefs::UpdateLastInterAdTime();
    clock.Advance(base::TimeSpan::FromSeconds(59));
    EXPECT_FALSE(request()) << "59 s after the last advert";
    clock.Advance(base::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(request()) << "60 s after it";

    // The clock put back a day: held back for one protection time, not until the clock catches up.
    clock.Advance(base::TimeSpan::FromDays(-1));
    // The stored times now lie a day ahead. This refused request has to begin the protection anew,
    // since the next one passes 360 s later.
    EXPECT_FALSE(request());
    clock.Advance(base::TimeSpan::FromSeconds(360));
    EXPECT_TRUE(request());
}

TEST_F(AdManagerTest, InterstitialShownClosedOrFailing_RoutesTheCallbacksAndCounts)
{
    // A failed display sends nothing after the attempt and counts neither as shown nor as
    // completed, unlike a rewarded one, which has an event of its own for it.
    const struct
    {
        const char* name;
        ShowScript show;
        std::vector<std::string> calls;
        std::vector<std::string> sent;
        int32_t counted;
    } cases[] = {
        {"closed",
         ShowScript::DisplayHide,
         {"success"},
         {"try_imp_interstitial wheel", "imp_interstitial wheel AppLovin inter-1",
          "complete_interstitial wheel AppLovin inter-1 0.05"},
         1},
        {"display failure", ShowScript::DisplayFailure, {"fail"}, {"try_imp_interstitial wheel"}, 0},
    };
    StartService();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both holds are lifted for each case; otherwise the advert closed in the first case would
        // hold back the second through the 60 s gap.
        engine::PlayerPrefs::SetString(AdPrefs::insertAdProtectTime, "2000-01-01T00:00:00.0000000Z");
        engine::PlayerPrefs::DeleteKey(AdPrefs::LastInterAdTimer);
        Sent();
        calls.clear();
        // The counts carry over from case to case, so the change is compared and not the total.
        const int32_t shown = AdPrefs::InterdAdShowNumber();
        const int32_t closed = AdPrefs::InterdAdCompleteNumber();
        AdNetworkSdk::Instance().ScriptShow("inter-1", c.show);
        AdManager::PlayInterstitialAd("wheel", success, fail);
        Run(2.0);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(AdPrefs::InterdAdShowNumber() - shown, c.counted);
        EXPECT_EQ(AdPrefs::InterdAdCompleteNumber() - closed, c.counted);
        EXPECT_EQ(States(), 0u);
    }
}

TEST_F(AdManagerTest, ClientEvents_AreReportedWithTheirValues)
{
    StartService();
    Sent();
    // The calls below go straight to the client, and the service hears of them through the
    // module's events.
    Harbinet::AppLovinClientImpl& client = Harbinet::AppLovinClientImpl::CreateClient();
    client.AdIdChanged("reward-1", 3, "reward-2", 0);
    sdk::AdInfo info;
    info.revenue = 0.125;
    // The revenue replaces the 0.05 stored by the first load and is not added to it. With no
    // request pending, the reward pays nobody and sends no event.
    client.RewardedReceivedReward(info);
    EXPECT_EQ(Sent(), std::vector<std::string>{"ad_id_change reward-1 3 reward-2 0"});
    EXPECT_FLOAT_EQ(AdPrefs::GetAdRevenue(), 0.125f);
}

TEST_F(AdManagerTest, Script_PlaysAdvertsByThePointNames)
{
    StartService();
    // With the switch on, the request succeeds inside the call, so the script's callback has set
    // its variable before Run() returns.
    screens->dontLookAd = true;
    engine::Application::InitializeMainThread();
    script::ScriptDomain domain;
    script::BindEngineTypes(domain);
    Harbinet::Bind(domain);
    // The result joins the point the callback paid with a second constant, so it proves the
    // callback ran and that both names reach the script with their values.
    const script::ScriptChunk probe{"Probe", "local Probe = Class('Probe')\n"
                                             "function Probe.Run()\n"
                                             "  local paid = ''\n"
                                             "  local point = BingoGame.AdPoint.BuyGateCard\n"
                                             "  BingoGame.AdManager.PlayRewardAd(point, function() paid = point end)\n"
                                             "  return paid .. ',' .. BingoGame.AdPoint.SoltAdv\n"
                                             "end\n"};
    ASSERT_TRUE(domain.LoadChunks(std::span(&probe, 1)));
    const std::optional<script::ScriptValue> result = domain.InvokeStatic("Probe", "Run", {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->AsString(), "buy_card,slots");
}

TEST_F(AdManagerTest, ShippedSettings_MapEveryAdvertEventForBothNetworksWithRoomForItsValues)
{
    // The numbers are the values the service sends with each event: complete_video has 4, the
    // point, network, unit and revenue, and video_load_start has 2, the unit and the load reason.
    const struct
    {
        const char* event;
        std::size_t values;
    } cases[] = {
        {"video_not_ready_last_times", 1},
        {"try_imp_video", 1},
        {"imp_video_start", 1},
        {"video_not_ready", 2},
        {"imp_video", 3},
        {"complete_video", 4},
        {"imp_video_skip", 4},
        {"imp_video_fail", 4},
        {"try_imp_interstitial", 1},
        {"interstitial_not_ready", 1},
        {"imp_interstitial", 3},
        {"complete_interstitial", 4},
        {"video_load_start", 2},
        {"video_load_succeed", 3},
        {"video_load_failed", 2},
        {"ad_id_change", 4},
    };
    content::Resources::SetRoot(BINGO_BUILTIN_RESOURCES);
    // The settings are dropped after the root has changed, so that the next access reads the
    // shipped ones and not those of the fixture.
    Harbinet::HB_Settings::Reset();
    const Harbinet::EventTrackingSettings& tracking = Harbinet::HB_Settings::Instance().EventTracking();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // The two networks' settings are cast to their common base so that one loop can go over
        // both.
        for (const Harbinet::EventTrackingNetworkSettings* network :
             {static_cast<const Harbinet::EventTrackingNetworkSettings*>(&tracking.mMorvo),
              static_cast<const Harbinet::EventTrackingNetworkSettings*>(&tracking.mFlurry)}) {
            const Harbinet::EventTrackingParam* entry = network->GetEventParams(c.event);
            ASSERT_NE(entry, nullptr);
            // More keys than values are accepted; with fewer, a value would have no parameter to
            // go to.
            EXPECT_GE(entry->DynamicParamKeys.size(), c.values);
        }
    }
}

} // namespace
} // namespace BingoGame
