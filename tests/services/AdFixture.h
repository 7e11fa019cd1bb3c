#pragma once
// A services test with the advert module on: settings that name AppLovin as the default network of both
// kinds, and in place of the AppLovin SDK a small client of the test's own behind the module's client
// interface. The client records every load (with the placement's load reason), answers readiness and
// validity as the test sets them, and raises the module's notifications when the test says so
// (UseTestClient). Steps of 0.1 s of real time drive the loader's waits.

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/ADLoadMax.h"
#include "services/AdClientImpl.h"
#include "services/Advertising.h"
#include "tests/services/ServicesFixture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Harbinet::testing {

class TestAdClient final : public AdClientImpl
{
public:
    struct Load
    {
        AdType type;
        std::string placement;
        int32_t reason;
        double at;
    };

    AdNetwork Network() const override { return AdNetwork::AppLovin; }
    bool IsSdkAvail() const override { return true; }
    bool IsValidPlacement(AdPlacement* placement, AdType type) override
    {
        if (onValidity) {
            onValidity(placement, type);
        }
        return placement != nullptr && invalid.count(placement->Name()) == 0;
    }
    std::vector<AdPlacement*> DefinedCustomInterstitialAdPlacements() const override { return customInterstitial; }
    std::vector<AdPlacement*> DefinedCustomRewardedAdPlacements() const override { return customRewarded; }

    void Displayed(AdType type, AdPlacement* placement)
    {
        type == AdType::Rewarded ? OnRewardedAdDisplayed(placement) : OnInterstitialAdDisplayed(placement);
    }
    void Completed(AdType type, AdPlacement* placement)
    {
        type == AdType::Rewarded ? OnRewardedAdCompleted(placement) : OnInterstitialAdCompleted(placement);
    }
    void Skipped(AdType type, AdPlacement* placement)
    {
        type == AdType::Rewarded ? OnRewardedAdSkipped(placement) : OnInterstitialAdSkipped(placement);
    }
    void DisplayFailed(AdType type, AdPlacement* placement)
    {
        type == AdType::Rewarded ? OnRewardedAdDisplayFailed(placement) : OnInterstitialAdDisplayFailed(placement);
    }

    std::vector<Load> loads;
    std::vector<std::string> shows;
    std::map<AdType, bool> ready;
    std::map<std::string, bool> invalid;
    std::vector<AdPlacement*> customInterstitial;
    std::vector<AdPlacement*> customRewarded;
    // Called on every validity test (the AppLovin client may switch units there).
    std::function<void(AdPlacement*, AdType)> onValidity;

protected:
    void InternalInit() override { mIsInitialized = true; }
    void InternalLoadInterstitialAd(AdPlacement* placement) override { Record(AdType::Interstitial, placement); }
    bool InternalIsInterstitialAdReady(AdPlacement*) override { return ready[AdType::Interstitial]; }
    void InternalShowInterstitialAd(AdPlacement* placement) override
    {
        shows.push_back("interstitial " + placement->Name());
    }
    void InternalLoadRewardedAd(AdPlacement* placement) override { Record(AdType::Rewarded, placement); }
    bool InternalIsRewardedAdReady(AdPlacement*) override { return ready[AdType::Rewarded]; }
    void InternalShowRewardedAd(AdPlacement* placement) override { shows.push_back("rewarded " + placement->Name()); }

private:
    void Record(AdType type, AdPlacement* placement)
    {
        loads.push_back({type, placement->Name(), placement->loadRe, engine::Time::realtimeSinceStartupAsDouble()});
    }
};

class AdTest : public ServicesTest
{
protected:
    void TearDown() override
    {
        ServicesTest::TearDown();
        // Placements live for the process; the next test starts from a new one's reason.
        AdPlacement::Default()->loadRe = AdPlacement::kDefaultLoadReason;
    }

    // Writes the services' settings with the advert module on (and event tracking as asked), AppLovin the
    // default network of both kinds, and the given advert members on top.
    void AdSettings(const nlohmann::json& advertising = nlohmann::json::object(), bool eventTracking = false)
    {
        nlohmann::json members = {
            {"mAndroidDefaultAdNetworks", {{"mInterstitialAdNetwork", "AppLovin"}, {"mRewardedAdNetwork", "AppLovin"}}},
            {"mAppLovin",
             {{"mEnable", true},
              {"mInterstitialAdId", {{{"mAndroidId", "inter-1"}}}},
              {"mRewardedAdId", {{{"mAndroidId", "reward-1"}}}}}}};
        members.update(advertising);
        Write("HB_Settings", {{"mIsAdModuleEnable", true},
                              {"mIsEventTrackingModuleEnable", eventTracking},
                              {"mAdvertisingSettings", members}});
    }

    // The test's client stands in for the AppLovin client.
    void UseTestClient()
    {
        Advertising::RegisterClient(AdNetwork::AppLovin, [this]() -> IAdClient& { return client; });
    }

    // Starts the module on an object of its own, with the given loader (the module makes it at its start).
    void StartModule()
    {
        Advertising::SetAutoLoadFactory([] { return std::make_unique<ADLoadMax>(); });
        engine::GameObject::Create("Harbinet")->AddComponent<Advertising>();
        Step();
    }

    static ADLoadMax& Loader() { return dynamic_cast<ADLoadMax&>(Advertising::autoLoad()); }

    // The loads recorded since the last call, as "<kind> <placement> <reason>".
    std::vector<std::string> TakeLoads()
    {
        std::vector<std::string> texts;
        for (const TestAdClient::Load& load : client.loads) {
            texts.push_back(std::string(ToString(load.type)) + " " + load.placement + " " +
                            std::to_string(load.reason));
        }
        client.loads.clear();
        return texts;
    }

    TestAdClient client;
};

} // namespace Harbinet::testing
