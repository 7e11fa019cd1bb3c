/*
 * Runs the game's adverts through one client per network. Calls that name no network use a default
 * client chosen by the settings; FindClient makes, subscribes and initializes a client on first
 * use, and client notifications come back through handlers that raise the module's own events. All
 * of this shares one Module behind State(), which Reset replaces whole. Factories have to be
 * registered before the first call that needs their network. Start sets the auto-loader's mode and
 * begins two backend requests, while the no-argument IsRewardedAdReady may open a wait window that
 * OnWindowTick ends.
 */
#include "services/Advertising.h"

#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WWWForm.h"
#include "platform/web/WebRequest.h"
#include "services/HB_Settings.h"
#include "services/NoOpClientImpl.h"
#include "services/ProcessState.h"
#include "vantel/ui/Toast.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace Harbinet {

namespace {

// Everything the static functions share. Reset assigns a fresh Module over it, so a new member
// needs a default that means not started.
struct Module
{
    engine::Ref<Advertising> instance;

    std::map<AdNetwork, Advertising::ClientFactory> factories;
    // The clients made so far, by network; the module is subscribed to each once.
    std::map<AdNetwork, IAdClient*> clients;
    // Owned here, whereas the other entries of clients point at objects their factories return by
    // reference and this module does not delete.
    std::unique_ptr<NoOpClientImpl> noOpClient;
    // Resolved on first use and not owned; a later change of the default network in the settings
    // goes unnoticed until Reset.
    IAdClient* defaultInterstitialAdClient = nullptr;
    IAdClient* defaultRewardedAdClient = nullptr;

    Advertising::AutoLoadFactory autoLoadFactory;
    std::unique_ptr<ADLoadBase> autoLoad;
    // Empty until SetAutoLoadAdsMode is called; the settings decide meanwhile.
    std::optional<AutoAdLoadingMode> autoLoadAdsMode;

    // The wait window.
    bool m_ServerActiveState = false;
    // Wait windows opened since the no-argument IsRewardedAdReady last found an advert while
    // windows were on. Each makes the next window a second longer, up to the limit.
    int32_t s_FillContinuationFailedCount = 0;
    bool s_isRepeatingChecking = false;
    rx::Disposable s_RepeatingHandle;
    int32_t windowWaited = 0;
    int32_t windowLength = 0;

    std::optional<double> mAdRevenueStandards;

