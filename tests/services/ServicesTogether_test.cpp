// The services started together on the stand-ins, as the game starts them: the shipped settings with every
// address turned to a local backend (or to nothing at all), the runtime started by the advert service's
// component, the loading screen's start-up wait, then adverts asked through the advert service.

#include "platform/engine/GameObject.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaVm.h"
#include "services/AdManager.h"
#include "services/AdPlacement.h"
#include "services/Advertising.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/CustomAppsFlyerClientImpl.h"
#include "services/HB_Settings.h"
#include "services/Login.h"
#include "services/Misc.h"
#include "services/RuntimeManager.h"
#include "tests/services/AttributionFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Harbinet::testing {
namespace {

using support::BackendRoute;
using support::LocalBackend;

// Starts the real services against settings whose addresses the test chooses, then plays adverts
// through AdManager. A test calls ShippedSettings() before StartServices(), because the settings
// have to be in the resources folder when the runtime starts.
class ServicesTogetherTest : public AttributionTest
{
protected:
    void SetUp() override
    {
        AttributionTest::SetUp();
        // Short adverts and loads keep a whole round well inside the time limits of
        // PlayRewarded(). Configure() comes last, since it is what hands the changed options over.
        options.mRewardedDuration = 1.0f;
        options.mInterstitialDuration = 1.0f;
        options.mAdLoadLatency = 0.1f;
        Configure(options);
    }

    void TearDown() override
    {
        // Lets go of the wait before the base fixture takes down the engine it runs on; as a
        // member it would otherwise live until the fixture itself is destroyed.
        m_wait = {};
        AttributionTest::TearDown();
    }

    // The shipped settings with each address given by address(member name); any other address is emptied,
    // so nothing leaves the machine.
    void ShippedSettings(const std::function<std::string(const std::string&)>& address)
    {
        std::ifstream file(std::string(BINGO_BUILTIN_RESOURCES) + "/HB_Settings.json");
        // Parsing throws when the file is missing or malformed, so the test fails here and does
        // not go on with default settings. The patched copy goes to the scratch folder, and the
        // shipped file stays as it is.
        nlohmann::json settings = nlohmann::json::parse(file);
        Patch(settings, address);
        Write("HB_Settings", settings);
    }

    // The address members of the settings and the backend's routes that answer them.
    std::string LocalAddress(const std::string& member)
    {
        static const std::map<std::string, BackendRoute> kRoutes = {
            {"mCustomServerUrl", BackendRoute::LogServer},
            {"mLoginUrl", BackendRoute::Login},
            {"mRequestUserTypeUrl", BackendRoute::UserType},
            {"mRequestTagNonOrganicUrl", BackendRoute::NonOrganicTag},
            {"mRequestGameDataUrl", BackendRoute::GameData},
            {"m_ServerUrl", BackendRoute::AbGroups},
            {"m_ServerUpdateABDataUrl", BackendRoute::AbUpload},
            {"mRequestAdRevenueStandardsServerUrl", BackendRoute::RevenueThreshold},
            {"mRequestServerActiveStateUrl", BackendRoute::WaitWindowSwitch},
            {"mRequestAdPlayRuleUrl", BackendRoute::AdPlayRules},
        };
        // These two members get the root of the local server and not the address of a single
        // route.
        if (member == "mCountryServiceUrl" || member == "mBaseUrlString") {
            return Backend().server().Url("/");
        }
        const auto route = kRoutes.find(member);
        // A member without a route gets an empty address, so a newly added one stays offline until
        // it is listed above.
        return route != kRoutes.end() ? Backend().Url(route->second) : "";
    }

    // Starts the services as the game does: the advert service's component starts the runtime, and the
    // loading screen waits for the user type and the A/B groups.
    void StartServices()
    {
        RuntimeManager::SetABTestingAnnouncer([]() -> IStartupAnnouncer* { return &Misc::CustomABTestingClient(); });
        engine::GameObject* host = engine::GameObject::Create("AdManager");
        host->AddComponent<BingoGame::AdManager>();
        // The component starts the runtime during this frame, which is why IsInitialized() can be
        // checked right after it.
        Step();
        ASSERT_TRUE(RuntimeManager::IsInitialized());
        m_wait = RuntimeManager::WaitLoginAndABCallback({});
        ASSERT_TRUE(StepUntil([this] { return m_wait.IsCompleted(); }, 15.0));
        // The wait also completes when its time runs out, so completion alone does not show that
        // both clients announced. The absence of this warning and the two event flags below do.
        for (const std::string& warning : Logs(engine::LogType::Warning)) {
            EXPECT_EQ(warning.find("The start-up wait ends after"), std::string::npos) << "not by its bound";
        }
        EXPECT_TRUE(Login::CustomAppsFlyerClient().HasFiredUserTypeEvent());
        EXPECT_TRUE(Misc::CustomABTestingClient().HasFiredABTestingDataEvent);
    }

    // Waits until the auto-loader has a rewarded advert ready, asks for one and steps until one of its
    // callbacks ran: true for the success callback.
    static std::optional<bool> PlayRewarded(const std::string& adpoint)
    {
        // An EXPECT and not an ASSERT, because a fatal assertion can only be used in a function
        // that returns void.
        EXPECT_TRUE(StepUntil([] { return Advertising::IsRewardedAdReady(AdPlacement::Default()); }, 10.0))
            << "the auto-loader loads a rewarded advert";
        std::optional<bool> outcome;
        BingoGame::AdManager::PlayRewardAd(
            adpoint, [&outcome] { outcome = true; }, [&outcome] { outcome = false; });
        // Both callbacks write to a local by reference, so this has to step until one has run. If
        // neither does within the limit the result stays empty, which differs from both true and
        // false and fails the callers' comparison.
        StepUntil([&outcome] { return outcome.has_value(); }, 20.0);
        return outcome;
    }

