#pragma once
// The advert module's tests: the services' fixture with the main-thread dispatcher running, settings whose
// advert members a test chooses (AppLovin by default for both kinds), a client of our own for a network,
// and the module's component on a root object.

#include "platform/engine/GameObject.h"
#include "services/AdClientImpl.h"
#include "services/Advertising.h"
#include "services/HB_Settings.h"
#include "services/RuntimeHelper.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Harbinet::testing {

// A client whose adverts are ready when the test says so; it records what it is asked to do and raises
// the notifications a test hands it, through the base's main-thread path.
class ScriptedClient final : public AdClientImpl
{
public:
    explicit ScriptedClient(AdNetwork network) : network(network), filled(network) {}

    AdNetwork Network() const override { return network; }
    AdNetwork PracticalNetwork() const override { return filled; }
    bool IsSdkAvail() const override { return sdkAvail; }
    bool IsValidPlacement(AdPlacement* placement, AdType) override { return placement != nullptr; }

    using AdClientImpl::OnInterstitialAdCompleted;
    using AdClientImpl::OnInterstitialAdDisplayed;
    using AdClientImpl::OnInterstitialAdDisplayFailed;
    using AdClientImpl::OnInterstitialAdSkipped;
    using AdClientImpl::OnLoadedHighRevenueAd;
    using AdClientImpl::OnRewardedAdCompleted;
    using AdClientImpl::OnRewardedAdDisplayed;
    using AdClientImpl::OnRewardedAdDisplayFailed;
    using AdClientImpl::OnRewardedAdSkipped;

    AdNetwork network;
    AdNetwork filled;
    bool sdkAvail = true;
    bool rewardedReady = false;
    bool interstitialReady = false;
    int inits = 0;
    std::vector<std::string> calls;

protected:
    void InternalInit() override
    {
        ++inits;
        mIsInitialized = true;
    }
    void InternalLoadInterstitialAd(AdPlacement* placement) override { Record("LoadInterstitial", placement); }
    bool InternalIsInterstitialAdReady(AdPlacement*) override { return interstitialReady; }
    void InternalShowInterstitialAd(AdPlacement* placement) override { Record("ShowInterstitial", placement); }
    void InternalLoadRewardedAd(AdPlacement* placement) override { Record("LoadRewarded", placement); }
    bool InternalIsRewardedAdReady(AdPlacement*) override { return rewardedReady; }
    void InternalShowRewardedAd(AdPlacement* placement) override { Record("ShowRewarded", placement); }

private:
    void Record(const char* call, AdPlacement* placement)
    {
        calls.push_back(std::string(call) + " " + placement->Name());
    }
};

class AdvertisingTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        RuntimeHelper::Init();
    }

    // Writes "HB_Settings" with the advert module on and these advert members over AppLovin defaults.
    void WriteAdSettings(const nlohmann::json& members = nlohmann::json::object()) const
    {
        nlohmann::json advertising = {{"mAndroidDefaultAdNetworks",
                                       {{"mInterstitialAdNetwork", "AppLovin"}, {"mRewardedAdNetwork", "AppLovin"}}}};
        advertising.update(members);
        Write("HB_Settings", {{"mIsAdModuleEnable", true}, {"mAdvertisingSettings", advertising}});
        content::Resources::UnloadAll();
        HB_Settings::Reset();
    }

    // Registers the scripted client as the AppLovin network's.
    void RegisterAppLovin()
    {
        Advertising::RegisterClient(AdNetwork::AppLovin, [this]() -> IAdClient& { return appLovin; });
    }

    // The module's component on its root object, started.
    static Advertising* StartModule()
    {
        auto* module = engine::GameObject::Create("Harbinet")->AddComponent<Advertising>();
        Step();
        return module;
    }

    ScriptedClient appLovin{AdNetwork::AppLovin};
};

} // namespace Harbinet::testing
