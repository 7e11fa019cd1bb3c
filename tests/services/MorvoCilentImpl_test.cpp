/*
 * Checks what the MV client sends to its Java SDK when it starts, and what it passes on afterwards
 * from the ad client and the A/B testing client. The tests follow one path: write the settings,
 * start the client, then compare the recorded Java calls as text. The client starts once per run,
 * so a test with several cases calls Restart() before each one. Tests of later events also clear
 * the Java record after the start, to see those events alone.
 */
#include "services/MorvoCilentImpl.h"

#include "platform/base/ClockScope.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/JavaVm.h"
#include "services/AppLovinClientImpl.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/Device.h"
#include "tests/services/AttributionFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harbinet::testing {
namespace {

using base::DateTime;

class MorvoStartTest : public AttributionTest
{
protected:
    // The defaults describe an ordinary start, so a test names only the member it changes, as in
    // {.baseUrl = c.url}.
    struct Mv
    {
        std::string baseUrl = "https://mv.example.test";
        bool abTesting = true;
        bool testingMode = false;
        // The rewarded network of the Android defaults, by name; empty: none set.
        std::string rewardedNetwork;
    };

    void MvSettings(const Mv& mv)
    {
        nlohmann::json settings = {
            {"mEventTrackingSettings", {{"mMorvo", {{"mBaseUrlString", mv.baseUrl}}}}},
            {"mMiscSettings", {{"mCustomABTestingSettings", {{"mEnable", mv.abTesting}}}}},
        };
        // Without a name the advertising settings are left out of the asset altogether, so the
        // client meets a missing network and not an empty one.
        if (!mv.rewardedNetwork.empty()) {
            settings["mAdvertisingSettings"] = {
                {"mAndroidDefaultAdNetworks", {{"mRewardedAdNetwork", mv.rewardedNetwork}}}};
        }
        Write("HB_GlobalSettings", {{"EnableTestingMode", mv.testingMode}});
        // Testing mode reads its own copy of the settings, so the asset has to go under the name
        // that belongs to the mode; under the other name it would not be found.
        Write(mv.testingMode ? "HB_Settings_Testing" : "HB_Settings", settings);
    }

    // The calls made into the MV SDK's Java class, as "method(type value, ...)", getInstance left out.
    static std::vector<std::string> MvCalls()
    {
        std::vector<std::string> calls;
        for (const sdk::JavaCall& call : sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kMvSdkClass)) {
            if (call.method == "getInstance") {
                continue;
            }
            std::string text = call.method + "(";
            for (std::size_t i = 0; i < call.args.size(); ++i) {
                // The comma goes before each argument but the first. A call without arguments ends
                // up as "initializeSdk()".
                text += (i > 0 ? ", " : "") + call.args[i].type + " " + call.args[i].value;
            }
            calls.push_back(text + ")");
        }
        return calls;
    }

    static void StartMv() { MorvoCilentImpl::CreateClient().Init(); }
};

// A start is the first one when nothing is stored under the first-open key. The stored text is not
// checked for being a date: "not a date" also makes it a later start, with no register time or
// version sent.
TEST_F(MorvoStartTest, FirstStart_HandsTheSdkTheUserAndItsSettings_ThenStartsIt_AndALaterStartSendsNoRegisterTime)
{
    struct Case
    {
        const char* name;
        bool testingMode;
        const char* stored;
    } cases[] = {
        {"a first start", false, nullptr},
        {"testing mode", true, nullptr},
        {"a later start with a date stored", false, "05/10/2026"},
        {"a later start with any text stored", false, "not a date"},
    };
    // The clock is fixed so that both results can be written out: 08:30:15 UTC on 11 May 2026 is
    // 1778488215000 in milliseconds since 1970, and the stored date becomes "05/11/2026".
    const DateTime now(2026, 5, 11, 8, 30, 15, base::DateTimeKind::Utc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The case before may have stored its first-open date, which would turn this case into a
        // later start.
        engine::PlayerPrefs::DeleteAll();
        sdk::JavaVm::Instance().Reset();
        if (c.stored != nullptr) {
            engine::PlayerPrefs::SetString(MorvoCilentImpl::kFirstOpenTimeKey, c.stored);
        }
        MvSettings({.testingMode = c.testingMode});
        const base::ClockScope clock(now);
        const std::string device = Device::UUIDInKeychain();
        const std::string installation = sdk::AppsFlyer::getAppsFlyerId();
        // Reading the two ids comes first and the record is cleared after it, so the list below
        // holds the calls of the start alone.
        sdk::JavaVm::Instance().Reset();
        StartMv();
        EXPECT_TRUE(MorvoCilentImpl::CreateClient().IsInitialized());
        // The order is part of the check: the user and the settings must reach the SDK before
        // initializeSdk(), which comes last. The mediation is "ironsource" because no rewarded
        // network was set.
        std::vector<std::string> expected = {
            std::string("setVerboseLogging(boolean ") + (c.testingMode ? "true" : "false") + ")",
            "setUserId(String " + device + ")",
            "setAppsflyerDeviceId(String " + installation + ")",
            "setAdMediation(String ironsource)",
            "setBaseUrlString(String https://mv.example.test)",
        };
        if (c.stored == nullptr) {
            expected.push_back("setUserRegisterTime(long 1778488215000)");
            expected.push_back("setUserRegisterVersion(String " + engine::Application::version() + ")");
        }
        expected.push_back("initializeSdk()");
        EXPECT_EQ(MvCalls(), expected);
        // The first start stores the day as month, day and year. A later start leaves the stored
        // text as it was, even when it is no date.
        EXPECT_EQ(engine::PlayerPrefs::GetString(MorvoCilentImpl::kFirstOpenTimeKey),
                  c.stored != nullptr ? c.stored : "05/11/2026");

        // A second Init() must add no Java call, so the record still equals the same list.
        MorvoCilentImpl::CreateClient().Init();
        EXPECT_EQ(MvCalls(), expected) << "started once";
    }
}

