#pragma once
// The AppLovin advert client: drives the ad network's SDK for interstitials and
// rewarded adverts on behalf of the advert module, and turns the SDK's
// callbacks into the module's notifications (the reward of a rewarded advert is
// granted when it closes). On top of that:
// - the backend's ad-play rules (asked 1.5 s after the start and again
// every 6.5 s until an answer is held)
//   cap the daily displays of the primary rewarded unit and switch to the
//   second rule's unit at the cap; displays are counted per unit under
//   AdPlayRule::ShowCountKey, reset when the server's day changes;
// - the revenue of earned rewarded adverts is totalled under
// "REVENUE_TOTAL_KEY";
// - a loaded rewarded advert whose revenue times 1000 reaches the module's
// threshold is notified as
//   high-revenue;
// - each completed rewarded advert is recorded as a payment with the analytics
// agent. The client tells the module's auto-loader (Advertising::autoLoad)
// itself when loads start, succeed or fail, when adverts close or fail to
// display and when the rewarded unit changes; LoadReported, PlayEnded and
// AdIdChanged let others hear the same (do not forward them to the loader). One
// client per process. Main thread.

#include "platform/base/Event.h"
#include "platform/sdk/AdInfo.h"
#include "platform/tasks/Task.h"
#include "services/AdClientImpl.h"
#include "services/AdPlayRule.h"
#include "services/AdPlayRuleProto.h"
#include "services/AppLovinSettings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Harbinet {

class AppLovinClientImpl final : public AdClientImpl
{
public:
    static constexpr const char* kRevenueTotalKey = "REVENUE_TOTAL_KEY";
    static constexpr const char* kDefaultAdPlayRulesKey = "DefaultAdPlayRules";
    static constexpr const char* kLastRequestAdPlayRuleDateKey = "LastRequestAdPlayRuleDate";
    // Seconds from the start to the first rule request, and added to every wait
    // between requests.
    static constexpr double kAdPlayRuleStartDelay = 1.5;
    // Seconds waited after a rule request that failed, besides the start delay.
    static constexpr double kAdPlayRuleRetryDelay = 5.0;
    // Seconds a rule request may take.
    static constexpr int kRequestTimeOut = 5;

    // The one client of the process, made on first call (which does not start
    // it).
    static AppLovinClientImpl& CreateClient();

    // Whether an advert of the client is on screen: from a show request until
    // that advert is hidden or fails to display.
    static bool IsPlaying() noexcept;
    static void SetPlaying(bool playing) noexcept;

    AdNetwork Network() const override { return AdNetwork::AppLovin; }
    // The network that filled the last advert (AppLovin until one reports
    // another).
    AdNetwork PracticalNetwork() const override { return Fillnetwork; }
    bool IsSdkAvail() const override { return true; }
    // Every placement is served; for rewarded adverts the unit in use is chosen
    // again first.
    bool IsValidPlacement(AdPlacement* placement, AdType type) override;
    std::vector<AdPlacement*> DefinedCustomInterstitialAdPlacements() const override;
    std::vector<AdPlacement*> DefinedCustomRewardedAdPlacements() const override;

    // The rewarded unit to use now: "" without configured units; the first
    // configured unit unless two rules are held (this run's, else the stored
    // ones); with two, the first rule's unit until its display count reaches its
    // cap (a cap below 1 never does), then the second rule's. A change of unit
    // raises AdIdChanged and tells the auto-loader.
    std::string CurrentUseRewardedID();

    // Revenue of earned rewarded adverts, in dollars.
    double RevenueTotal() const noexcept { return mRevenueTotal; }
    // Rewarded adverts completed in this run.
    int32_t count = 0;

    // The network a name of the SDK's stands for ("Google Admob" is AdMob);
    // nothing for other names.
    static std::optional<AdNetwork> ParseNetworkName(std::string_view name);