    base::Event<RewardedAdNetwork, AdPlacement*> rewardedAdDisplayed;
    base::Event<RewardedAdNetwork, AdPlacement*> rewardedAdCompleted;
    base::Event<RewardedAdNetwork, AdPlacement*> rewardedAdSkipped;
    base::Event<RewardedAdNetwork, AdPlacement*> rewardedAdDisplayFailed;
    base::Event<InterstitialAdNetwork, AdPlacement*> interstitialAdSDisplayed;
    base::Event<InterstitialAdNetwork, AdPlacement*> interstitialAdCompleted;
    base::Event<InterstitialAdNetwork, AdPlacement*> interstitialAdSkiped;
    base::Event<InterstitialAdNetwork, AdPlacement*> interstitialAdSDisplayFailed;
    base::Event<const AdData&> loadedHighRevenueAd;
    base::Event<> startAdsCacheLoading;
    base::Event<int32_t> adsCacheLoadingSuccese;
    base::Event<int32_t> adsCacheLoadingTimeout;
    base::Event<> startRequestAdRevenueStandards;
    base::Event<double> receiveAdRevenueStandards;
    base::Event<bool> onReceivedServerActivePopWaitingAdWindowState;
    base::Event<> onRequestServerActivePopWaitingAdWindowStateFailed;
};

Module& State()
{
    return ProcessState<Module>([](Module&) { Advertising::Reset(); });
}

const AdSettings& Settings()
{
    return HB_Settings::Instance().Advertising();
}

// The cast works only while both enumerations give a network the same number.
RewardedAdNetwork AsRewarded(AdNetwork network)
{
    return static_cast<RewardedAdNetwork>(network);
}

InterstitialAdNetwork AsInterstitial(AdNetwork network)
{
    return static_cast<InterstitialAdNetwork>(network);
}

// Stays at 2147483647 instead of overflowing, which is undefined for signed integers.
int32_t SaturatedIncrement(int32_t value)
{
    return value < std::numeric_limits<int32_t>::max() ? value + 1 : value;
}

// Runs a call that needs a client of a network; a network without one is logged and gives fallback.
template <class R, class F> R WithClient(F&& call, R fallback)
{
    // Only InvalidOperationException, which GetClient throws, is turned into fallback; other
    // exceptions pass through to the caller. One of that type thrown by the client's own call is
    // caught as well.
    try {
        return call();
    } catch (const base::InvalidOperationException& e) {
        engine::Debug::LogError(std::string("[Advertising] ") + e.what());
        return fallback;
    }
}

template <class F> void WithClient(F&& call)
{
    WithClient<bool>(
        [&call] {
            call();
            return true;
        },
        false);
}

void OnInterstitialAdDisplayed(IAdClient& client, AdPlacement* placement)
{
    // The total is stored before the event goes out, so a handler that reads it already sees this
    // display counted.
    Advertising::SetTotalDisplayedInterstitialAdTimes(
        SaturatedIncrement(Advertising::TotalDisplayedInterstitialAdTimes()));
    State().interstitialAdSDisplayed.Invoke(AsInterstitial(client.PracticalNetwork()), placement);
}

void OnInterstitialAdCompleted(IAdClient& client, AdPlacement* placement)
{
    State().interstitialAdCompleted.Invoke(AsInterstitial(client.PracticalNetwork()), placement);
}

void OnInterstitialAdSkipped(IAdClient& client, AdPlacement* placement)
{
    State().interstitialAdSkiped.Invoke(AsInterstitial(client.PracticalNetwork()), placement);
}

void OnInterstitialAdDisplayFailed(IAdClient& client, AdPlacement* placement)
{
    State().interstitialAdSDisplayFailed.Invoke(AsInterstitial(client.PracticalNetwork()), placement);
}

void OnRewardedAdDisplayed(IAdClient& client, AdPlacement* placement)
{
    Advertising::SetTotalDisplayedRewardedAdTimes(SaturatedIncrement(Advertising::TotalDisplayedRewardedAdTimes()));
    State().rewardedAdDisplayed.Invoke(AsRewarded(client.PracticalNetwork()), placement);
}

void OnRewardedAdCompleted(IAdClient& client, AdPlacement* placement)
{
    State().rewardedAdCompleted.Invoke(AsRewarded(client.PracticalNetwork()), placement);
}

void OnRewardedAdSkipped(IAdClient& client, AdPlacement* placement)
{
    State().rewardedAdSkipped.Invoke(AsRewarded(client.PracticalNetwork()), placement);
}

void OnRewardedAdDisplayFailed(IAdClient& client, AdPlacement* placement)
{
    State().rewardedAdDisplayFailed.Invoke(AsRewarded(client.PracticalNetwork()), placement);
}

void OnLoadedHighRevenueAd(IAdClient&, const AdData& data)
{
    State().loadedHighRevenueAd.Invoke(data);
}

// Subscribes (or unsubscribes) the module to a client's notifications.
void Listen(IAdClient& client, bool subscribe)
{
    using PlacementHandler = base::Action<IAdClient&, AdPlacement*>;
    // One table serves both directions, so an event added here is also unsubscribed. The handlers
    // are free functions because Unsubscribe gets a newly built Action and has to match it with
    // the subscribed one.
    const std::pair<base::Event<IAdClient&, AdPlacement*>*, void (*)(IAdClient&, AdPlacement*)> handlers[] = {
        {&client.InterstitialAdDisplayed, &OnInterstitialAdDisplayed},
        {&client.InterstitialAdCompleted, &OnInterstitialAdCompleted},
        {&client.InterstitialAdSkipped, &OnInterstitialAdSkipped},
        {&client.InterstitialAdDisplayFailed, &OnInterstitialAdDisplayFailed},
        {&client.RewardedAdDisplayed, &OnRewardedAdDisplayed},
        {&client.RewardedAdCompleted, &OnRewardedAdCompleted},
        {&client.RewardedAdSkipped, &OnRewardedAdSkipped},
        {&client.RewardedAdDisplayFailed, &OnRewardedAdDisplayFailed},
    };
    for (const auto& [event, handler] : handlers) {
        if (subscribe) {
            event->Subscribe(PlacementHandler(handler));
        } else {
            event->Unsubscribe(PlacementHandler(handler));
        }
    }
    const base::Action<IAdClient&, const AdData&> highRevenue(&OnLoadedHighRevenueAd);
    if (subscribe) {
        client.LoadedHighRevenueAd.Subscribe(highRevenue);
    } else {
        client.LoadedHighRevenueAd.Unsubscribe(highRevenue);
    }
}

// The text of data.<member> of a backend reply: a string as it is, a number in the invariant form; nothing
// when the reply is not a JSON object. unreadable is set when the reply cannot be read at all.
std::optional<std::string> DataMember(const std::string& reply, const char* member, bool& unreadable)
{
    const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
    // Separates a broken reply from a readable one that merely lacks the member: callers treat the
    // first as a failed request and the second as no news.
    unreadable = json.is_discarded() || !json.is_object();
    if (unreadable) {
        return std::nullopt;
    }
    const auto data = json.find("data");
    if (data == json.end() || !data->is_object()) {
        return std::nullopt;
    }
    const auto value = data->find(member);
    if (value == data->end()) {
        return std::nullopt;
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    if (value->is_number_integer()) {
        // An integer 1 becomes the text 1, so callers parse numbers and quoted numbers alike.
        return value->dump();
    }
    if (value->is_number_float()) {
        return base::ToString(value->get<double>(), "R", base::Culture::Invariant());
    }
    // Booleans, null, arrays and objects count as no value.
    return std::nullopt;
}

// Posts packageName and version to url; the reply's text, or nothing on a transport or HTTP error or a
// time-out.
tasks::Task<std::optional<std::string>> Post(std::string url)
{
    web::WWWForm form;
    form.AddField("packageName", engine::Application::identifier());
    form.AddField("version", engine::Application::version());
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Post(std::move(url), form);
    request->SetTimeout(Advertising::kRequestTimeOut);
    auto sending = request->SendWebRequest();
    co_await sending;
    if (request->result() != web::WebRequest::Result::Success) {
        engine::Debug::LogWarning("[Advertising] The request to the advert backend failed: " + request->error());
        co_return std::nullopt;
    }
    co_return request->text();
}

// Runs from inside OnWindowTick, so it disposes the very subscription that is calling. Clearing
// the flag lets the next failed check open a new window.
void CloseWindow()
{
    Module& state = State();
    state.s_isRepeatingChecking = false;
    state.s_RepeatingHandle.Dispose();
    QX::Vantel::UI::Toast::Hide().Forget();
}

void OnWindowTick()
{
    Module& state = State();
    state.windowWaited = SaturatedIncrement(state.windowWaited);
    // Looked up on each tick; without a client the window can only end by its time-out.
    IAdClient* client = WithClient<IAdClient*>([] { return &Advertising::DefaultRewardedAdClient(); }, nullptr);
    // The overload with a client is used because the one without arguments manages the window
    // itself. Readiness is tested before the time, so an advert that arrives on the last tick
    // still counts as a success.
    if (client != nullptr && Advertising::IsRewardedAdReady(*client, AdPlacement::Default())) {
        state.adsCacheLoadingSuccese.Invoke(state.windowWaited);
        CloseWindow();
        Advertising::ShowRewardedAd(*client, AdPlacement::Default());
    } else if (state.windowWaited >= state.windowLength) {
        // With a length of 8 this is reached on the eighth tick. The running flag is still set
        // here, so a handler that calls IsRewardedAdReady() cannot start a second window.
        state.adsCacheLoadingTimeout.Invoke(state.windowLength);
        CloseWindow();
    }
}

} // namespace

engine::Ref<Advertising> Advertising::Instance()
{
    return State().instance;
}

void Advertising::RegisterClient(AdNetwork network, ClientFactory factory)
{
    // Replaces an earlier factory, but a client already made from it stays in use, since
    // FindClient looks in clients first.
    State().factories[network] = std::move(factory);
}

// Gives null only for a network without a usable factory. That result is not remembered, so a
// factory registered later is found by the next lookup.
IAdClient* Advertising::FindClient(AdNetwork network)
{
    Module& state = State();
    IAdClient* client = nullptr;
    if (const auto made = state.clients.find(network); made != state.clients.end()) {
        client = made->second;
    } else {
        if (network == AdNetwork::None) {
            state.noOpClient = std::make_unique<NoOpClientImpl>();
            client = state.noOpClient.get();
        } else if (const auto factory = state.factories.find(network);
                   factory != state.factories.end() && factory->second) {
            client = &factory->second();
        } else {
            return nullptr;
        }
        // Entered before Init, so a lookup of the same network from inside Init finds this client
        // and does not run the factory again.
        state.clients.emplace(network, client);
        // A client kept across a reset of the module may still hold the module's handlers.
        Listen(*client, false);
        Listen(*client, true);
    }
    // Tested on every lookup, not just the first, so a client that is still not initialized gets
    // another Init.
    if (!client->IsInitialized()) {
        client->Init();
    }
    return client;
}

// The exception is what WithClient turns into a log line and a fallback; code that calls this
// directly has to expect it.
IAdClient& Advertising::GetClient(AdNetwork network)
{
    IAdClient* client = FindClient(network);
    if (client == nullptr) {
        throw base::InvalidOperationException("No client found for the network:" + ToString(network));
    }
    return *client;
}

IAdClient& Advertising::AppLovinClient()
{
    return GetClient(AdNetwork::AppLovin);
}

IAdClient& Advertising::DefaultInterstitialAdClient()
{
    Module& state = State();
    if (state.defaultInterstitialAdClient == nullptr) {
        // If GetClient throws, the pointer stays null and the next call tries again. Once set, it
        // bypasses FindClient and its Init test.
        state.defaultInterstitialAdClient =
            &GetClient(ToAdNetwork(Settings().mAndroidDefaultAdNetworks.mInterstitialAdNetwork));
    }
    return *state.defaultInterstitialAdClient;
}

IAdClient& Advertising::DefaultRewardedAdClient()
{
    Module& state = State();
    if (state.defaultRewardedAdClient == nullptr) {
        state.defaultRewardedAdClient =
            &GetClient(ToAdNetwork(Settings().mAndroidDefaultAdNetworks.mRewardedAdNetwork));
    }
    return *state.defaultRewardedAdClient;
}

// Keeps the order and any repeats of networks. Each lookup may make and initialize a client, so
// asking has side effects.
std::vector<IAdClient*> Advertising::AvailableClients(const std::vector<AdNetwork>& networks)
{
    std::vector<IAdClient*> available;
    for (const AdNetwork network : networks) {
        IAdClient* client = FindClient(network);
        if (client != nullptr && client->IsSdkAvail()) {
            available.push_back(client);
        }
    }
    return available;
}

int32_t Advertising::changeADLoad(const std::string& group)
{
    (void)group;
    return -1;
}

ADLoadBase& Advertising::autoLoad()
{
    Module& state = State();
    // Made on first use. A missing factory or one that returns null gives a plain ADLoadBase, so
    // there is always an object to return; a factory set after this has run is not consulted.
    if (!state.autoLoad) {
        state.autoLoad = state.autoLoadFactory ? state.autoLoadFactory() : nullptr;
        if (!state.autoLoad) {
            state.autoLoad = std::make_unique<ADLoadBase>();
        }
    }
    return *state.autoLoad;
}

void Advertising::SetAutoLoadFactory(AutoLoadFactory factory)
{
    State().autoLoadFactory = std::move(factory);
}

AutoAdLoadingMode Advertising::AutoLoadAdsMode()
{
    const Module& state = State();
    return state.autoLoadAdsMode ? *state.autoLoadAdsMode : Settings().mAutoLoadAdsMode;
}

void Advertising::SetAutoLoadAdsMode(AutoAdLoadingMode mode)
{
    // Only records the mode; the loader receives it in Start or Update.
    State().autoLoadAdsMode = mode;
}

// Answers for the default placement and, when windows are on, reacts to a miss by opening one with
// a timer, an event and a toast. Once a window is open, OnWindowTick shows the advert itself if it
// turns up in time.
bool Advertising::IsRewardedAdReady()
{
    return WithClient<bool>(
        [] {
            Module& state = State();
            const AdSettings& settings = Settings();
            IAdClient& client = DefaultRewardedAdClient();
            // With windows off, by the server switch or by a maximum of 0, this is a plain query
            // and the failure count stays as it is.
            if (!state.m_ServerActiveState || settings.mMaxAdLoadingCd == 0) {
                return IsRewardedAdReady(client, AdPlacement::Default());
            }
            if (IsRewardedAdReady(client, AdPlacement::Default())) {
                state.s_FillContinuationFailedCount = 0;
                return true;
            }
            // One window at a time: further checks neither restart the count nor lengthen the next
            // window.
            if (state.s_isRepeatingChecking) {
                return false;
            }
            state.windowWaited = 0;
            state.s_isRepeatingChecking = true;
            // Clamped as the original engine clamps: below the minimum gives it, else above the maximum
            // gives the maximum (also when the bounds are the wrong way round).
            const int64_t wanted = static_cast<int64_t>(state.s_FillContinuationFailedCount) + settings.mMinAdLoadingCd;
            // With bounds 8 and 30, a failure count of 0 gives 8 seconds, 5 gives 13, and 40 gives
            // 48, cut to 30. The sum is 64-bit so that a saturated count cannot overflow it.
            const int64_t window = wanted < settings.mMinAdLoadingCd   ? settings.mMinAdLoadingCd
                                   : wanted > settings.mMaxAdLoadingCd ? settings.mMaxAdLoadingCd
                                                                       : wanted;
            state.windowLength = static_cast<int32_t>(window);
            // Raised after the length is set, so the first window has the minimum length.
            state.s_FillContinuationFailedCount = SaturatedIncrement(state.s_FillContinuationFailedCount);
            // Real time keeps the window running at the same pace when game time is slowed or
            // paused.
            state.s_RepeatingHandle =
                rx::Interval(1.0, tasks::DelayType::Realtime).Subscribe([](int64_t) { OnWindowTick(); });
            state.startAdsCacheLoading.Invoke();
            QX::Vantel::UI::Toast::ShowMessage(kLoadingMessage, static_cast<float>(state.windowLength)).Forget();
            return false;
        },
        false);
}

// Never opens a wait window, unlike the version without arguments.
bool Advertising::IsRewardedAdReady(AdPlacement* placement)
{
    return WithClient<bool>([placement] { return IsRewardedAdReady(DefaultRewardedAdClient(), placement); }, false);
}

bool Advertising::IsRewardedAdReady(RewardedAdNetwork network, AdPlacement* placement)
{
    return WithClient<bool>([=] { return IsRewardedAdReady(GetClient(ToAdNetwork(network)), placement); }, false);
}

bool Advertising::IsRewardedAdReady(IAdClient& client, AdPlacement* placement)
{
    return client.IsRewardedAdReady(placement);
}

void Advertising::ShowRewardedAd(AdPlacement* placement)
{
    WithClient([placement] { ShowRewardedAd(DefaultRewardedAdClient(), placement); });
}

void Advertising::ShowRewardedAd(RewardedAdNetwork network, AdPlacement* placement)
{
    WithClient([=] { ShowRewardedAd(GetClient(ToAdNetwork(network)), placement); });
}

void Advertising::ShowRewardedAd(IAdClient& client, AdPlacement* placement)
{
    client.ShowRewardedAd(placement);
}

void Advertising::LoadRewardedAd()
{
    LoadRewardedAd(AdPlacement::Default());
}

void Advertising::LoadRewardedAd(AdPlacement* placement)
{
    WithClient([placement] { LoadRewardedAd(DefaultRewardedAdClient(), placement); });
}

void Advertising::LoadRewardedAd(RewardedAdNetwork network, AdPlacement* placement)
{
    WithClient([=] { LoadRewardedAd(GetClient(ToAdNetwork(network)), placement); });
}

void Advertising::LoadRewardedAd(IAdClient& client, AdPlacement* placement)
{
    client.LoadRewardedAd(placement);
}

// Interstitials have no wait window, so this is a plain query for the default placement.
bool Advertising::IsInterstitialAdReady()
{
    return IsInterstitialAdReady(AdPlacement::Default());
}

bool Advertising::IsInterstitialAdReady(AdPlacement* placement)
{
    // The default client is resolved inside the callable so that its exception reaches WithClient.
    return WithClient<bool>([placement] { return IsInterstitialAdReady(DefaultInterstitialAdClient(), placement); },
                            false);
}

bool Advertising::IsInterstitialAdReady(InterstitialAdNetwork network, AdPlacement* placement)
{
    return WithClient<bool>([=] { return IsInterstitialAdReady(GetClient(ToAdNetwork(network)), placement); }, false);
}

bool Advertising::IsInterstitialAdReady(IAdClient& client, AdPlacement* placement)
{
    return client.IsInterstitialAdReady(placement);
}

void Advertising::ShowInterstitialAd(AdPlacement* placement)
{
    WithClient([placement] { ShowInterstitialAd(DefaultInterstitialAdClient(), placement); });
}

void Advertising::ShowInterstitialAd(InterstitialAdNetwork network, AdPlacement* placement)
{
    WithClient([=] { ShowInterstitialAd(GetClient(ToAdNetwork(network)), placement); });
}

void Advertising::ShowInterstitialAd(IAdClient& client, AdPlacement* placement)
{
    client.ShowInterstitialAd(placement);
}

void Advertising::LoadInterstitialAd()
{
    LoadInterstitialAd(AdPlacement::Default());
}

void Advertising::LoadInterstitialAd(AdPlacement* placement)
{
    WithClient([placement] { LoadInterstitialAd(DefaultInterstitialAdClient(), placement); });
}

void Advertising::LoadInterstitialAd(InterstitialAdNetwork network, AdPlacement* placement)
{
    WithClient([=] { LoadInterstitialAd(GetClient(ToAdNetwork(network)), placement); });
}

void Advertising::LoadInterstitialAd(IAdClient& client, AdPlacement* placement)
{
    client.LoadInterstitialAd(placement);
}

int32_t Advertising::TotalDisplayedInterstitialAdTimes()
{
    return engine::PlayerPrefs::GetInt(kTotalDisplayedInterstitialAdTimesKey, 0);
}

void Advertising::SetTotalDisplayedInterstitialAdTimes(int32_t times)
{
    // Negative totals become 0, so this setter never stores a count below zero.
    engine::PlayerPrefs::SetInt(kTotalDisplayedInterstitialAdTimesKey, times < 0 ? 0 : times);
}

int32_t Advertising::TotalDisplayedRewardedAdTimes()
{
    return engine::PlayerPrefs::GetInt(kTotalDisplayedRewardedAdTimesKey, 0);
}

void Advertising::SetTotalDisplayedRewardedAdTimes(int32_t times)
{
    engine::PlayerPrefs::SetInt(kTotalDisplayedRewardedAdTimesKey, times < 0 ? 0 : times);
}

double Advertising::AdRevenueStandards()
{
    const Module& state = State();
    // A stored or received value wins over the default in the settings.
    return state.mAdRevenueStandards ? *state.mAdRevenueStandards : Settings().mDefaultAdRevenueStandards;
}

base::Event<RewardedAdNetwork, AdPlacement*>& Advertising::RewardedAdDisplayed()
{
    // The event belongs to the Module, so Reset drops its subscribers, as it does for the
    // accessors that follow; they have to subscribe again.
    return State().rewardedAdDisplayed;
}

base::Event<RewardedAdNetwork, AdPlacement*>& Advertising::RewardedAdCompleted()
{
    return State().rewardedAdCompleted;
}

base::Event<RewardedAdNetwork, AdPlacement*>& Advertising::RewardedAdSkipped()
{
    return State().rewardedAdSkipped;
}

base::Event<RewardedAdNetwork, AdPlacement*>& Advertising::RewardedAdDisplayFailed()
{
    return State().rewardedAdDisplayFailed;
}

base::Event<InterstitialAdNetwork, AdPlacement*>& Advertising::InterstitialAdSDisplayed()
{
    return State().interstitialAdSDisplayed;
}

base::Event<InterstitialAdNetwork, AdPlacement*>& Advertising::InterstitialAdCompleted()
{
    return State().interstitialAdCompleted;
}

base::Event<InterstitialAdNetwork, AdPlacement*>& Advertising::InterstitialAdSkiped()
{
    return State().interstitialAdSkiped;
}

base::Event<InterstitialAdNetwork, AdPlacement*>& Advertising::InterstitialAdSDisplayFailed()
{
    return State().interstitialAdSDisplayFailed;
}

base::Event<const AdData&>& Advertising::LoadedHighRevenueAd()
{
    return State().loadedHighRevenueAd;
}

base::Event<>& Advertising::StartAdsCacheLoading()
{
    return State().startAdsCacheLoading;
}

base::Event<int32_t>& Advertising::AdsCacheLoadingSuccese()
{
    return State().adsCacheLoadingSuccese;
}

base::Event<int32_t>& Advertising::AdsCacheLoadingTimeout()
{
    return State().adsCacheLoadingTimeout;
}

base::Event<>& Advertising::StartRequestAdRevenueStandards()
{
    return State().startRequestAdRevenueStandards;
}

base::Event<double>& Advertising::ReceiveAdRevenueStandards()
{
    return State().receiveAdRevenueStandards;
}

base::Event<bool>& Advertising::OnReceivedServerActivePopWaitingAdWindowState()
{
    return State().onReceivedServerActivePopWaitingAdWindowState;
}

base::Event<>& Advertising::OnRequestServerActivePopWaitingAdWindowStateFailed()
{
    return State().onRequestServerActivePopWaitingAdWindowStateFailed;
}

void Advertising::Reset()
{
    Module& state = State();
    state.s_RepeatingHandle.Dispose();
    // Also forgets the client factories and the auto-load factory, so they must be registered
    // again. Clients owned elsewhere keep this module's subscriptions, which is why FindClient
    // unsubscribes before subscribing.
    state = Module{};
}

void Advertising::Awake()
{
    Module& state = State();
    // The first component stays; a later one destroys itself and leaves instance alone.
    if (state.instance) {
        Destroy(this);
        return;
    }
    state.instance = this;
}

void Advertising::Start()
{
    engine::Debug::Log("Advertising[Debug].Start()");
    // Calling autoLoad() here creates the loader, so its factory has to be set before Start.
    autoLoad().setAutoAdLoadingMode(AutoLoadAdsMode());
    // Until this coroutine has run its first step, m_ServerActiveState is false and no wait window
    // opens.
    StartCoroutine(RequestServerActiveState());
    StartCoroutine(RequestAdRevenueStandards());
}

void Advertising::Update()
{
    Module& state = State();
    // Tests the pointer directly, since autoLoad() would create the loader. The mode is handed
    // over again only while the loader reports both conditions.
    if (state.autoLoad && !state.autoLoad->isAutoLoadMode() && state.autoLoad->isNotAutoAdLoadingMode()) {
        state.autoLoad->setAutoAdLoadingMode(AutoLoadAdsMode());
    }
}

void Advertising::OnDestroy()
{
    Module& state = State();
    // A duplicate destroyed by Awake fails this test and so does not clear the surviving instance.
    if (state.instance.get() == this) {
        state.instance = {};
    }
}

tasks::Task<void> Advertising::RequestServerActiveState()
{
    Module& state = State();
    // The last stored answer applies until a reply comes, and a first run without one counts as
    // on.
    state.m_ServerActiveState = engine::PlayerPrefs::GetInt(kServerActiveStateKey, 1) == 1;
    const AdSettings& settings = Settings();
    if (!settings.mRequestServerActiveState) {
        co_return;
    }
    // Having no address counts as a failed request, so listeners are told.
    if (settings.mRequestServerActiveStateUrl.empty()) {
        state.onRequestServerActivePopWaitingAdWindowStateFailed.Invoke();
        co_return;
    }
    auto posting = Post(settings.mRequestServerActiveStateUrl);
    const std::optional<std::string> reply = co_await posting;
    bool unreadable = false;
    const std::optional<std::string> adFill = reply ? DataMember(*reply, "adFill", unreadable) : std::nullopt;
    if (!reply || unreadable) {
        State().onRequestServerActivePopWaitingAdWindowStateFailed.Invoke();
        co_return;
    }
    int32_t value = 0;
    // A readable reply without a whole number in adFill raises neither event and leaves the state
    // as it was.
    if (adFill && base::TryParseInt32(*adFill, value, base::Culture::Invariant())) {
        Module& now = State();
        now.m_ServerActiveState = value == 1;
        now.onReceivedServerActivePopWaitingAdWindowState.Invoke(now.m_ServerActiveState);
        // The raw number is stored; on the next start only 1 reads back as on, the same test as
        // above.
        engine::PlayerPrefs::SetInt(kServerActiveStateKey, value);
    }
}

tasks::Task<void> Advertising::RequestAdRevenueStandards()
{
    const AdSettings& settings = Settings();
    const base::Culture& invariant = base::Culture::Invariant();
    double stored = 0.0;
    // The default is supplied as text so that stored and default values take the same path. If the
    // stored text does not parse, the member is left alone and AdRevenueStandards can still fall
    // back on the settings.
    if (base::TryParseDouble(
            engine::PlayerPrefs::GetString(kAdRevenueStandardsKey,
                                           base::ToString(settings.mDefaultAdRevenueStandards, invariant)),
            stored, invariant)) {
        State().mAdRevenueStandards = stored;
    }
    const std::string url = settings.mRequestAdRevenueStandardsServerUrl;
    if (url.empty()) {
        co_return;
    }
    for (;;) {
        State().startRequestAdRevenueStandards.Invoke();
        auto posting = Post(url);
        const std::optional<std::string> reply = co_await posting;
        bool unreadable = false;
        const std::optional<std::string> text =
            reply ? DataMember(*reply, "adRevenueStandards", unreadable) : std::nullopt;
        // One failed or unreadable reply ends the polling; it begins again only with another run
        // of this coroutine.
        if (!reply || unreadable) {
            co_return;
        }
        double value = 0.0;
        // A readable reply without a number is skipped, and the loop goes on after the delay.
        if (text && base::TryParseDouble(*text, value, invariant)) {
            // Handlers get the new value as the argument; AdRevenueStandards() still gives the old
            // one until they return.
            State().receiveAdRevenueStandards.Invoke(value);
            engine::PlayerPrefs::SetString(kAdRevenueStandardsKey, *text);
            State().mAdRevenueStandards = value;
        }
        co_await tasks::Delay(kAdRevenueStandardsInterval, tasks::DelayType::Realtime);
    }
}

} // namespace Harbinet
