/*
 * Keeps reload timers for rewarded and interstitial adverts, one per client key and kind, and
 * turns load failures, closed adverts and mode changes into delayed loads. restart builds the
 * table and sets each timer going; when a wait ends, onRetryLoad asks the advert module for a load
 * unless an advert is ready. A failure reported to setLoadCompleted starts the timer again, while
 * a success waits for startPlayRequest. Mode, states and timers are shared by these steps without
 * locking, so calls belong on one thread.
 */
#include "services/ADLoadMax.h"

#include "platform/base/NumberFormat.h"
#include "platform/engine/Debug.h"
#include "services/AdPlacement.h"
#include "services/Advertising.h"
#include "services/IAdClient.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Harbinet {

namespace {

// The timers at the moment of the call: firing a timer may change the table.
std::vector<std::shared_ptr<ADLoadDelay>>
Snapshot(const base::OrderedMap<std::string, std::shared_ptr<ADLoadDelay>>& table)
{
    // Copying the shared pointers also keeps each timer alive for the caller's loop after the
    // table drops it.
    std::vector<std::shared_ptr<ADLoadDelay>> timers;
    timers.reserve(table.Count());
    for (const auto& [key, timer] : table) {
        (void)key;
        timers.push_back(timer);
    }
    return timers;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

const char* NameOf(AutoAdLoadingMode mode)
{
    switch (mode) {
    case AutoAdLoadingMode::None:
        return "None";
    case AutoAdLoadingMode::LoadDefaultAds:
        return "LoadDefaultAds";
    case AutoAdLoadingMode::LoadAllDefinedPlacements:
        return "LoadAllDefinedPlacements";
    }
    // A value outside the enumeration gives an empty name, on which setAutoAdLoadingMode logs the
    // number instead.
    return "";
}

} // namespace

ADLoadMax::ADLoadMax()
{
    TAG = "ADLoadMax[Debug]";
}

ADLoadMax::~ADLoadMax() = default;

void ADLoadMax::start()
{
    ADLoadBase::start();
}

void ADLoadMax::setLoadCompleted(AdType type, const std::string& adUnitIdentifier, int32_t result, bool flag,
                                 IAdClient* client, AdPlacement* placement)
{
    ADLoadBase::setLoadCompleted(type, adUnitIdentifier, result, flag, client, placement);
    // Stored before the retry: a wait of 0 runs onRetryLoad inside retryOnce, and a state recorded
    // by that load must not be overwritten by this older one.
    adRequest[getAdTypeKey(type)] = result;
    if (result != -2) {
        return;
    }
    // The key holds network and kind but no placement, so the retry loads the placement the timer
    // was made with, whichever one is reported here.
    if (ADLoadDelay* timer = Find(client, type)) {
        timer->retryOnce(-2);
        return;
    }
    // A failed banner ends up here, since timers are added for rewarded and interstitial adverts
    // alone.
    engine::Debug::LogError(TAG + ".setLoadCompleted(" + getAdTypeKey(type) + "," + Quoted(adUnitIdentifier) + "," +
                            std::to_string(result) + "," + (flag ? "True" : "False") + ") adDeley Not ContainsKey(" +
                            (client != nullptr ? getClientKey(*client, type) : "") + ")");
}

void ADLoadMax::startPlayRequest(AdType type, const std::string& adUnitIdentifier, int32_t result, IAdClient* client,
                                 AdPlacement* placement)
{
    ADLoadBase::startPlayRequest(type, adUnitIdentifier, result, client, placement);
    // adRequest is left as it is; it changes when the next load reports.
    if (ADLoadDelay* timer = Find(client, type)) {
        timer->retryOnce(1);
        return;
    }
    engine::Debug::LogError(TAG + ".startPlayRequest(" + getAdTypeKey(type) + "," + Quoted(adUnitIdentifier) + "," +
                            std::to_string(result) + ") Not ContainsKey(" +
                            (client != nullptr ? getClientKey(*client, type) : "") + ")");
}

void ADLoadMax::setAutoAdLoadingMode(AutoAdLoadingMode mode)
{
    const char* name = NameOf(mode);
    Log(TAG +
        ".AutoAdLoadingMode = " + (*name != '\0' ? std::string(name) : std::to_string(static_cast<int32_t>(mode))));
    // The mode starts as None, so a first call with None builds no timers.
    if (mode == currentAutoLoadAdsMode) {
        return;
    }
    // During the module's call isAutoLoadMode() is true and currentAutoLoadAdsMode still holds the
    // old mode, so code reached from there can tell that the change comes from this loader.
    isUpdatingAutoLoadMode = true;
    Advertising::SetAutoLoadAdsMode(mode);
    currentAutoLoadAdsMode = mode;
    isUpdatingAutoLoadMode = false;
    restart("setAutoAdLoadingMode");
}

void ADLoadMax::stop()
{
    // The timers stay in the table, so a later failure or closed advert can start them again.
    for (const std::shared_ptr<ADLoadDelay>& timer : Snapshot(adDeley)) {
        timer->stop("ADLoadMax");
    }
}

void ADLoadMax::restart(const std::string& from)
{
    (void)from;
    // Must come first: AddTimers skips keys already present and would keep the old timers.
    // Dropping the last owner of a timer also stops its wait, through its destructor.
    adDeley.Clear();
    initAllRewardedAds();
    initAllInterstitialAds();
    // Reset before any timer runs, so that a state set by a load started in the loop below
    // survives.
    clearRequestCompleted(TAG + "_restart");
    for (const std::shared_ptr<ADLoadDelay>& timer : Snapshot(adDeley)) {
        timer->retryOnce(102);
    }
}

void ADLoadMax::onAdIdChanged()
{
    const std::string count = std::to_string(adDeley.Count());
    if (adDeley.Count() == 0) {
        Log(TAG + ".onAdIdChanged() Count: " + count + "[return]");
        return;
    }
    clearRequestCompleted(TAG + "_onAdIdChanged");
    Log(TAG + ".onAdIdChanged() Count: " + count);
    for (const std::shared_ptr<ADLoadDelay>& timer : Snapshot(adDeley)) {
        // retryOnce would stop the wait anyway; doing it here puts the cause in the log. Unlike in
        // restart, the timers are kept, and their back-off goes on from where it was.
        timer->stop("onAdIdChanged");
        timer->retryOnce(103);
    }
}

ADLoadShareData ADLoadMax::getShareData() const
{
    return ADLoadShareData{currentAutoLoadAdsMode, isUpdatingAutoLoadMode};
}

void ADLoadMax::setShareData(const ADLoadShareData& data)
{
    // Neither the module is told nor a timer built. Setting the same mode afterwards returns
    // early, so it takes a call to restart to build the timers.
    currentAutoLoadAdsMode = data.currentAutoLoadAdsMode;
    isUpdatingAutoLoadMode = data.isUpdatingAutoLoadMode;
}

void ADLoadMax::initAllRewardedAds()
{
    AddTimers(AdType::Rewarded, "initAllRewardedAds");
}

void ADLoadMax::initAllInterstitialAds()
{
    AddTimers(AdType::Interstitial, "initAllInterstitialAds");
}

void ADLoadMax::AddTimers(AdType type, const char* step)
{
    const std::vector<IAdClient*> clients = type == AdType::Rewarded
                                                ? Advertising::GetAvailableNetworks<RewardedAdNetwork>()
                                                : Advertising::GetAvailableNetworks<InterstitialAdNetwork>();
    for (IAdClient* client : clients) {
        std::vector<AdPlacement*> placements = type == AdType::Rewarded
                                                   ? client->DefinedCustomRewardedAdPlacements()
                                                   : client->DefinedCustomInterstitialAdPlacements();
        AdPlacement* byDefault = AdPlacement::Default();
        // The position matters because the first valid placement gets the timer. A rewarded list
        // of P becomes default, P and favours the default; an interstitial list of P becomes P,
        // default and favours P. A default already listed keeps its place.
        if (std::find(placements.begin(), placements.end(), byDefault) == placements.end()) {
            placements.insert(type == AdType::Rewarded ? placements.begin() : placements.end(), byDefault);
        }
        const std::string key = getClientKey(*client, type);
        for (AdPlacement* placement : placements) {
            const std::string prefix = TAG + "." + step + "() - " + key + ":" + Quoted(placement->Name());
            if (!client->IsValidPlacement(placement, type)) {
                Log(prefix + " Invalid");
                continue;
            }
            // Later placements of the same client end here, as do those of another client with the
            // same network name.
            if (adDeley.ContainsKey(key)) {
                Log(prefix + " Skipped: " + key + " has its timer");
                continue;
            }
            Log(prefix + " Add");
            // The unit text is left empty, so a rewarded timer shows in the log as
            // "ADLoadDelay[Debug][Rewarded:]".
            auto timer = std::make_shared<ADLoadDelay>(type, std::string(), client, placement);
            timer->OnTimer = ADLoadDelay::TimerHandler(this, &ADLoadMax::onRetryLoad);
            adDeley.Add(key, std::move(timer));
        }
    }
}

void ADLoadMax::onRetryLoad(float seconds, ADLoadDelay& timer, int32_t reason)
{
    IAdClient* client = timer.client;
    AdPlacement* placement = timer.placement;
    if (client == nullptr) {
        return;
    }
    switch (timer.adType) {
    case AdType::Rewarded:
        // Validity is checked again because it may have changed during the wait. When an advert is
        // ready, no load and no new wait start here; the next failure or closed advert resumes the
        // cycle.
        if (client->IsValidPlacement(placement, AdType::Rewarded) &&
            !Advertising::IsRewardedAdReady(*client, placement)) {
            // Set before the load call, so that code reached from it can already read the reason.
            placement->loadRe = reason;
            Advertising::LoadRewardedAd(*client, placement);
        }
        break;
    case AdType::Interstitial:
        if (client->IsValidPlacement(placement, AdType::Interstitial) &&
            !Advertising::IsInterstitialAdReady(*client, placement)) {
            Advertising::LoadInterstitialAd(*client, placement);
        }
        break;
    default:
        engine::Debug::LogError(TAG + ".onRetryLoad(" + base::ToString(seconds, base::Culture::Invariant()) + "," +
                                timer.ToString() + ")");
        break;
    }
}

ADLoadDelay* ADLoadMax::Find(IAdClient* client, AdType type)
{
    if (client == nullptr) {
        return nullptr;
    }
    std::shared_ptr<ADLoadDelay>* timer = adDeley.Find(getClientKey(*client, type));
    // The table keeps ownership; the pointer must not be held across anything that may clear it,
    // such as restart.
    return timer != nullptr ? timer->get() : nullptr;
}

} // namespace Harbinet
