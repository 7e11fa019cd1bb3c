#include "services/AdManager.h"

#include "game/bingo/AdPrefs.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/base/NumberFormat.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AdInfo.h"
#include "services/AdPlacement.h"
#include "services/Advertising.h"
#include "services/AppLovinClientImpl.h"
#include "services/HB_Settings.h"
#include "services/IAdScreens.h"
#include "services/ProcessState.h"
#include "services/RuntimeManager.h"
#include "vantel/ui/MyThreadState.h"

#include <limits>
#include <utility>
#include <vector>

namespace BingoGame {

namespace {

using Harbinet::AdPlacement;
using Harbinet::Advertising;
using QX::Vantel::UI::MyThreadState;
using QX::Vantel::UI::StateThread;
using QX::Vantel::UI::StateType;

// The one advert request of each kind in progress, for the whole process.
struct Service
{
    base::Action<> videoSuccess;
    base::Action<> videoFail;
    base::Action<> insertScreenSuccess;
    base::Action<> insertScreenFail;
    std::string AdPoint;
    int32_t lastVideoNotReadyTimes = 0;
    // The state-queue entry of each live component.
    std::vector<std::shared_ptr<MyThreadState>> threadStates;
};

Service& State()
{
    return Harbinet::ProcessState<Service>([](Service& service) { service = Service(); });
}

// Installed once by the program; kept across the engine's resets.
std::shared_ptr<IAdScreens>& Screens()
{
    static std::shared_ptr<IAdScreens> screens;
    return screens;
}

bool DontLookAd()
{
    const std::shared_ptr<IAdScreens> screens = Screens();
    return screens && screens->DontLookAd();
}

void RunIfSet(const base::Action<>& callback)
{
    if (callback) {
        callback();
    }
}

void Send(const char* eventName, std::vector<std::string> values)
{
    if (const std::shared_ptr<IAdScreens> screens = Screens()) {
        screens->SendEvent(eventName, values);
    }
}

// Runs the callback once: it is taken from its slot first, so a callback that starts a new request keeps
// that request's callback.
void RunOnce(base::Action<>& slot)
{
    RunIfSet(std::exchange(slot, base::Action<>()));
}

std::string Text(int32_t value)
{
    return base::ToString(value, base::Culture::Invariant());
}

std::string Revenue()
{
    return base::ToString(AdPrefs::GetAdRevenue(), base::Culture::EnUS());
}

void StoreNotReadyTimes(int32_t times)
{
    State().lastVideoNotReadyTimes = times;
    engine::PlayerPrefs::SetInt(AdManager::LAST_VIDEO_NOT_READY_TIMES, times);
}

double SecondsSince(base::DateTime then)
{
    return (base::DateTime::UtcNow() - then.ToUniversalTime()).TotalSeconds();
}

std::string RewardedUnit()
{
    return Harbinet::AppLovinClientImpl::CreateClient().CurrentUseRewardedID();
}

std::string InterstitialUnit()
{
    const std::vector<Harbinet::AdId>& units =
        Harbinet::HB_Settings::Instance().Advertising().mAppLovin.mInterstitialAdId;
    return units.empty() ? std::string() : units.front().Id();
}

} // namespace

AdManager::AdManager() = default;

AdManager::~AdManager() = default;

void AdManager::PlayRewardAd(const std::string& adpoint, base::Action<> successCallBack, base::Action<> failCallBack)
{
    if (DontLookAd()) {
        RunIfSet(successCallBack);
        return;
    }
    Service& service = State();
    service.AdPoint = adpoint;
    service.videoSuccess = std::move(successCallBack);
    service.videoFail = failCallBack ? std::move(failCallBack) : base::Action<>(&AdManager::ShowRewardpopup);
    Send("try_imp_video", {adpoint});
    if (Advertising::IsRewardedAdReady()) {
        Send("imp_video_start", {adpoint});
        Advertising::ShowRewardedAd(AdPlacement::PlacementWithName(adpoint));
        return;
    }
    const int32_t times = service.lastVideoNotReadyTimes;
    StoreNotReadyTimes(times < std::numeric_limits<int32_t>::max() ? times + 1 : times);
    Send("video_not_ready", {adpoint, RewardedUnit()});
    // The success callback stays: the module's wait window may still show the advert by itself.
    RunOnce(service.videoFail);
}

void AdManager::PlayInterstitialAd(const std::string& adpoint, base::Action<> successCallBack,
                                   base::Action<> failCallBack)
{
    bool suppressed = DontLookAd();
    if (!suppressed) {
        // Both times are read, so a clock put back pulls both to now at once.
        const bool protectedTime = IsProtectTime();
        const base::DateTime last = AdPrefs::LastInterAdTime();
        suppressed = protectedTime || (last != base::DateTime::MinValue && SecondsSince(last) < insertAdInterval);
    }
    if (suppressed) {
        RunIfSet(successCallBack);
        return;
    }
    Service& service = State();
    service.AdPoint = adpoint;
    service.insertScreenSuccess = std::move(successCallBack);
    service.insertScreenFail = failCallBack ? std::move(failCallBack) : base::Action<>(&AdManager::ShowInterFaillpopup);
    Send("try_imp_interstitial", {adpoint});
    if (Advertising::IsInterstitialAdReady()) {
        Advertising::ShowInterstitialAd(AdPlacement::PlacementWithName(adpoint));
        return;
    }
    Send("interstitial_not_ready", {adpoint});
    RunOnce(service.insertScreenFail);
}

void AdManager::ShowRewardpopup()
{
    if (const std::shared_ptr<IAdScreens> screens = Screens()) {
        screens->ShowRewardUnavailableTip();
    }
}

void AdManager::ShowInterFaillpopup() {}

bool AdManager::IsProtectTime()
{
    const std::optional<base::DateTime> start = AdPrefs::GetInstant(AdPrefs::insertAdProtectTime);
    if (!start) {
        AdPrefs::SetInstant(AdPrefs::insertAdProtectTime, base::DateTime::Now());
        return false;
    }
    return SecondsSince(*start) < insertAdProtectTime;
}

const std::string& AdManager::AdPointName()
{
    return State().AdPoint;
}

int32_t AdManager::lastVideoNotReadyTimes()
{
    return State().lastVideoNotReadyTimes;
}

void AdManager::GamePause()
{
    if (const std::shared_ptr<MyThreadState> state = ThreadState.lock()) {
        state->Run();
    }
}

void AdManager::GamePlay()
{
    if (const std::shared_ptr<MyThreadState> state = ThreadState.lock()) {
        state->Stop();
    }
}

void AdManager::SetScreens(std::shared_ptr<IAdScreens> screens)
{
    Screens() = std::move(screens);
}

void AdManager::Start()
{
    if (engine::PlayerPrefs::HasKey(LAST_VIDEO_NOT_READY_TIMES)) {
        const int32_t times = engine::PlayerPrefs::GetInt(LAST_VIDEO_NOT_READY_TIMES, 0);
        State().lastVideoNotReadyTimes = times;
        if (times > 0) {
            Send("video_not_ready_last_times", {Text(times)});
            StoreNotReadyTimes(0);
        }
    }
    Harbinet::RuntimeManager::Init();
    Subscribe(true);
    auto state = std::make_shared<MyThreadState>(StateType::Null, false, StateThread::DeleyCall, StateThread::NotClick);
    ThreadState = state;
    State().threadStates.push_back(std::move(state));
}

void AdManager::OnDestroy()
{
    Subscribe(false);
    GamePlay();
    if (const std::shared_ptr<MyThreadState> state = ThreadState.lock()) {
        std::erase(State().threadStates, state);
    }
}

} // namespace BingoGame

