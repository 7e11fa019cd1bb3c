#pragma once
// A clean engine for each test of the AppLovin client: the services' fixture, the main-thread dispatcher,
// the client registered with the advert module, and helpers to write its settings, step the loop while the
// local backend answers, and read back the ad network's calls.

#include "ServicesFixture.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "services/Advertising.h"
#include "services/AppLovinClientImpl.h"
#include "services/RuntimeHelper.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Harbinet::testing {

inline constexpr const char* kFirstUnit = "first-unit";
inline constexpr const char* kInterstitialUnit = "interstitial-unit";

class AppLovinClientTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        RuntimeHelper::Init();
        Advertising::RegisterClient(AdNetwork::AppLovin,
                                    []() -> IAdClient& { return AppLovinClientImpl::CreateClient(); });
    }

    // Writes the services' settings: AppLovin's units (the first rewarded one with blanks around it) patched
    // with `appLovin`, in the advert settings `advertising`.
    void WriteSettings(const nlohmann::json& appLovin = nlohmann::json::object(), const std::string& encryptKey = {},
                       nlohmann::json advertising = nlohmann::json::object()) const
    {
        nlohmann::json settings = {
            {"mEnable", true},
            {"mInterstitialAdId", {{{"mAndroidId", kInterstitialUnit}}}},
            {"mRewardedAdId", {{{"mAndroidId", std::string(" ") + kFirstUnit + " "}}, {{"mAndroidId", "second"}}}},
        };
        settings.merge_patch(appLovin);
        advertising["mAppLovin"] = settings;
        Write("HB_Settings", {{"mAdvertisingSettings", advertising}, {"mEncryptKey", encryptKey}});
    }

    // The client, made and started through the advert module.
    static AppLovinClientImpl& Client() { return static_cast<AppLovinClientImpl&>(Advertising::AppLovinClient()); }

    // Steps frames of dt (a little wall-clock time each, for the local backend) until done() holds or
    // `seconds` of frame time have passed; whether it held.
    static bool RunUntil(const std::function<bool()>& done, double seconds, double dt = 0.05)
    {
        return StepFramesUntil(done, seconds, dt, std::chrono::milliseconds(2));
    }

    static sdk::AdNetworkSdk& Network() { return sdk::AdNetworkSdk::Instance(); }

    static std::vector<sdk::AdCall> CallsOf(const std::string& name)
    {
        std::vector<sdk::AdCall> calls;
        for (const sdk::AdCall& call : Network().Calls()) {
            if (call.call == name) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    // Loads a rewarded advert for Default that fills at once from `network` with `revenue`.
    static void LoadRewarded(const std::string& unit, const std::string& network = "AppLovin", double revenue = 0.02)
    {
        Network().ScriptLoad(unit, sdk::LoadScript::Fill(0.0, network, revenue));
        Advertising::LoadRewardedAd(Advertising::AppLovinClient(), AdPlacement::Default());
        Step(2);
        ASSERT_TRUE(Network().IsRewardedAdReady(unit));
    }
};

} // namespace Harbinet::testing
