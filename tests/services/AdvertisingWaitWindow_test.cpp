/*
 * Checks the timing of the wait window that a rewarded request opens when no advert is ready.
 * Start() turns the open, timeout and ready notifications into lines in events; the tests move
 * time with Wait() and compare the whole list, so a surplus notification fails as surely as a
 * missing one. They cover how windows grow, are capped and start over, an advert that turns up
 * midway, and the window switched off.
 */
#include "platform/engine/PlayerPrefs.h"
#include "services/Advertising.h"
#include "tests/services/AdvertisingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harbinet::testing {
namespace {

// The "Loading" wait window of IsRewardedAdReady(), on the scripted AppLovin client, with the module started
// (no switch request configured, so the stored switch, by default on, decides).
class AdvertisingWaitWindowTest : public AdvertisingTest
{
protected:
    void Start(const nlohmann::json& members = nlohmann::json::object())
    {
        WriteAdSettings(members);
        RegisterAppLovin();
        StartModule();
        // Subscribing after StartModule() is early enough here, because a window opens only on a
        // request and the tests make those later.
        Advertising::StartAdsCacheLoading().Subscribe([this] { events.push_back("open"); });
        Advertising::AdsCacheLoadingTimeout().Subscribe(
            [this](int32_t window) { events.push_back("timeout " + std::to_string(window)); });
        Advertising::AdsCacheLoadingSuccese().Subscribe(
            [this](int32_t waited) { events.push_back("ready after " + std::to_string(waited)); });
    }
    // Real seconds, in quarter-second frames (exact, so the one-second ticks fall where they should).
    static void Wait(double seconds) { Run(seconds, 0.25); }

    std::vector<std::string> events;
};

TEST_F(AdvertisingWaitWindowTest, WindowsGrowBySecond_UntilARequestFindsAnAdvertReady)
{
    Start();
    // Each timeout makes the next window a second longer. In the first round the second request
    // comes at 5 seconds, nothing has ended by 7.5, and the timeout falls at 8; had that request
    // restarted the window, it would have run until 13.
    for (const int32_t window : {8, 9, 10}) {
        SCOPED_TRACE(window);
        events.clear();
        EXPECT_FALSE(Advertising::IsRewardedAdReady());
        Wait(window - 3);
        EXPECT_FALSE(Advertising::IsRewardedAdReady()) << "a request while a window is open";
        Wait(2.5);
        EXPECT_EQ(events, std::vector<std::string>{"open"}) << "not extended by the second request";
        Wait(0.5);
        EXPECT_EQ(events, (std::vector<std::string>{"open", "timeout " + std::to_string(window)}));
    }
    EXPECT_TRUE(appLovin.calls.empty());

    appLovin.rewardedReady = true;
    EXPECT_TRUE(Advertising::IsRewardedAdReady());
    // Readiness is taken away again so that the next request opens a window, whose length shows
    // the reset: 8 instead of 11.
    appLovin.rewardedReady = false;
    events.clear();
    EXPECT_FALSE(Advertising::IsRewardedAdReady());
    Wait(8);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "timeout 8"})) << "back to the shortest window";
}

TEST_F(AdvertisingWaitWindowTest, AdvertReadyInTheFourthSecond_IsShownForDefault_AndTheNextWindowStillGrows)
{
    Start({{"mMinAdLoadingCd", 8}, {"mMaxAdLoadingCd", 9}});
    // The first call answers false, so the second runs too. "Pause" opens the window and the
    // second request joins it, yet the advert is later shown for "Default".
    EXPECT_FALSE(Advertising::IsRewardedAdReady(AdPlacement::PlacementWithName("Pause")) ||
                 Advertising::IsRewardedAdReady());
    // Readiness is looked at once a second, so an advert that arrives at 3.5 is noticed at the
    // tick of 4, and the module shows it by itself.
    Wait(3.5);
    appLovin.rewardedReady = true;
    Wait(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "ready after 4"}));
    EXPECT_EQ(appLovin.calls, std::vector<std::string>{"ShowRewarded Default"});
    Wait(10);
    EXPECT_EQ(appLovin.calls.size(), 1u) << "the window is closed";

    // Only a request that finds an advert ready at once starts the windows over; the maximum caps them.
    appLovin.rewardedReady = false;
    // The first window was 8 long, and though it ended with an advert the next one still grows to
    // 9. The one after would be 10, but mMaxAdLoadingCd holds it at 9.
    for (const int32_t window : {9, 9}) {
        events.clear();
        EXPECT_FALSE(Advertising::IsRewardedAdReady());
        Wait(window);
        EXPECT_EQ(events, (std::vector<std::string>{"open", "timeout " + std::to_string(window)}));
    }
}

TEST_F(AdvertisingWaitWindowTest, WindowOff_AnswersTheDefaultClientsReadiness)
{
    // Either condition is enough: a longest window of 0 wins over a switch of 1, and a stored 2
    // counts as off just like 0, so the switch is not a plain non-zero test.
    struct Case
    {
        const char* name;
        nlohmann::json settings;
        int storedSwitch;
    } cases[] = {
        {"longest window 0", {{"mMaxAdLoadingCd", 0}}, 1},
        {"switch stored as 0", nlohmann::json::object(), 0},
        {"switch stored as 2", nlohmann::json::object(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Loop::Reset();
        RuntimeHelper::Init();
        engine::PlayerPrefs::SetInt(Advertising::kServerActiveStateKey, c.storedSwitch);
        events.clear();
        // The client belongs to the fixture and survives the loop reset, so the true left by the
        // previous case has to be cleared.
        appLovin.rewardedReady = false;
        Start(c.settings);
        EXPECT_FALSE(Advertising::IsRewardedAdReady());
        Wait(2);
        EXPECT_TRUE(events.empty());
        appLovin.rewardedReady = true;
        EXPECT_TRUE(Advertising::IsRewardedAdReady());
    }
}

} // namespace
} // namespace Harbinet::testing