namespace BingoGame {

void AdManager::OnRewardedAdShowEvent(Harbinet::RewardedAdNetwork network, Harbinet::AdPlacement*)
{
    AdPrefs::UpdateLastInterAdTime();
    AdPrefs::AddRewardAdShowNumberAmount();
    Send("imp_video", {State().AdPoint, Harbinet::ToString(network), RewardedUnit()});
    GamePause();
}

void AdManager::OnRewardedAdReceivedRewardEvent(Harbinet::RewardedAdNetwork network, Harbinet::AdPlacement*)
{
    GamePlay();
    AdPrefs::AddRewardAdCompleteNumberAmount();
    Service& service = State();
    // Taken first: the callback may start the next request.
    const std::string adPoint = service.AdPoint;
    // The fail callback of a request that ended in its reward is done with too.
    service.videoFail = {};
    RunOnce(service.videoSuccess);
    Send("complete_video", {adPoint, Harbinet::ToString(network), RewardedUnit(), Revenue()});
}

void AdManager::OnRewardedAdSkippedEvent(Harbinet::RewardedAdNetwork network, Harbinet::AdPlacement*)
{
    EndRewardedWithoutReward("imp_video_skip", network);
}

void AdManager::OnRewardedAdFailedToDisplayEvent(Harbinet::RewardedAdNetwork network, Harbinet::AdPlacement*)
{
    EndRewardedWithoutReward("imp_video_fail", network);
}

void AdManager::EndRewardedWithoutReward(const char* eventName, Harbinet::RewardedAdNetwork network)
{
    GamePlay();
    Service& service = State();
    Send(eventName, {service.AdPoint, Harbinet::ToString(network), RewardedUnit(), Revenue()});
    service.videoSuccess = {};
    RunOnce(service.videoFail);
}

void AdManager::OnInterstitialShowEvent(Harbinet::InterstitialAdNetwork network, Harbinet::AdPlacement*)
{
    AdPrefs::UpdateLastInterAdTime();
    Service& service = State();
    // Taken first: the callback may start the next request.
    const std::string adPoint = service.AdPoint;
    service.insertScreenFail = {};
    RunOnce(service.insertScreenSuccess);
    AdPrefs::AddInterAdShowNumberAmount();
    Send("imp_interstitial", {adPoint, Harbinet::ToString(network), InterstitialUnit()});
    GamePause();
}

void AdManager::OnInterstitialDisplayedEvent(Harbinet::InterstitialAdNetwork network, Harbinet::AdPlacement*)
{
    GamePlay();
    AdPrefs::AddInterAdCompleteNumberAmount();
    Send("complete_interstitial", {State().AdPoint, Harbinet::ToString(network), InterstitialUnit(), Revenue()});
}

void AdManager::OnInterstitialSkipedEvent(Harbinet::InterstitialAdNetwork, Harbinet::AdPlacement*)
{
    GamePlay();
}

void AdManager::OnInterstitialFailedToDisplayEvent(Harbinet::InterstitialAdNetwork, Harbinet::AdPlacement*)
{
    Service& service = State();
    service.insertScreenSuccess = {};
    RunOnce(service.insertScreenFail);
    GamePlay();
}

void AdManager::Subscribe(bool subscribe)
{
    const auto change = [subscribe](auto& event, auto handler) {
        if (subscribe) {
            event.Subscribe(handler);
        } else {
            event.Unsubscribe(handler);
        }
    };
    using Rewarded = base::Action<Harbinet::RewardedAdNetwork, AdPlacement*>;
    using Interstitial = base::Action<Harbinet::InterstitialAdNetwork, AdPlacement*>;
    change(Advertising::RewardedAdDisplayed(), Rewarded(this, &AdManager::OnRewardedAdShowEvent));
    change(Advertising::RewardedAdCompleted(), Rewarded(this, &AdManager::OnRewardedAdReceivedRewardEvent));
    change(Advertising::RewardedAdSkipped(), Rewarded(this, &AdManager::OnRewardedAdSkippedEvent));
    change(Advertising::RewardedAdDisplayFailed(), Rewarded(this, &AdManager::OnRewardedAdFailedToDisplayEvent));
    change(Advertising::InterstitialAdSDisplayed(), Interstitial(this, &AdManager::OnInterstitialShowEvent));
    change(Advertising::InterstitialAdCompleted(), Interstitial(this, &AdManager::OnInterstitialDisplayedEvent));
    change(Advertising::InterstitialAdSkiped(), Interstitial(this, &AdManager::OnInterstitialSkipedEvent));
    change(Advertising::InterstitialAdSDisplayFailed(),
           Interstitial(this, &AdManager::OnInterstitialFailedToDisplayEvent));
    Harbinet::AppLovinClientImpl& appLovin = Harbinet::AppLovinClientImpl::CreateClient();
    change(appLovin.StartLoadRewardedAd,
           base::Action<const std::string&, int32_t>(this, &AdManager::OnStartLoadRewardedAd));
    change(appLovin.RewardedLoaded, base::Action<const sdk::AdInfo&>(this, &AdManager::OnRewardedLoaded));
    change(appLovin.RewardedLoadedFailed,
           base::Action<const std::string&, const sdk::AdError&>(this, &AdManager::OnRewardedLoadedFailed));
    change(appLovin.AdIdChanged,
           base::Action<const std::string&, int32_t, const std::string&, int32_t>(this, &AdManager::OnAdIdChanged));
    change(appLovin.RewardedReceivedReward,
           base::Action<const sdk::AdInfo&>(this, &AdManager::OnRewardedReceivedReward));
}

void AdManager::OnStartLoadRewardedAd(const std::string& unit, int32_t reason)
{
    Send("video_load_start", {unit, Text(reason)});
}

void AdManager::OnRewardedLoaded(const sdk::AdInfo& info)
{
    AdPrefs::SetAdRevenue(static_cast<float>(info.revenue));
    StoreNotReadyTimes(0);
    Send("video_load_succeed", {info.unitId, info.networkName, base::ToString(info.revenue, base::Culture::EnUS())});
}

void AdManager::OnRewardedLoadedFailed(const std::string& unit, const sdk::AdError& error)
{
    Send("video_load_failed", {unit, Text(error.code)});
}

void AdManager::OnAdIdChanged(const std::string& first, int32_t shown, const std::string& unit, int32_t times)
{
    Send("ad_id_change", {first, Text(shown), unit, Text(times)});
}

void AdManager::OnRewardedReceivedReward(const sdk::AdInfo& info)
{
    AdPrefs::SetAdRevenue(static_cast<float>(info.revenue));
}

} // namespace BingoGame
