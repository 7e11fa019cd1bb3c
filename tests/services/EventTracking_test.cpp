/*
 * Exercises event tracking against recorded SDK calls: which clients it offers, how Flurry starts
 * and cleans its properties, how event parameters merge, and how play time is counted. Tests that
 * depend on network settings write them with Tracking before they touch a client, and results are
 * read back from the analytics log, the engine log or PlayerPrefs. No test here asks for the local
 * log-server backend, so none has to wait for posts.
 */
#include "services/EventTracking.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogType.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/Flurry.h"
#include "services/AppLovinClientImpl.h"
#include "services/FlurryClientImpl.h"
#include "tests/services/EventTrackingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harbinet {
namespace {

class EventTrackingComponentTest : public testing::EventTrackingTest
{
};

TEST_F(EventTrackingComponentTest, WorkableClients_AreCrashReportingMorvoFlurryInThatOrder)
{
    Tracking({}, {}, false);
    std::vector<EventTrackingNetwork> networks;
    for (IEventTrackingCilent* client : EventTracking::WorkableCilentImpls()) {
        networks.push_back(client->Network());
    }
    // The vectors are compared whole, so an extra client or a changed order fails too.
    EXPECT_EQ(networks, (std::vector<EventTrackingNetwork>{EventTrackingNetwork::FirebaseCrashlytics,
                                                           EventTrackingNetwork::Morvo, EventTrackingNetwork::Flurry}));
    EXPECT_FALSE(EventTracking::UmengClient().IsSdkAvail());
    try {
        // None has no client, so the call must throw; reaching the next line is itself a failure.
        EventTracking::GetEventTrackingClient(EventTrackingNetwork::None);
        ADD_FAILURE() << "no exception";
    } catch (const base::InvalidOperationException& exception) {
        EXPECT_STREQ(exception.what(), "No client implemented for the network:None");
    }
}

TEST_F(EventTrackingComponentTest, Flurry_StartsOnceWithItsFlagsKeyAndVersion)
{
    Tracking({}, {}, false);
    // Fetching the client already starts it, so the explicit Init that follows must not build
    // Flurry a second time.
    EventTracking::FlurryClient();
    EventTracking::FlurryClient().Init();
    EXPECT_EQ(sdk::Flurry::BuildCount(), 1);
    EXPECT_EQ(sdk::Flurry::ApiKey(), "flurry-key");
    EXPECT_EQ(
        RecordedCalls("Flurry"),
        (std::vector<std::string>{
            R"(build {"crashReporting":true,"logEnabled":true,"logLevel":2,"messaging":true,"performanceMetrics":3})",
            "setVersionName {\"versionName\":\"" + engine::Application::version() + "\"}"}));
}

TEST_F(EventTrackingComponentTest, FlurryProperties_KeepOnlyLettersAndDigits)
{
    // Both fields must be present before either property is set, so the cases with one field
    // expect no calls. An Organic status replaces the given source "x" with "Unknown".
    const struct
    {
        const char* json;
        std::vector<std::string> calls;
    } cases[] = {
        {R"({"af_status":"Non-organic","media_source":"ads net"})",
         {R"(setUserProperty {"name":"afstatus","value":"Nonorganic"})",
          R"(setUserProperty {"name":"mediasource","value":"adsnet"})"}},
        {R"({"af_status":"Organic","media_source":"x"})",
         {R"(setUserProperty {"name":"afstatus","value":"Organic"})",
          R"(setUserProperty {"name":"mediasource","value":"Unknown"})"}},
        {R"({"af_status":"Non-organic"})", {}},
        {R"({"media_source":"x"})", {}},
        {"not json", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Clears the calls of the previous case, so that each comparison sees its own alone.
        sdk::AnalyticsLog::Instance().Reset();
        FlurryClientImpl::AddAppFlyerProperty(c.json);
        EXPECT_EQ(RecordedCalls("Flurry"), c.calls);
    }
    // A property is never sent empty: a value with nothing in it becomes "Unknown".
    EXPECT_EQ(FlurryClientImpl::AllowedProperty(""), "Unknown");
    EXPECT_EQ(FlurryClientImpl::AllowedProperty("a-b_c 9!"), "abc9");
}

// Gives two values; the MV settings name them.
class TwoValues final : public FixedParamsProvider
{
public:
    std::optional<std::vector<std::string>> GetDatas() override { return std::vector<std::string>{"x", "y"}; }
};

TEST_F(EventTrackingComponentTest, RepeatedNames_KeepTheLaterValueWithAWarning_AndAFixedKeyItsFirst)
{
    FixedParamsProvider::Register("Test.TwoValues", [] { return std::make_unique<TwoValues>(); });
    const nlohmann::json fixed =
        nlohmann::json::array({{{"Key", "a"}, {"Value", "1"}}, {{"Key", "a"}, {"Value", "9"}}});
    // Both common values, x and y, are given the name p, and the Morvo event has a dynamic p as
    // well, so p clashes twice. The Flurry entry instead reuses the fixed key a as a dynamic one.
    Tracking({Entry("ev", "", fixed, {"p", "b", "b"})}, {Entry("ev", "", fixed, {"a", "b", "b"})}, false,
             "Test.TwoValues", {"p", "p"});

    // Values pair with the dynamic names by position: for Morvo p=2, b=3, b=4, and for Flurry a=2,
    // b=3, b=4.
    EventTracking::SendEvent(
        "ev", {{EventTrackingNetwork::Morvo, {"2", "3", "4"}}, {EventTrackingNetwork::Flurry, {"2", "3", "4"}}});

    const std::vector<sdk::SdkRecord> mv = sdk::AnalyticsLog::Instance().Records("MV");
    ASSERT_EQ(mv.size(), 1u);
    // p goes from x to y among the common values, then the event's own 2 replaces it while p keeps
    // its first place. The fixed a stays 1, its later 9 being dropped, and b ends as 4.
    EXPECT_EQ(mv[0].args["parameters"].dump(), R"({"p":"2","a":"1","b":"4"})");
    EXPECT_EQ(RecordedCalls("Flurry").back(), R"(logEvent {"eventName":"ev","parameters":{"a":"2","b":"4"}})");
    // The order shows the merge: Morvo's own parameters first, then the common values, then the
    // two together. The repeated fixed key a gives no warning, but Flurry's dynamic a replacing
    // the fixed one does.
    EXPECT_EQ(Logged(engine::LogType::Warning),
              (std::vector<std::string>{
                  "Morvo: the event ev names the parameter b more than once; the later value is sent",
                  "The common values name p more than once; the later value is sent",
                  "Morvo: the event ev names the parameter p more than once; the later value is sent",
                  "Flurry: the event ev names the parameter a more than once; the later value is sent",
                  "Flurry: the event ev names the parameter b more than once; the later value is sent",
              }));
}

// Steps t seconds in the foreground, then goes away for `away` seconds with the given advert states.
TEST_F(EventTrackingComponentTest, PlayTime_LeavesOutTimeAwayUnlessAnAdvertCoveredTheLeaving)
{
    const struct
    {
        const char* name;
        bool adWhenLeaving;
        bool adWhenReturning;
        // How many of the 100 seconds away are added to the play time.
        int32_t counted;
    } cases[] = {
        {"no advert", false, false, 0},
        {"an advert both times", true, true, 100},
        {"left without, returned with", false, true, 0},
        {"left with, returned without", true, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* root = engine::GameObject::Create("Harbinet");
        root->AddComponent<EventTracking>();
        Run(10.0, 1.0);
        // Taken afresh in each case, so the checks hold whatever total the earlier cases left
        // behind.
        const int32_t before = EventTracking::TimeSinceInstalledExceptInBackgroud();
        // Must be set before the pause, because the advert state at the moment of leaving decides
        // whether the time counts. The state set before the return makes no difference: "left
        // with, returned without" still adds 100.
        AppLovinClientImpl::SetPlaying(c.adWhenLeaving);
        engine::Application::SetPaused(true);
        AppLovinClientImpl::SetPlaying(c.adWhenReturning);
        Run(100.0, 1.0);
        engine::Application::SetPaused(false);
        AppLovinClientImpl::SetPlaying(false);
        EXPECT_EQ(EventTracking::TimeSinceInstalledExceptInBackgroud(), before + c.counted);
        // The stored total must agree with the one in memory once the player is back.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(EventTracking::kPlayTimeKey), before + c.counted);
        // Later play counts again, and a return with no leaving of its own leaves nothing out.
        Run(5.0, 1.0);
        engine::Application::SetPaused(false);
        EXPECT_EQ(EventTracking::TimeSinceInstalledExceptInBackgroud(), before + c.counted + 5);
        // Removes the component, so that the next case starts with a new one as the sole counter.
        engine::Object::DestroyImmediate(root);
    }
}

} // namespace
} // namespace Harbinet