    static std::vector<std::string> MvImpressions()
    {
        std::vector<std::string> formats;
        for (const sdk::JavaCall& call :
             sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kMvSdkClass, "logAdImpression")) {
            // A call without arguments still adds an entry, an empty one, so the length of the
            // list stays the number of impressions logged.
            formats.push_back(call.args.empty() ? "" : call.args[0].value);
        }
        return formats;
    }

private:
    static void Patch(nlohmann::json& node, const std::function<std::string(const std::string&)>& address)
    {
        if (node.is_array()) {
            for (nlohmann::json& item : node) {
                Patch(item, address);
            }
            return;
        }
        // Numbers, flags and nulls end the recursion here; just objects have named members to look
        // at.
        if (!node.is_object()) {
            return;
        }
        // The value is a reference into the parsed tree, so assigning to it changes the settings
        // in place.
        for (auto& [name, value] : node.items()) {
            if (value.is_string()) {
                const std::string text = value.get<std::string>();
                // Either sign is enough. The text test finds an address under a member such as
                // "mBaseUrlString" or under a name without "Url", and the name test finds a member
                // whose shipped address is empty or has no scheme.
                if (text.rfind("http", 0) == 0 || name.find("Url") != std::string::npos) {
                    value = address(name);
                }
            } else {
                Patch(value, address);
            }
        }
    }

    // Kept in the fixture so that the task outlives StartServices(), which begins it, until
    // TearDown() releases it.
    tasks::Task<void> m_wait;
};

TEST_F(ServicesTogetherTest,
       AgainstTheLocalBackend_ARewardedAdvertIsSeenByEveryNetwork_AndAnInterstitialRightAfterIsHeldBack)
{
    Attribution();
    ShippedSettings([this](const std::string& member) { return LocalAddress(member); });
    StartServices();
    // The start also completes without a backend, as the next test shows, so the requests
    // themselves are checked to know that the local server was asked.
    EXPECT_FALSE(Backend().Requests(BackendRoute::Login).empty());
    EXPECT_FALSE(Backend().Requests(BackendRoute::AbGroups).empty());

    EXPECT_EQ(PlayRewarded(BingoGame::AdManager::AdPoint::SoltAdv), std::optional<bool>(true));
    EXPECT_EQ(MvImpressions(), std::vector<std::string>{"0"}) << "one rewarded impression";
    bool paid = false;
    for (const std::string& call : RecordedCalls("Flurry")) {
        // The trailing space ends the method name, so a longer name with the same beginning does
        // not match.
        paid = paid || call.rfind("logPayment ", 0) == 0;
    }
    EXPECT_TRUE(paid) << "Flurry records the advert as a payment";
    // Log records reach the backend over a connection while frames go on, hence the stepping. A
    // record that lacks one of the fields reads as an empty text and is passed over.
    ASSERT_TRUE(StepUntil([this] {
        for (const nlohmann::json& record : LogServerRecords()) {
            if (record.value("EventID", "") == "RV-US" && record.value("Network", "") == "None") {
                return true;
            }
        }
        return false;
    }));

    std::optional<bool> interstitial;
    BingoGame::AdManager::PlayInterstitialAd(
        "after_reward", [&interstitial] { interstitial = true; }, [&interstitial] { interstitial = false; });
    StepUntil([&interstitial] { return interstitial.has_value(); }, 2.0);
    // Success alone does not say whether an advert was shown, because a held-back one reports
    // success too. The list of network calls below settles that.
    EXPECT_EQ(interstitial, std::optional<bool>(true)) << "a held-back interstitial goes on through its success";
    for (const sdk::AdCall& call : sdk::AdNetworkSdk::Instance().Calls()) {
        EXPECT_NE(call.call, "ShowInterstitial") << "held back";
    }
    // The list covers the whole test, so the one entry is still that of the rewarded advert.
    EXPECT_EQ(MvImpressions(), std::vector<std::string>{"0"}) << "no interstitial revenue";
}

TEST_F(ServicesTogetherTest, WithoutABackend_TheStartCompletesWithTheDerivedUserTypeAndTheDefaultGroups_AndAdvertsPlay)
{
    struct Case
    {
        const char* name;
        bool closedPort;
    } cases[] = {{"every address empty", false}, {"every address on a closed loopback port", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart and the emptied preferences keep the second case from starting with a user
        // type or groups stored by the first.
        Restart();
        engine::PlayerPrefs::DeleteAll();
        Attribution();
        std::string closed;
        if (c.closedPort) {
            // A backend is started just to obtain a port that was free, and its address is copied
            // before it stops. With no listener left there, requests fail on this machine, while
            // in the other case the address stays empty.
            LocalBackend stopped;
            closed = stopped.server().Url("/");
            stopped.Stop();
        }
        ShippedSettings([&closed](const std::string&) { return closed; });
        StartServices();
        EXPECT_EQ(Login::CustomAppsFlyerClient().LastCheckedUserType(), 0) << "the organic conversion's type";
        const std::vector<ABTestingDefinition>& defaults =
            HB_Settings::Instance().Misc().CustomABTestingSettings().m_ABTestingDefinitions;
        const std::vector<ABTestingDefinition>& groups = Misc::CustomABTestingClient().useABTestingDefinitions;
        // Fatal, since the loop below indexes both lists by the same position and would run past
        // the end of a shorter one.
        ASSERT_EQ(groups.size(), defaults.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].tag, defaults[i].tag);
            EXPECT_EQ(groups[i].user, defaults[i].user);
        }
        EXPECT_EQ(PlayRewarded(BingoGame::AdManager::AdPoint::SoltAdv), std::optional<bool>(true));
    }
}

} // namespace
} // namespace Harbinet::testing
