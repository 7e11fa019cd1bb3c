/*
 * Runs rewarded adverts and interstitials through the mediation SDK: the Internal methods choose a
 * unit and call the SDK, and its callbacks return through the On handlers, which record state and
 * pass the outcome to the client's events and the shared auto-loader. InternalInit comes first,
 * since it reads the settings, subscribes the handlers and starts the loader. Rewarded operations
 * ask CurrentUseRewardedID for their unit, which the ad-play rules and the stored show counts can
 * move from a primary unit to a spare. The show methods leave the placement in a current-showing
 * field for the handlers to report.
 */
#include "services/AppLovinClientImpl.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/Flurry.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WWWForm.h"
#include "platform/web/WebRequest.h"
#include "services/Advertising.h"
#include "services/Device.h"
#include "services/HB_Settings.h"
#include "services/ProcessState.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <utility>

namespace Harbinet {

namespace {

using engine::PlayerPrefs;

// Set by the show methods and cleared when the advert is hidden or fails to display; rewarded
// adverts and interstitials share the one flag.
bool& Playing()
{
    return ProcessState<bool>([](bool& playing) { playing = false; });
}

// One row of the table that turns the SDK's spelling into an AdNetwork. The two can differ:
// "Fyber" gives FairBid and "Google Admob" gives AdMob.
struct NetworkName
{
    std::string_view name;
    AdNetwork network;
};

// The network names the SDK reports.
constexpr std::array<NetworkName, 25> kNetworkNames = {{
    {"AdColony", AdNetwork::AdColony},   {"Amazon", AdNetwork::Amazon},
    {"Facebook", AdNetwork::Facebook},   {"HyprMX", AdNetwork::HyprMX},
    {"InMobi", AdNetwork::InMobi},       {"LINE", AdNetwork::LINE},
    {"Maio", AdNetwork::Maio},           {"MyTarget", AdNetwork::MyTarget},
    {"Nend", AdNetwork::Nend},           {"Ogurt - Presage", AdNetwork::OgurtPresage},
    {"Smaato", AdNetwork::Smaato},       {"Snap", AdNetwork::Snap},
    {"Tencent", AdNetwork::Tencent},     {"Vungle", AdNetwork::Vungle},
    {"Verizon", AdNetwork::Verizon},     {"Yandex", AdNetwork::Yandex},
    {"AppLovin", AdNetwork::AppLovin},   {"IronSource", AdNetwork::IronSource},
    {"Unity Ads", AdNetwork::UnityAds},  {"Google Admob", AdNetwork::AdMob},
    {"Fyber", AdNetwork::FairBid},       {"Chartboost", AdNetwork::Chartboost},
    {"Pangle", AdNetwork::Pangle},       {"Tapjoy", AdNetwork::TapJoy},
    {"Mintegral", AdNetwork::Mintegral},
}};

// Stays at 2147483647 once there, because overflowing a signed integer is undefined behaviour and
// a wrapped, negative show count would bring a used-up unit back.
int32_t SaturatingIncrement(int32_t value) noexcept
{
    return value == std::numeric_limits<int32_t>::max() ? value : value + 1;
}

// An empty list gives an empty string, which the load, readiness and show methods take as "no unit
// configured".
std::string FirstUnit(const std::vector<AdId>& units)
{
    return units.empty() ? std::string() : units.front().Id();
}

// Keeps the table's order and lists a placement once, even when several keys lead to the same
// AdPlacement pointer.
std::vector<AdPlacement*> PlacementsOf(const GenericDictionary<std::string, AdId>& table)
{
    std::vector<AdPlacement*> placements;
    for (const auto& entry : table.list) {
        AdPlacement* placement = AdPlacement::PlacementWithName(entry.Key);
        if (std::find(placements.begin(), placements.end(), placement) == placements.end()) {
            placements.push_back(placement);
        }
    }
    return placements;
}

} // namespace

AppLovinClientImpl& AppLovinClientImpl::CreateClient()
{
    // Never deleted, so the pointer held by the reset hook and by the SDK subscriptions stays
    // valid. The hook empties the object instead of replacing it.
    static AppLovinClientImpl* const client = [] {
        auto* made = new AppLovinClientImpl();
        engine::Loop::AddResetHook([made] { made->ResetState(); });
        return made;
    }();
    return *client;
}

bool AppLovinClientImpl::IsPlaying() noexcept
{
    return Playing();
}

void AppLovinClientImpl::SetPlaying(bool playing) noexcept
{
    Playing() = playing;
}

// The match is exact, case and spaces included: "Unity Ads" is found, "UnityAds" is not. An
// unknown name gives nullopt.
std::optional<AdNetwork> AppLovinClientImpl::ParseNetworkName(std::string_view name)
{
    for (const NetworkName& entry : kNetworkNames) {
        if (entry.name == name) {
            return entry.network;
        }
    }
    return std::nullopt;
}

// Puts the client back to its state before InternalInit. Stored preferences are left alone, so the
// revenue total, the show counts and the last rules are picked up again by the next start.
void AppLovinClientImpl::ResetState()
{
    m_ruleRequest = {};
    mAdPlayRules.reset();
    mRevenueTotal = 0.0;
    mAdSettings = {};
    currentShowingInterstitial = nullptr;
    currentShowingRewarded = nullptr;
    rewardedCompleted.clear();
    Fillnetwork = AdNetwork::AppLovin;
    m_EnableSpareID = false;
    m_LastUseRewardedID.clear();
    m_loggedStoredRules = false;
    count = 0;
    mIsInitialized = false;
    // Assigning an empty event drops its subscribers; whoever listened before the reset has to
    // subscribe again.
    InterstitialAdDisplayed = {};
    InterstitialAdCompleted = {};
    InterstitialAdSkipped = {};
    InterstitialAdDisplayFailed = {};
    RewardedAdDisplayed = {};
    RewardedAdCompleted = {};
    RewardedAdSkipped = {};
    RewardedAdDisplayFailed = {};
    LoadedHighRevenueAd = {};
    AdIdChanged = {};
    StartLoadRewardedAd = {};
    RewardedLoaded = {};
    RewardedLoadedFailed = {};
    RewardedDisplayed = {};
    RewardedFailedToDisplay = {};
    RewardedClicked = {};
    RewardedReceivedReward = {};
    RewardedDismissed = {};
    InterstitialLoaded = {};
    InterstitialFailedTLoaded = {};
    InterstitialDisplayed = {};
    InterstitialFailedToDisplay = {};
    InterstitialClicked = {};
    InterstitialHidden = {};
    InterstitialRevenuePaid = {};
    LoadReported = {};
    PlayEnded = {};
}

void AppLovinClientImpl::InternalInit()
{
    mRevenueTotal = PlayerPrefs::HasKey(kRevenueTotalKey) ? PlayerPrefs::GetFloat(kRevenueTotalKey) : 0.0;
    // The client works on its own copy, so a later change to the settings is not seen until the
    // next InternalInit.
    mAdSettings = HB_Settings::Instance().Advertising().mAppLovin;

    sdk::AdNetworkSdk& network = sdk::AdNetworkSdk::Instance();
    network.SetHasUserConsent(true);
    network.SetSdkKey(mAdSettings.mSDKKey.Key());
    network.InitializeSdk();
    network.SetIsAgeRestrictedUser(mAdSettings.mAgeRestrictMode);
    SubscribeSdk();

    // Without an address no request is made, but rules stored by an earlier run still apply, since
    // RulesInForce does not look at this flag.
    m_EnableSpareID = !mAdSettings.mRequestAdPlayRuleUrl.empty();
    if (m_EnableSpareID) {
        m_ruleRequest = RequestAdPlayRules(kAdPlayRuleStartDelay);
    }

    mIsInitialized = true;
    // Starting from the first configured unit keeps the first CurrentUseRewardedID from announcing
    // a change when that unit is still the one to use.
    if (!mAdSettings.mRewardedAdId.empty()) {
        m_LastUseRewardedID = FirstUnit(mAdSettings.mRewardedAdId);
    }
    // Comes last because the loader may call back into this client, which by now has its settings,
    // handlers and current unit.
    Advertising::autoLoad().start();
}

void AppLovinClientImpl::SubscribeSdk()
{
    sdk::AdNetworkSdk& network = sdk::AdNetworkSdk::Instance();
    sdk::RewardedCallbacks& rewarded = network.Rewarded;
    rewarded.Loaded += {this, &AppLovinClientImpl::OnRewardedLoaded};
    rewarded.LoadFailed += {this, &AppLovinClientImpl::OnRewardedLoadFailed};
    rewarded.Displayed += {this, &AppLovinClientImpl::OnRewardedDisplayed};
    rewarded.DisplayFailed += {this, &AppLovinClientImpl::OnRewardedDisplayFailed};
    rewarded.Clicked += [this](const std::string&, const sdk::AdInfo& info) {
        TakeNetwork(info);
        RewardedClicked(info);
    };
    rewarded.Hidden += {this, &AppLovinClientImpl::OnRewardedHidden};
    rewarded.ReceivedReward += {this, &AppLovinClientImpl::OnRewardedReceivedReward};

    sdk::InterstitialCallbacks& interstitial = network.Interstitial;
    interstitial.Loaded += {this, &AppLovinClientImpl::OnInterstitialLoaded};
    interstitial.LoadFailed += {this, &AppLovinClientImpl::OnInterstitialLoadFailed};
    interstitial.Displayed += {this, &AppLovinClientImpl::OnInterstitialDisplayed};
    // The handler takes no AdInfo, so the filling network is noted here before it runs.
    interstitial.DisplayFailed += [this](const std::string& unit, const sdk::AdError& error, const sdk::AdInfo& info) {
        TakeNetwork(info);
        OnInterstitialDisplayFailed(unit, error);
    };
    interstitial.Hidden += {this, &AppLovinClientImpl::OnInterstitialHidden};
    interstitial.Clicked += [this](const std::string&, const sdk::AdInfo& info) {
        TakeNetwork(info);
        InterstitialClicked(info);
    };
    interstitial.RevenuePaid += [this](const std::string&, const sdk::AdInfo& info) { InterstitialRevenuePaid(info); };
}

// Called at the start of the handlers that receive an AdInfo, so Fillnetwork is current when their
// events are raised. A name missing from the table leaves the previous network in place.
void AppLovinClientImpl::TakeNetwork(const sdk::AdInfo& info)
{
    if (const std::optional<AdNetwork> network = ParseNetworkName(info.networkName)) {
        Fillnetwork = *network;
    }
}

bool AppLovinClientImpl::IsValidPlacement(AdPlacement* placement, AdType type)
{
    // Called for its side effect, the result being dropped: a unit change due by now is announced
    // before the placement is used.
    if (type == AdType::Rewarded) {
        CurrentUseRewardedID();
    }
    return placement != nullptr;
}

std::vector<AdPlacement*> AppLovinClientImpl::DefinedCustomInterstitialAdPlacements() const
{
    return PlacementsOf(mAdSettings.mCustomInterstitialAdIds);
}

std::vector<AdPlacement*> AppLovinClientImpl::DefinedCustomRewardedAdPlacements() const
{
    return PlacementsOf(mAdSettings.mCustomRewardedAdIds);
}

// Interstitials have no rules and no spare: the first configured unit serves all placements.
std::string AppLovinClientImpl::InterstitialUnit() const
{
    return FirstUnit(mAdSettings.mInterstitialAdId);
}

// Rules fetched in this run win, even an empty list; otherwise the text stored by an earlier run
// is parsed again on each call. No usable rules gives nullopt.
std::optional<std::vector<AdPlayRule>> AppLovinClientImpl::RulesInForce()
{
    if (mAdPlayRules) {
        return mAdPlayRules;
    }
    const std::string stored = PlayerPrefs::GetString(kDefaultAdPlayRulesKey);
    if (stored.empty()) {
        return std::nullopt;
    }
    std::optional<std::vector<AdPlayRule>> rules = AdPlayRule::ListFromText(stored);
    // This runs on every rewarded operation, so the flag limits the warning to one until the next
    // reset.
    if (!rules && !m_loggedStoredRules) {
        m_loggedStoredRules = true;
        engine::Debug::LogWarning("AppLovinClientImpl: the stored ad-play rules do "
                                  "not parse and are not used");
    }
    return rules;
}

// Picks the rewarded unit to use now and, when it differs from the last one, tells the listeners
// and the auto-loader. It is therefore more than a getter: even a readiness check can trigger the
// switch.
std::string AppLovinClientImpl::CurrentUseRewardedID()
{
    if (mAdSettings.mRewardedAdId.empty()) {
        return {};
    }
    const std::string first = FirstUnit(mAdSettings.mRewardedAdId);
    int32_t shown = PlayerPrefs::GetInt(AdPlayRule::ShowCountKey(first), 0);
    std::string unit = first;
    int32_t secondTimes = 0;
    // Only the first two rules count, as primary and spare; with fewer, the first configured unit
    // is used.
    if (const std::optional<std::vector<AdPlayRule>> rules = RulesInForce(); rules && rules->size() >= 2) {
        const AdPlayRule& primary = (*rules)[0];
        const AdPlayRule& spare = (*rules)[1];
        // Read again because the rules may name a primary other than the first configured unit.
        shown = PlayerPrefs::GetInt(AdPlayRule::ShowCountKey(primary.id), 0);
        // With primary.times 3, a count of 2 keeps the primary and a count of 3 moves to the
        // spare. A times below 1 means no limit, so the primary stays. The spare's own times is
        // only reported, not enforced.
        unit = primary.times >= 1 && shown >= primary.times ? spare.id : primary.id;
        secondTimes = spare.times;
    }
    if (unit != m_LastUseRewardedID) {
        AdIdChanged(first, shown, unit, secondTimes);
        // Stored before the loader is told, so that a call back into this method from the loader
        // finds no change and does not announce it twice.
        m_LastUseRewardedID = unit;
        Advertising::autoLoad().onAdIdChanged();
    }
    return unit;
}

// Asks for the rules until a reply arrives. A failed post is repeated without limit, while a reply
// that cannot be read ends the task.
tasks::Task<void> AppLovinClientImpl::RequestAdPlayRules(double delay)
{
    while (!mAdPlayRules) {
        if (delay > 0.0) {
            auto wait = tasks::Delay(delay, tasks::DelayType::Realtime);
            co_await wait;
        }
        web::WWWForm form;
        form.AddField("packageName", engine::Application::identifier());
        form.AddField("version", engine::Application::version());
        form.AddField("deviceId", Device::UUIDInKeychain());
        const std::unique_ptr<web::WebRequest> request = web::WebRequest::Post(mAdSettings.mRequestAdPlayRuleUrl, form);
        request->SetTimeout(kRequestTimeOut);
        auto sending = request->SendWebRequest();
        co_await sending;
        if (request->result() != web::WebRequest::Result::Success) {
            // The loop's opening delay is waited as well, so two attempts lie
            // kAdPlayRuleRetryDelay plus delay apart.
            auto wait = tasks::Delay(kAdPlayRuleRetryDelay, tasks::DelayType::Realtime);
            co_await wait;
            continue;
        }
        const std::optional<AdPlayRuleProto> reply = AdPlayRuleProto::Parse(request->text());
        if (!reply) {
            engine::Debug::LogWarning("AppLovinClientImpl: the ad-play rule reply "
                                      "cannot be read; no more requests");
            co_return;
        }
        TakeAdPlayRules(*reply);
        // Applies the new rules at once instead of at the next rewarded operation. The loop then
        // ends because mAdPlayRules is set.
        CurrentUseRewardedID();
    }
}

// Puts the rules in force, stores them for later runs and starts the show counts afresh when the
// reply carries another date than the stored one.
void AppLovinClientImpl::TakeAdPlayRules(const AdPlayRuleProto& reply)
{
    mAdPlayRules = reply.data.list;
    const std::string storedDate = PlayerPrefs::GetString(kLastRequestAdPlayRuleDateKey);
    // With no stored date there is nothing to compare, so existing counts are kept.
    if (!storedDate.empty()) {
        if (!AdPlayRuleProto::IsDate(storedDate)) {
            engine::Debug::LogWarning("AppLovinClientImpl: the stored ad-play rule "
                                      "date does not parse; no reset");
        } else if (storedDate != reply.data.date) {
            // Only units in the new list go back to 0; the count of a unit no longer listed stays
            // stored.
            for (const AdPlayRule& rule : reply.data.list) {
                PlayerPrefs::SetInt(AdPlayRule::ShowCountKey(rule.id), 0);
            }
        }
    }
    // Written after the comparison, which needs the old value. It also replaces a date that did
    // not parse, so the next reply can be compared again.
    PlayerPrefs::SetString(kLastRequestAdPlayRuleDateKey, reply.data.date);
    PlayerPrefs::SetString(kDefaultAdPlayRulesKey, AdPlayRule::ListToText(reply.data.list));
}

// The placement must not be null. It does not choose the unit; it only goes along with the
// reports.
void AppLovinClientImpl::InternalLoadRewardedAd(AdPlacement* placement)
{
    const std::string unit = CurrentUseRewardedID();
    if (unit.empty()) {
        return;
    }
    ADLoadBase& loader = Advertising::autoLoad();
    // The start is reported only when the loader has no rewarded request open; the SDK is asked to
    // load either way. Result codes here and in the handlers are -1 for started, 1 for success and
    // -2 for failure, and the flag after the code is false at the start and true at the end.
    if (loader.isRequestCompleted(AdType::Rewarded)) {
        StartLoadRewardedAd(unit, placement->loadRe);
        loader.setLoadCompleted(AdType::Rewarded, unit, -1, false, this, placement);
        LoadReported(AdType::Rewarded, unit, -1, false, placement);
    }
    sdk::AdNetworkSdk::Instance().LoadRewardedAd(unit);
}

bool AppLovinClientImpl::InternalIsRewardedAdReady(AdPlacement*)
{
    const std::string unit = CurrentUseRewardedID();
    return !unit.empty() && sdk::AdNetworkSdk::Instance().IsRewardedAdReady(unit);
}

void AppLovinClientImpl::InternalShowRewardedAd(AdPlacement* placement)
{
    const std::string unit = CurrentUseRewardedID();
    if (unit.empty()) {
        return;
    }
    // Clears a reward left from an earlier show of this placement; otherwise closing the new
    // advert early would count as completed.
    rewardedCompleted[placement] = false;
    SetPlaying(true);
    sdk::AdNetworkSdk::Instance().ShowRewardedAd(unit, placement->Name());
    // The handlers take the placement from this field, not from the SDK's callback.
    currentShowingRewarded = placement;
}

void AppLovinClientImpl::InternalLoadInterstitialAd(AdPlacement*)
{
    const std::string unit = InterstitialUnit();
    if (!unit.empty()) {
        sdk::AdNetworkSdk::Instance().LoadInterstitial(unit);
    }
}

bool AppLovinClientImpl::InternalIsInterstitialAdReady(AdPlacement*)
{
    const std::string unit = InterstitialUnit();
    return !unit.empty() && sdk::AdNetworkSdk::Instance().IsInterstitialReady(unit);
}

void AppLovinClientImpl::InternalShowInterstitialAd(AdPlacement* placement)
{
    const std::string unit = InterstitialUnit();
    if (unit.empty()) {
        return;
    }
    SetPlaying(true);
    sdk::AdNetworkSdk::Instance().ShowInterstitial(unit, placement->Name());
    currentShowingInterstitial = placement;
}

void AppLovinClientImpl::OnRewardedLoaded(const std::string& unit, const sdk::AdInfo& info)
{
    TakeNetwork(info);
    RewardedLoaded(info);
    // The threshold itself counts as high: a revenue of 0.25 becomes 250 and passes a threshold of
    // 250.
    if (info.revenue * 1000.0 >= Advertising::AdRevenueStandards()) {
        OnLoadedHighRevenueAd(AdData{unit, info.networkName, info.placement, info.revenue});
    }
    Advertising::autoLoad().setLoadCompleted(AdType::Rewarded, unit, 1, true, this, nullptr);
    LoadReported(AdType::Rewarded, unit, 1, true, nullptr);
}

void AppLovinClientImpl::OnRewardedLoadFailed(const std::string& unit, const sdk::AdError& error)
{
    RewardedLoadedFailed(unit, error);
    Advertising::autoLoad().setLoadCompleted(AdType::Rewarded, unit, -2, true, this, nullptr);
    LoadReported(AdType::Rewarded, unit, -2, true, nullptr);
}

void AppLovinClientImpl::OnRewardedDisplayed(const std::string& unit, const sdk::AdInfo& info)
{
    TakeNetwork(info);
    const std::string key = AdPlayRule::ShowCountKey(unit);
    // This stored count is what CurrentUseRewardedID compares with the primary's limit, so the
    // display that reaches the limit makes the next call choose the spare.
    PlayerPrefs::SetInt(key, SaturatingIncrement(PlayerPrefs::GetInt(key, 0)));
    RewardedDisplayed(info);
    OnRewardedAdDisplayed(currentShowingRewarded);
}

void AppLovinClientImpl::OnRewardedDisplayFailed(const std::string& unit, const sdk::AdError& error,
                                                 const sdk::AdInfo& info)
{
    TakeNetwork(info);
    // No hidden callback follows a failed display.
    SetPlaying(false);
    RewardedFailedToDisplay(unit, error, info);
    OnRewardedAdDisplayFailed(currentShowingRewarded);
    Advertising::autoLoad().startPlayRequest(AdType::Rewarded, unit, -2, this, nullptr);
    PlayEnded(AdType::Rewarded, unit, -2);
}

// Only marks the show as rewarded; completion is raised in OnRewardedHidden, so the reward has to
// arrive before the advert closes.
void AppLovinClientImpl::OnRewardedReceivedReward(const std::string&, const sdk::AdReward&, const sdk::AdInfo& info)
{
    TakeNetwork(info);
    mRevenueTotal += info.revenue;
    // The running total is a double but is stored as a float, so a restart continues from the
    // rounded value.
    PlayerPrefs::SetFloat(kRevenueTotalKey, static_cast<float>(mRevenueTotal));
    RewardedReceivedReward(info);
    // Uses find, not operator[], so a reward without a recorded show adds no entry.
    if (const auto entry = rewardedCompleted.find(currentShowingRewarded); entry != rewardedCompleted.end()) {
        entry->second = true;
    }
}

// Ends a rewarded show: the playing flag is cleared first, then the loader hears of the end, and
// last the show is raised as completed or skipped, depending on the mark left by
// OnRewardedReceivedReward.
void AppLovinClientImpl::OnRewardedHidden(const std::string& unit, const sdk::AdInfo& info)
{
    TakeNetwork(info);
    SetPlaying(false);
    RewardedDismissed(info);
    Advertising::autoLoad().startPlayRequest(AdType::Rewarded, unit, 1, this, nullptr);
    PlayEnded(AdType::Rewarded, unit, 1);
    const auto entry = rewardedCompleted.find(currentShowingRewarded);
    // A missing entry is treated like an unrewarded show and raised as skipped.
    if (entry != rewardedCompleted.end() && entry->second) {
        OnRewardedAdCompleted(currentShowingRewarded);
        count = SaturatingIncrement(count);
        // Logged once per completed show, as one item priced at the advert's revenue and named
        // unit-network, such as "unit-Vungle".
        sdk::Flurry::LogPayment(unit + "-" + info.networkName, std::nullopt, 1, info.revenue, "USD", "-", {});
    } else {
        OnRewardedAdSkipped(currentShowingRewarded);
    }
}

void AppLovinClientImpl::OnInterstitialLoaded(const std::string& unit, const sdk::AdInfo& info)
{
    TakeNetwork(info);
    InterstitialLoaded(info);
    Advertising::autoLoad().setLoadCompleted(AdType::Interstitial, unit, 1, true, this, nullptr);
    LoadReported(AdType::Interstitial, unit, 1, true, nullptr);
}

// A failed load brings no AdInfo, so Fillnetwork keeps its earlier value.
void AppLovinClientImpl::OnInterstitialLoadFailed(const std::string& unit, const sdk::AdError& error)
{
    InterstitialFailedTLoaded(unit, error);
    Advertising::autoLoad().setLoadCompleted(AdType::Interstitial, unit, -2, true, this, nullptr);
    LoadReported(AdType::Interstitial, unit, -2, true, nullptr);
}

void AppLovinClientImpl::OnInterstitialDisplayed(const std::string&, const sdk::AdInfo& info)
{
    TakeNetwork(info);
    InterstitialDisplayed(info);
    OnInterstitialAdDisplayed(currentShowingInterstitial);
}

void AppLovinClientImpl::OnInterstitialDisplayFailed(const std::string& unit, const sdk::AdError& error)
{
    // No hidden callback follows a failed display.
    SetPlaying(false);
    InterstitialFailedToDisplay(unit, error);
    OnInterstitialAdDisplayFailed(currentShowingInterstitial);
    Advertising::autoLoad().startPlayRequest(AdType::Interstitial, unit, -2, this, nullptr);
    PlayEnded(AdType::Interstitial, unit, -2);
}

// Closing an interstitial always counts as completed, as no reward decides it. Here the completion
// is raised before the loader is told, the reverse of OnRewardedHidden, so its listeners run
// before the loader reacts.
void AppLovinClientImpl::OnInterstitialHidden(const std::string& unit, const sdk::AdInfo& info)
{
    TakeNetwork(info);
    SetPlaying(false);
    InterstitialHidden(info);
    OnInterstitialAdCompleted(currentShowingInterstitial);
    Advertising::autoLoad().startPlayRequest(AdType::Interstitial, unit, 1, this, nullptr);
    PlayEnded(AdType::Interstitial, unit, 1);
}

} // namespace Harbinet
