/*
 * Feeds the advert loader with load results and reload requests, and checks which adverts it
 * loads, after what wait and with which reason. A test writes the settings, starts the module,
 * which loads both kinds at once, and then calls TakeLoads() so that later checks see new loads
 * only. From there setLoadCompleted() reports a result and startPlayRequest() asks for another
 * load, both called by hand on the loader. The recording client answers readiness and validity
 * from its maps, so these must be set before the call that is to see them.
 */
#include "services/ADLoadMax.h"

#include "platform/engine/Time.h"
#include "services/RuntimeManager.h"
#include "tests/services/AdFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Harbinet {
namespace {

class ADLoadMaxTest : public testing::AdTest
{
protected:
    // The client is registered here, before a test starts the module, so the start-up loads
    // already reach the recorder.
    void SetUp() override
    {
        AdTest::SetUp();
        UseTestClient();
    }

    // Joins each timer's map key with the name of the placement it loads, in the map's own order,
    // so one comparison covers which timers exist, their order and the placement chosen.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& [key, timer] : Loader().adDeley) {
            keys.push_back(key + " " + timer->placement->Name());
        }
        return keys;
    }

    bool LoggedContaining(engine::LogType type, const std::string& text) const
    {
        const std::vector<std::string> logged = Logged(type);
        return std::any_of(logged.begin(), logged.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Seconds of real time, in steps of 0.1 s, until the client records a load; -1 after 80 s without one.
    double SecondsUntilLoad()
    {
        // A load recorded before the call would end the wait at once with 0, so callers empty the
        // list first. The 80 s limit leaves room for the longest back-off of 64 s.
        const double started = engine::Time::realtimeSinceStartupAsDouble();
        while (client.loads.empty()) {
            if (engine::Time::realtimeSinceStartupAsDouble() - started > 80.0) {
                return -1.0;
            }
            Step(1, 0.1);
        }
        // Emptied so that the next call waits for a new load.
        client.loads.clear();
        return engine::Time::realtimeSinceStartupAsDouble() - started;
    }

    // Result -2 is a failed load, the one that moves the back-off a step on. No load starts here;
    // it follows when the wait has run out in later frames.
    void FailRewardedLoad() { Loader().setLoadCompleted(AdType::Rewarded, "reward-1", -2, true, &client, nullptr); }
};

TEST_F(ADLoadMaxTest, Start_BuildsOneTimerPerKindFromTheWorkingClientsAndLoadsEachAtOnce)
{
    AdSettings();
    StartModule();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"AppLovin[Rewarded] Default", "AppLovin[Interstitial] Default"}));
    EXPECT_EQ(TakeLoads(), (std::vector<std::string>{"Rewarded Default 102", "Interstitial Default 102"}));
    EXPECT_TRUE(LoggedContaining(engine::LogType::Log,
                                 "ADLoadMax[Debug].initAllRewardedAds() - None[Rewarded]:\"Default\" Invalid"));
    EXPECT_TRUE(LoggedContaining(engine::LogType::Log,
                                 "ADLoadMax[Debug].initAllInterstitialAds() - AppLovin[Interstitial]:\"Default\" Add"));
    EXPECT_EQ(Loader().getType(), "B");
    // No load result has been reported yet: a kind counts as completed until a notification says
    // otherwise.
    EXPECT_TRUE(Loader().isRequestCompleted(AdType::Rewarded));
    // 120 s is well past the longest back-off of 64 s, so a timer left running would show up as a
    // load.
    Run(120.0);
    EXPECT_TRUE(TakeLoads().empty()) << "nothing reloads without a notification";
}

TEST_F(ADLoadMaxTest, CustomPlacements_DefaultGoesFirstForRewardedAndLastForInterstitials)
{
    // With Default unusable both kinds take Spare, and with Spare unusable both take Default. Only
    // the first case, where both can be used, shows the different order of the two kinds.
    const struct
    {
        const char* invalid;
        std::vector<std::string> keys;
    } cases[] = {
        {"", {"AppLovin[Rewarded] Default", "AppLovin[Interstitial] Spare"}},
        {"Default", {"AppLovin[Rewarded] Spare", "AppLovin[Interstitial] Spare"}},
        {"Spare", {"AppLovin[Rewarded] Default", "AppLovin[Interstitial] Default"}},
    };
    AdSettings();
    StartModule();
    client.customRewarded = {AdPlacement::PlacementWithName("Spare")};
    client.customInterstitial = {AdPlacement::PlacementWithName("Spare")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invalid);
        client.invalid.clear();
        client.invalid[c.invalid] = true;
        // The restart builds the timers again from the client's present answers, so the validity
        // has to be changed before it.
        Loader().restart("test");
        EXPECT_EQ(Keys(), c.keys);
    }
}