    // The rewarded unit changed: (first configured unit, display count that
    // decided, new unit, the second rule's cap, 0 without a second rule).
    base::Event<const std::string&, int32_t, const std::string&, int32_t> AdIdChanged;
    // A rewarded load started from the auto-loader's idle state: (unit, the
    // placement's load reason).
    base::Event<const std::string&, int32_t> StartLoadRewardedAd;
    base::Event<const sdk::AdInfo&> RewardedLoaded;
    base::Event<const std::string&, const sdk::AdError&> RewardedLoadedFailed;
    base::Event<const sdk::AdInfo&> RewardedDisplayed;
    base::Event<const std::string&, const sdk::AdError&, const sdk::AdInfo&> RewardedFailedToDisplay;
    base::Event<const sdk::AdInfo&> RewardedClicked;
    // The SDK granted the reward (the module hears of it when the advert closes).
    base::Event<const sdk::AdInfo&> RewardedReceivedReward;
    base::Event<const sdk::AdInfo&> RewardedDismissed;
    base::Event<const sdk::AdInfo&> InterstitialLoaded;
    base::Event<const std::string&, const sdk::AdError&> InterstitialFailedTLoaded;
    base::Event<const sdk::AdInfo&> InterstitialDisplayed;
    base::Event<const std::string&, const sdk::AdError&> InterstitialFailedToDisplay;
    base::Event<const sdk::AdInfo&> InterstitialClicked;
    base::Event<const sdk::AdInfo&> InterstitialHidden;
    // An interstitial's revenue was paid (when it is displayed).
    base::Event<const sdk::AdInfo&> InterstitialRevenuePaid;

    // What the client told the auto-loader: a load of the kind started (-1),
    // succeeded (1) or failed (-2), with the unit, the loader's flag and the
    // placement (null but for a start).
    base::Event<AdType, const std::string&, int32_t, bool, AdPlacement*> LoadReported;
    // An advert of the kind closed (1) or failed to display (-2), with its unit.
    base::Event<AdType, const std::string&, int32_t> PlayEnded;

    AppLovinClientImpl(const AppLovinClientImpl&) = delete;
    AppLovinClientImpl& operator=(const AppLovinClientImpl&) = delete;

protected:
    void InternalInit() override;
    void InternalLoadInterstitialAd(AdPlacement* placement) override;
    bool InternalIsInterstitialAdReady(AdPlacement* placement) override;
    void InternalShowInterstitialAd(AdPlacement* placement) override;
    void InternalLoadRewardedAd(AdPlacement* placement) override;
    bool InternalIsRewardedAdReady(AdPlacement* placement) override;
    void InternalShowRewardedAd(AdPlacement* placement) override;

private:
    AppLovinClientImpl() = default;

    // Back to a client never started (the engine's Reset).
    void ResetState();
    void SubscribeSdk();
    void TakeNetwork(const sdk::AdInfo& info);
    std::string InterstitialUnit() const;
    // The rules of this run, else the stored ones (nothing when none parse).
    std::optional<std::vector<AdPlayRule>> RulesInForce();
    [[nodiscard]] tasks::Task<void> RequestAdPlayRules(double delay);
    // Takes a rule reply: holds its rules, resets the counts on a new server day
    // and stores rules and day.
    void TakeAdPlayRules(const AdPlayRuleProto& reply);

    void OnRewardedLoaded(const std::string& unit, const sdk::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const sdk::AdError& error);
    void OnRewardedDisplayed(const std::string& unit, const sdk::AdInfo& info);
    void OnRewardedDisplayFailed(const std::string& unit, const sdk::AdError& error, const sdk::AdInfo& info);
    void OnRewardedReceivedReward(const std::string& unit, const sdk::AdReward& reward, const sdk::AdInfo& info);
    void OnRewardedHidden(const std::string& unit, const sdk::AdInfo& info);
    void OnInterstitialLoaded(const std::string& unit, const sdk::AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const sdk::AdError& error);
    void OnInterstitialDisplayed(const std::string& unit, const sdk::AdInfo& info);
    void OnInterstitialDisplayFailed(const std::string& unit, const sdk::AdError& error);
    void OnInterstitialHidden(const std::string& unit, const sdk::AdInfo& info);

    std::optional<std::vector<AdPlayRule>> mAdPlayRules;
    double mRevenueTotal = 0.0;
    AppLovinSettings mAdSettings;
    AdPlacement* currentShowingInterstitial = nullptr;
    AdPlacement* currentShowingRewarded = nullptr;
    std::map<AdPlacement*, bool> rewardedCompleted;
    AdNetwork Fillnetwork = AdNetwork::AppLovin;
    bool m_EnableSpareID = false;
    std::string m_LastUseRewardedID;
    // The stored rules were found unreadable (logged once per run).
    bool m_loggedStoredRules = false;
    tasks::Task<void> m_ruleRequest;
};

} // namespace Harbinet