TEST_F(MorvoStartTest, BaseAddress_IsHandedOnOnlyWhenItIsHttpsOrLoopback)
{
    struct Case
    {
        const char* url;
        bool sent;
        bool error;
    } cases[] = {
        {"https://mv.example.test/api", true, false},
        {"http://127.0.0.1:8080/", true, false},
        {"http://mv.example.test/", false, true},
        {"ftp://mv.example.test/", false, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Restart();
        sdk::JavaVm::Instance().Reset();
        MvSettings({.baseUrl = c.url});
        StartMv();
        const std::vector<std::string> calls = MvCalls();
        const bool sent =
            std::find(calls.begin(), calls.end(), std::string("setBaseUrlString(String ") + c.url + ")") != calls.end();
        EXPECT_EQ(sent, c.sent);
        // Counts the calls by the start of their text, so an address handed on in a changed form
        // is caught too, which the exact search above would miss.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& call) { return call.rfind("setBaseUrlString", 0) == 0; }),
                  c.sent ? 1 : 0);
        // The empty address comes after two cases that log errors, so this check needs a log that
        // starts clean with the restart.
        EXPECT_EQ(!Logs(engine::LogType::Error).empty(), c.error);
        EXPECT_EQ(calls.back(), "initializeSdk()") << "the start goes on";
    }
}

TEST_F(MorvoStartTest, AdNetworkRewardsAndInterstitialRevenues_AreImpressionsInDollars)
{
    MvSettings({});
    StartMv();
    sdk::JavaVm::Instance().Reset();
    // The unit, network, third field and revenue reappear in the Java call below, while "Default"
    // is not passed on.
    sdk::AdInfo rewarded{"rewarded-unit", "AppLovin", "local", "Default", 0.25};
    sdk::AdInfo interstitial{"interstitial-unit", "Mintegral", "slot-7", "Default", 0.0125};
    AppLovinClientImpl& ads = AppLovinClientImpl::CreateClient();
    // The two formats report on different events: a rewarded ad when the reward is received, as
    // format 0, and an interstitial when its revenue is paid, as format 1.
    ads.RewardedReceivedReward(rewarded);
    ads.InterstitialRevenuePaid(interstitial);
    EXPECT_EQ(MvCalls(), (std::vector<std::string>{
                             "logAdImpression(int 0, String rewarded-unit, String AppLovin, String local, double 0.25, "
                             "String USD)",
                             "logAdImpression(int 1, String interstitial-unit, String Mintegral, String slot-7, double "
                             "0.0125, String USD)",
                         }));
}

// The group is the definition's name and letter joined by a colon, as in "reward_test:B". The
// second definition is ignored, and an empty list sends nothing.
TEST_F(MorvoStartTest, UserGroup_IsTheFirstDefinitionsGroup_OnlyWhenTheABClientIsOn)
{
    struct Case
    {
        const char* name;
        bool abTesting;
        std::vector<ABTestingDefinition> definitions;
        std::vector<std::string> calls;
    } cases[] = {
        {"two definitions",
         true,
         {{"reward_test", ABTestingUserDefinition::B}, {"slot_test", ABTestingUserDefinition::A}},
         {"setUserGroup(String reward_test:B)"}},
        {"no definition", true, {}, {}},
        {"A/B client off", false, {{"reward_test", ABTestingUserDefinition::B}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MvSettings({.abTesting = c.abTesting});
        StartMv();
        // Clears the calls of the start, so that an empty expected list really means no call.
        sdk::JavaVm::Instance().Reset();
        // The data is pushed in all three cases, so in the last one it is the disabled client that
        // keeps the group from being sent.
        CustomABTestingClientImpl::CreateClient().UpdateABTestingData(c.definitions);
        EXPECT_EQ(MvCalls(), c.calls);
    }
}

// "ironsource" is the answer for whatever is not AppLovin, including the network "None".
TEST_F(MorvoStartTest, Mediation_IsMaxOnlyWhenTheRewardedNetworkIsAppLovin)
{
    struct Case
    {
        const char* network;
        const char* mediation;
    } cases[] = {{"AppLovin", "max"}, {"IronSource", "ironsource"}, {"None", "ironsource"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        Restart();
        sdk::JavaVm::Instance().Reset();
        MvSettings({.rewardedNetwork = c.network});
        StartMv();
        const std::vector<std::string> calls = MvCalls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), std::string("setAdMediation(String ") + c.mediation + ")"),
                  calls.end());
    }
}

} // namespace
} // namespace Harbinet::testing