TEST_F(ADLoadMaxTest, FailedLoads_WaitTheBackOffInRealTimeWhateverTheTimeScale)
{
    AdSettings();
    StartModule();
    TakeLoads();
    // With scaled time standing still, a wait counted in it would never end and SecondsUntilLoad()
    // would give -1.
    engine::Time::SetTimeScale(0.0f);
    // The wait doubles from 2 s to 64 s; the seventh failure in a row retries without a wait and
    // the eighth is back at 2 s.
    for (const double wait : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 0.0, 2.0}) {
        SCOPED_TRACE(wait);
        FailRewardedLoad();
        EXPECT_FALSE(Loader().isRequestCompleted(AdType::Rewarded));
        const double waited = SecondsUntilLoad();
        EXPECT_GE(waited, wait - 1e-6);
        // A load may come late by one check interval of the timer plus one 0.1 s step; 1e-6 covers
        // rounding. It may not come early.
        EXPECT_LE(waited, wait + ADLoadDelay::kCheckInterval + 0.1 + 1e-6);
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ADLoadMaxTest, ClosedAdvert_ReplacesARunningBackOffWithAnImmediateReload)
{
    AdSettings();
    StartModule();
    // No frame runs between the failures, so no wait ends; the five steps go 2, 4, 8, 16, 32.
    for (int failures = 0; failures < 5; ++failures) {
        FailRewardedLoad();
    }
    ADLoadDelay& timer = **Loader().adDeley.Find("AppLovin[Rewarded]");
    EXPECT_EQ(timer.retry.getTime(), 32.0f);
    TakeLoads();
    // Reason 1, a closed advert, loads inside the call, and the recorded load carries that reason.
    Loader().startPlayRequest(AdType::Rewarded, "reward-1", 1, &client, nullptr);
    EXPECT_EQ(TakeLoads(), std::vector<std::string>{"Rewarded Default 1"});
    EXPECT_FALSE(timer.isWaiting());
    // 40 s outlasts the 32 s wait, which would otherwise fire a second load.
    Run(40.0);
    EXPECT_TRUE(TakeLoads().empty()) << "the 32 s wait was replaced";
}

TEST_F(ADLoadMaxTest, ReadyAdvertOrInvalidPlacement_EndsTheCycleWithoutALoad)
{
    AdSettings();
    StartModule();
    TakeLoads();
    client.ready[AdType::Rewarded] = true;
    Loader().startPlayRequest(AdType::Rewarded, "reward-1", 1, &client, nullptr);
    client.ready[AdType::Rewarded] = false;
    client.invalid["Default"] = true;
    // Readiness is put back first, so it is the validity test alone that stops this request.
    Loader().startPlayRequest(AdType::Interstitial, "inter-1", -2, &client, nullptr);
    EXPECT_TRUE(TakeLoads().empty());
}

TEST_F(ADLoadMaxTest, NotificationsForAClientWithoutATimer_AreLoggedAsErrors)
{
    AdSettings();
    StartModule();
    // The client for None has no timer, because the start skips its placements as invalid.
    IAdClient& none = Advertising::GetClient(AdNetwork::None);
    Loader().setLoadCompleted(AdType::Rewarded, "x", -2, true, &none, nullptr);
    Loader().startPlayRequest(AdType::Interstitial, "y", 1, &none, nullptr);
    EXPECT_TRUE(LoggedContaining(engine::LogType::Error, "ADLoadMax[Debug].setLoadCompleted(Rewarded,\"x\",-2,True) "
                                                         "adDeley Not ContainsKey(None[Rewarded])"));
    EXPECT_TRUE(LoggedContaining(
        engine::LogType::Error,
        "ADLoadMax[Debug].startPlayRequest(Interstitial,\"y\",1) Not ContainsKey(None[Interstitial])"));
}

