#pragma once
// The advert module: the one object through which the game loads, tests and shows rewarded adverts and
// interstitials. It keeps one client per network, made on first use (None's is built in; any other network's
// comes from the factory registered for it), picks each kind's default client from the settings, and
// re-raises the clients' notifications as its static events with the filling network and the placement,
// counting displays before raising them. It owns the auto-loader, and adds three backend-driven behaviours:
// the "Loading" wait window of IsRewardedAdReady(), the switch of that window (asked once per start) and
// the revenue threshold (asked every 60 s until a request fails).
//
// The static operations work without the component; the wait window, the backend requests and the
// auto-loader's mode check run while it lives. A network without a client is an error: GetClient throws
// InvalidOperationException "No client found for the network:<name>"; the load, readiness and show forms
// log that error and do nothing (readiness false). Main thread.

#include "platform/base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "services/ADLoadBase.h"
#include "services/AdData.h"
#include "services/AdNetwork.h"
#include "services/AdPlacement.h"
#include "services/AutoAdLoadingMode.h"
#include "services/IAdClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class Advertising final : public engine::MonoBehaviour
{
public:
    // A network's client, made (or fetched) once when the module first needs it; the client outlives the
    // module (it is kept for the process).
    using ClientFactory = std::function<IAdClient&()>;
    using AutoLoadFactory = std::function<std::unique_ptr<ADLoadBase>()>;

    static constexpr const char* kServerActiveStateKey = "RequestServerActiveState";
    static constexpr const char* kAdRevenueStandardsKey = "adRevenueStandards";
    static constexpr const char* kTotalDisplayedInterstitialAdTimesKey = "TotalDisplayedInterstitialAdTimes";
    static constexpr const char* kTotalDisplayedRewardedAdTimesKey = "TotalDisplayedRewardedAdTimes";
    static constexpr const char* kLoadingMessage = "Loading";
    // Seconds between two revenue-threshold requests.
    static constexpr double kAdRevenueStandardsInterval = 60.0;
    // Seconds a backend post may take.
    static constexpr int kRequestTimeOut = 5;

    Advertising() = default;

    // The live module component, or empty.
    static engine::Ref<Advertising> Instance();

    // Registers the client of a network (replacing an earlier factory; a client already made stays).
    static void RegisterClient(AdNetwork network, ClientFactory factory);
    // The network's client, made on first use: the module subscribes to its notifications once, and starts
    // it whenever it is asked for and not yet started. Throws InvalidOperationException
    // "No client found for the network:<name>" when the network has none.
    static IAdClient& GetClient(AdNetwork network);
    static IAdClient& AppLovinClient();
    // The clients of the settings' default networks (mAndroidDefaultAdNetworks); GetClient's error when the
    // network has none.
    static IAdClient& DefaultInterstitialAdClient();
    static IAdClient& DefaultRewardedAdClient();
    // The clients, made on first use, whose SDK is there, for the networks of T (AdNetwork,
    // RewardedAdNetwork or InterstitialAdNetwork) in T's order; networks without a client are left out.
    template <class T> static std::vector<IAdClient*> GetAvailableNetworks();
    // The loader strategy is not switched by group: always -1.
    static int32_t changeADLoad(const std::string& group);

    // The auto-loader, made when first asked for: the registered strategy, else an ADLoadBase.
    static ADLoadBase& autoLoad();
    // The strategy the module makes its loader with; takes effect when the loader is made next.
    static void SetAutoLoadFactory(AutoLoadFactory factory);
    // The mode the loader should be in: the settings' mAutoLoadAdsMode until a strategy sets another.
    static AutoAdLoadingMode AutoLoadAdsMode();
    static void SetAutoLoadAdsMode(AutoAdLoadingMode mode);

    // Rewarded adverts. The form without arguments is the wait window: when the window is allowed and the
    // default client has no advert ready for Default, it opens a window of 8, 9, 10... up to 30 s (the
    // settings' bounds) that shows the advert for Default as soon as it is ready, and answers false.
    static bool IsRewardedAdReady();
    static bool IsRewardedAdReady(AdPlacement* placement);
    static bool IsRewardedAdReady(RewardedAdNetwork network, AdPlacement* placement);
    static bool IsRewardedAdReady(IAdClient& client, AdPlacement* placement);
    static void ShowRewardedAd(AdPlacement* placement);
    static void ShowRewardedAd(RewardedAdNetwork network, AdPlacement* placement);
    static void ShowRewardedAd(IAdClient& client, AdPlacement* placement);
    static void LoadRewardedAd();
    static void LoadRewardedAd(AdPlacement* placement);
    static void LoadRewardedAd(RewardedAdNetwork network, AdPlacement* placement);
    static void LoadRewardedAd(IAdClient& client, AdPlacement* placement);

    // Interstitials, for Default when no placement is given.
    static bool IsInterstitialAdReady();
    static bool IsInterstitialAdReady(AdPlacement* placement);
    static bool IsInterstitialAdReady(InterstitialAdNetwork network, AdPlacement* placement);
    static bool IsInterstitialAdReady(IAdClient& client, AdPlacement* placement);
    static void ShowInterstitialAd(AdPlacement* placement);
    static void ShowInterstitialAd(InterstitialAdNetwork network, AdPlacement* placement);
    static void ShowInterstitialAd(IAdClient& client, AdPlacement* placement);
    static void LoadInterstitialAd();
    static void LoadInterstitialAd(AdPlacement* placement);
    static void LoadInterstitialAd(InterstitialAdNetwork network, AdPlacement* placement);
    static void LoadInterstitialAd(IAdClient& client, AdPlacement* placement);

    // Displays so far, over their preference keys; never stored below 0.
    static int32_t TotalDisplayedInterstitialAdTimes();
    static void SetTotalDisplayedInterstitialAdTimes(int32_t times);
    static int32_t TotalDisplayedRewardedAdTimes();
    static void SetTotalDisplayedRewardedAdTimes(int32_t times);

    // The revenue threshold in force (a loaded advert's revenue times 1000 is compared with it).
    static double AdRevenueStandards();

    // The clients' notifications, with the filling network and the placement.
    static base::Event<RewardedAdNetwork, AdPlacement*>& RewardedAdDisplayed();
    static base::Event<RewardedAdNetwork, AdPlacement*>& RewardedAdCompleted();
    static base::Event<RewardedAdNetwork, AdPlacement*>& RewardedAdSkipped();
    static base::Event<RewardedAdNetwork, AdPlacement*>& RewardedAdDisplayFailed();
    static base::Event<InterstitialAdNetwork, AdPlacement*>& InterstitialAdSDisplayed();
    static base::Event<InterstitialAdNetwork, AdPlacement*>& InterstitialAdCompleted();
    static base::Event<InterstitialAdNetwork, AdPlacement*>& InterstitialAdSkiped();
    static base::Event<InterstitialAdNetwork, AdPlacement*>& InterstitialAdSDisplayFailed();
    static base::Event<const AdData&>& LoadedHighRevenueAd();
    // The wait window opened; the advert became ready after the seconds given; the window of the seconds
    // given ran out.
    static base::Event<>& StartAdsCacheLoading();
    static base::Event<int32_t>& AdsCacheLoadingSuccese();
    static base::Event<int32_t>& AdsCacheLoadingTimeout();
    // The revenue threshold: a request starts; a threshold arrived.
    static base::Event<>& StartRequestAdRevenueStandards();
    static base::Event<double>& ReceiveAdRevenueStandards();
    // The wait window's switch arrived; its request failed (or has no address).
    static base::Event<bool>& OnReceivedServerActivePopWaitingAdWindowState();
    static base::Event<>& OnRequestServerActivePopWaitingAdWindowStateFailed();

    // Tests: forgets the clients, the loader, the factories and the window (the engine's Reset does too).
    static void Reset();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The client of a network, or null when it has none (made, subscribed and started as GetClient).
    static IAdClient* FindClient(AdNetwork network);
    static std::vector<IAdClient*> AvailableClients(const std::vector<AdNetwork>& networks);

    [[nodiscard]] tasks::Task<void> RequestServerActiveState();
    [[nodiscard]] tasks::Task<void> RequestAdRevenueStandards();
};

template <class T> std::vector<IAdClient*> Advertising::GetAvailableNetworks()
{
    std::vector<AdNetwork> networks;
    for (const T value : AdNetworkValues<T>()) {
        networks.push_back(ToAdNetwork(value));
    }
    return AvailableClients(networks);
}

} // namespace Harbinet