TEST_F(ADLoadMaxTest, ModeChanges_TheSameModeChangesNothingAnotherRebuildsAndLoads)
{
    AdSettings();
    StartModule();
    TakeLoads();
    // This is the mode already in force, so no timers are rebuilt and nothing loads.
    Loader().setAutoAdLoadingMode(AutoAdLoadingMode::LoadAllDefinedPlacements);
    EXPECT_TRUE(TakeLoads().empty());
    Loader().setAutoAdLoadingMode(AutoAdLoadingMode::LoadDefaultAds);
    EXPECT_EQ(Advertising::AutoLoadAdsMode(), AutoAdLoadingMode::LoadDefaultAds);
    EXPECT_EQ(TakeLoads(), (std::vector<std::string>{"Rewarded Default 102", "Interstitial Default 102"}));
    Step(3);
    EXPECT_TRUE(TakeLoads().empty()) << "the module's frame check sees the new mode as the one in force";
}

TEST_F(ADLoadMaxTest, UnitChange_WithoutTimersIsLoggedAndOtherwiseIgnored)
{
    // A loader of the test's own that was never started, so its timer map is empty and the count
    // in the log is 0.
    ADLoadMax loader;
    loader.onAdIdChanged();
    EXPECT_TRUE(LoggedContaining(engine::LogType::Log, "ADLoadMax[Debug].onAdIdChanged() Count: 0[return]"));
    EXPECT_TRUE(client.loads.empty());
}

TEST_F(ADLoadMaxTest, UnitChangeInsideAReload_EndsWithTheRestartsLoadsAndItsOwn)
{
    AdSettings();
    StartModule();
    TakeLoads();
    // The restart tests validity again, so without this switch the callback would call itself
    // without end.
    bool armed = true;
    // As the AppLovin client does when its validity test finds a new rewarded unit.
    client.onValidity = [&armed](AdPlacement*, AdType type) {
        if (armed && type == AdType::Rewarded) {
            armed = false;
            Loader().onAdIdChanged();
        }
    };
    // Leaves a 2 s wait running, which the reload and the restart inside it must both leave
    // behind.
    FailRewardedLoad();
    Loader().startPlayRequest(AdType::Rewarded, "reward-1", 1, &client, nullptr);
    // The restart runs to its end inside the validity test, so its two loads with reason 103 come
    // first; the interrupted request then goes on with its own reason 1.
    EXPECT_EQ(TakeLoads(),
              (std::vector<std::string>{"Rewarded Default 103", "Interstitial Default 103", "Rewarded Default 1"}));
    for (const auto& [key, timer] : Loader().adDeley) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(timer->isWaiting());
        EXPECT_EQ(timer->retry.retryTimes(), 0);
    }
    EXPECT_TRUE(Loader().isRequestCompleted(AdType::Rewarded));
    Run(70.0);
    EXPECT_TRUE(TakeLoads().empty());
}

TEST_F(ADLoadMaxTest, LoadStates_FollowTheNotificationsAndRestartPutsThemBack)
{
    AdSettings();
    StartModule();
    // Result -1 marks a load as begun and 1 as succeeded. The last case leaves the state at false,
    // so the restart below has something to put back.
    const struct
    {
        int32_t result;
        bool completed;
    } cases[] = {{-1, false}, {1, true}, {-2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Loader().setLoadCompleted(AdType::Rewarded, "reward-1", c.result, c.result != -1, &client, nullptr);
        EXPECT_EQ(Loader().isRequestCompleted(AdType::Rewarded), c.completed);
        EXPECT_TRUE(Loader().isRequestCompleted(AdType::Interstitial));
    }
    Loader().restart("test");
    EXPECT_TRUE(Loader().isRequestCompleted(AdType::Rewarded));
}

TEST_F(ADLoadMaxTest, ServicesRuntime_GivesTheModuleThisLoader)
{
    AdSettings();
    // Init() takes the place of StartModule(), so the loader is the one the runtime supplies. The
    // client must be registered before the first frame, in which the module starts and loads.
    RuntimeManager::Init();
    UseTestClient();
    Step();
    ASSERT_TRUE(Advertising::Instance());
    EXPECT_EQ(Advertising::autoLoad().getType(), "B");
    EXPECT_EQ(TakeLoads(), (std::vector<std::string>{"Rewarded Default 102", "Interstitial Default 102"}));
}

TEST_F(ADLoadMaxTest, ModuleDestroyed_StopsTheWaits)
{
    AdSettings();
    StartModule();
    TakeLoads();
    // Starts a 2 s wait; the 10 s run after the module is destroyed would let it fire if it were
    // still alive.
    FailRewardedLoad();
    engine::Object::Destroy(Advertising::Instance().get()->gameObject());
    Run(10.0);
    EXPECT_TRUE(TakeLoads().empty());
}

} // namespace
} // namespace Harbinet
