/*
 * Runs each advert unit through Idle, Loading and Ready, and answers calls with callbacks posted
 * to SdkDispatcher. Load picks an outcome, from a test script if one is queued and otherwise from
 * the settings, and applies it after its delay. Show uses up a Ready unit and puts one AdOverlay
 * on screen; while m_overlay is set, further shows fail. The overlay's hooks lead back into
 * CountDownEnded and Close, which post the reward and the hidden callback.
 */
#include "platform/sdk/AdNetworkSdk.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkSettings.h"

#include <utility>

namespace sdk {

namespace {

const char* LoadCallName(AdKind kind)
{
    return kind == AdKind::Rewarded ? "LoadRewardedAd" : "LoadInterstitial";
}

const char* ShowCallName(AdKind kind)
{
    return kind == AdKind::Rewarded ? "ShowRewardedAd" : "ShowInterstitial";
}

} // namespace

AdNetworkSdk& AdNetworkSdk::Instance()
{
    static AdNetworkSdk network;
    return network;
}

AdNetworkSdk::AdNetworkSdk()
{
    // The hook keeps a plain this pointer, which works because the one instance is the
    // function-local static in Instance().
    SdkDispatcher::Instance().AddReset([this] { Reset(); });
}

void AdNetworkSdk::SetSdkKey(const std::string& key)
{
    m_calls.push_back({"SetSdkKey", {}, {}, std::nullopt});
    m_sdkKey = key;
}

void AdNetworkSdk::SetHasUserConsent(bool consent)
{
    m_calls.push_back({"SetHasUserConsent", {}, {}, consent});
    // Optional, so that an explicit false can be told from a flag that was not set since the last
    // Reset.
    m_consent = consent;
}

void AdNetworkSdk::SetIsAgeRestrictedUser(bool restricted)
{
    m_calls.push_back({"SetIsAgeRestrictedUser", {}, {}, restricted});
    m_ageRestricted = restricted;
}

void AdNetworkSdk::InitializeSdk()
{
    m_calls.push_back({"InitializeSdk", {}, {}, std::nullopt});
    m_initialized = true;
}

void AdNetworkSdk::LoadInterstitial(const std::string& unitId)
{
    Load(AdKind::Interstitial, unitId);
}

bool AdNetworkSdk::IsInterstitialReady(const std::string& unitId) const
{
    return IsReady(AdKind::Interstitial, unitId);
}

void AdNetworkSdk::ShowInterstitial(const std::string& unitId, const std::string& placement)
{
    Show(AdKind::Interstitial, unitId, placement);
}

void AdNetworkSdk::LoadRewardedAd(const std::string& unitId)
{
    Load(AdKind::Rewarded, unitId);
}

bool AdNetworkSdk::IsRewardedAdReady(const std::string& unitId) const
{
    return IsReady(AdKind::Rewarded, unitId);
}

void AdNetworkSdk::ShowRewardedAd(const std::string& unitId, const std::string& placement)
{
    Show(AdKind::Rewarded, unitId, placement);
}

// Load takes a script only when it really starts a load. A call made before initialisation, while
// loading or when already loaded leaves the script queued for a later one.
void AdNetworkSdk::ScriptLoad(const std::string& unitId, LoadScript script)
{
    m_loadScripts[unitId].push_back(std::move(script));
}

// Show takes a script only once the unit is Ready and no overlay is up, so a show refused earlier
// leaves it queued.
void AdNetworkSdk::ScriptShow(const std::string& unitId, ShowScript script)
{
    m_showScripts[unitId].push_back(script);
}

// Creates an Idle unit on first use. The kind is part of the key, so one id used for both kinds
// gives two independent units.
AdNetworkSdk::Unit& AdNetworkSdk::UnitOf(AdKind kind, const std::string& unitId)
{
    return m_units[{kind, unitId}];
}

bool AdNetworkSdk::IsReady(AdKind kind, const std::string& unitId) const
{
    // Looks up without inserting, so asking about an unknown unit answers false and adds no entry.
    const auto it = m_units.find({kind, unitId});
    return it != m_units.end() && it->second.state == UnitState::Ready;
}

void AdNetworkSdk::Load(AdKind kind, const std::string& unitId)
{
    // Recorded before any check, so refused and repeated calls show up in Calls() too.
    m_calls.push_back({LoadCallName(kind), unitId, {}, std::nullopt});
    SdkDispatcher& dispatcher = SdkDispatcher::Instance();
    // Captures unitId by value: the callback runs after this call has returned, when the caller's
    // string may be gone.
    const auto raiseFailure = [this, kind, unitId](const AdError& error) {
        if (kind == AdKind::Rewarded) {
            Rewarded.LoadFailed(unitId, error);
        } else {
            Interstitial.LoadFailed(unitId, error);
        }
    };
    if (!m_initialized) {
        dispatcher.Post(0.0, [raiseFailure] { raiseFailure({AdErrorCode::kNotInitialized, "Not initialized"}); });
        return;
    }

    Unit& unit = UnitOf(kind, unitId);
    // Nothing is posted here; the callback of the load under way answers both calls.
    if (unit.state == UnitState::Loading) {
        return;
    }
    if (unit.state == UnitState::Ready) {
        // Copies info now, because a show made before this task runs clears the unit's own.
        dispatcher.Post(0.0, [this, kind, unitId, info = unit.info] {
            if (kind == AdKind::Rewarded) {
                Rewarded.Loaded(unitId, info);
            } else {
                Interstitial.Loaded(unitId, info);
            }
        });
        return;
    }

    LoadScript script;
    if (auto scripted = m_loadScripts.find(unitId); scripted != m_loadScripts.end() && !scripted->second.empty()) {
        script = scripted->second.front();
        scripted->second.pop_front();
    } else {
        const SdkOptions& settings = SdkSettings::Current();
        // The draw is never negative, so a rate of 0 never fills; at 0.25 a draw of 0.2 fills and
        // 0.3 does not. Scripted loads draw nothing and so leave the random sequence where it was.
        const bool fills = std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random) < settings.mAdFillRate;
        script = fills ? LoadScript::Fill(settings.mAdLoadLatency, settings.mAdNetworkName, settings.mAdRevenue,
                                          settings.mAdNetworkPlacement)
                       : LoadScript::Fail(settings.mAdLoadLatency, AdErrorCode::kNoFill);
    }

    unit.state = UnitState::Loading;
    dispatcher.Post(script.delay, [this, kind, unitId, script, raiseFailure] {
        // Looks the unit up again instead of capturing the reference above, which would dangle if
        // Reset cleared m_units during the delay.
        Unit& loaded = UnitOf(kind, unitId);
        if (!script.fills) {
            loaded.state = UnitState::Idle;
            raiseFailure({script.errorCode, "No fill"});
            return;
        }
        loaded.state = UnitState::Ready;
        // The placement stays empty because it is known only at show time; Show fills it in.
        loaded.info = {unitId, script.networkName, script.networkPlacement, {}, script.revenue};
        // Subscribers get a copy, since one that shows the advert at once makes Show clear
        // loaded.info while the callbacks are still running.
        const AdInfo info = loaded.info;
        if (kind == AdKind::Rewarded) {
            Rewarded.Loaded(unitId, info);
        } else {
            Interstitial.Loaded(unitId, info);
        }
    });
}

void AdNetworkSdk::Show(AdKind kind, const std::string& unitId, const std::string& placement)
{
    m_calls.push_back({ShowCallName(kind), unitId, placement, std::nullopt});
    Unit& unit = UnitOf(kind, unitId);
    AdInfo info = unit.info;
    // The info of a unit that is not loaded is empty, so the id is set here for failure callbacks
    // to name the unit.
    info.unitId = unitId;
    info.placement = placement;
    // Tested before readiness: a show during another advert reports kAlreadyShowing even for an
    // unloaded unit, and a loaded unit stays Ready for later.
    if (m_overlay) {
        FailDisplay(kind, unitId, AdErrorCode::kAlreadyShowing, info);
        return;
    }
    if (unit.state != UnitState::Ready) {
        FailDisplay(kind, unitId, AdErrorCode::kNotLoaded, info);
        return;
    }
    // The loaded advert is used up before the script is read, so a scripted display failure also
    // costs it and the unit needs a new load.
    unit.state = UnitState::Idle;
    unit.info = {};
    std::optional<ShowScript> script;
    if (auto scripted = m_showScripts.find(unitId); scripted != m_showScripts.end() && !scripted->second.empty()) {
        script = scripted->second.front();
        scripted->second.pop_front();
    }
    // An empty optional equals no ShowScript value, so an unscripted show passes this test and
    // those below.
    if (script == ShowScript::DisplayFailure) {
        FailDisplay(kind, unitId, AdErrorCode::kDisplayFailed, info);
        return;
    }

    const SdkOptions& settings = SdkSettings::Current();
    const double duration = kind == AdKind::Rewarded ? settings.mRewardedDuration : settings.mInterstitialDuration;
    AdOverlay* overlay = AdOverlay::Create(kind, unitId, placement, duration);
    m_overlay = engine::Ref<AdOverlay>(overlay);
    m_rewardSent = false;
    // m_autoClose is read when the count-down ends, not now, so changing it while a rewarded
    // advert is on screen still counts. An interstitial closes either way.
    overlay->onCountDownEnded = [this, kind, info] {
        CountDownEnded(kind, info, kind == AdKind::Interstitial || m_autoClose);
    };
    overlay->onCloseRequested = [this, kind, info] { Close(kind, info); };
    overlay->onClicked = [this, kind, unitId, info] {
        SdkDispatcher::Instance().Post(0.0, [this, kind, unitId, info] {
            if (kind == AdKind::Rewarded) {
                Rewarded.Clicked(unitId, info);
            } else {
                Interstitial.Clicked(unitId, info);
            }
        });
    };
    // Posted ahead of the scripted steps below, so the display is queued before any reward or
    // hidden callback.
    Display(kind, unitId, info);

    if (script == ShowScript::DisplayRewardHide) {
        // A scripted end does not wait for the overlay's duration. If the overlay has already been
        // closed by then, CountDownEnded finds none and does nothing.
        SdkDispatcher::Instance().Post(0.0, [this, kind, info] { CountDownEnded(kind, info, true); });
    } else if (script == ShowScript::DisplayHide) {
        SdkDispatcher::Instance().Post(0.0, [this, kind, info] { Close(kind, info); });
    }
}

// Leaves m_overlay alone, so an advert already on screen carries on when a second show is refused.
void AdNetworkSdk::FailDisplay(AdKind kind, const std::string& unitId, int32_t code, const AdInfo& info)
{
    SdkDispatcher::Instance().Post(0.0, [this, kind, unitId, code, info] {
        const AdError error{code, code == AdErrorCode::kNotLoaded ? "Ad not ready" : "Failed to display"};
        if (kind == AdKind::Rewarded) {
            Rewarded.DisplayFailed(unitId, error, info);
        } else {
            Interstitial.DisplayFailed(unitId, error, info);
        }
    });
}

void AdNetworkSdk::Display(AdKind kind, const std::string& unitId, const AdInfo& info)
{
    // One task raises both events, so the revenue directly follows the display.
    SdkDispatcher::Instance().Post(0.0, [this, kind, unitId, info] {
        if (kind == AdKind::Rewarded) {
            Rewarded.Displayed(unitId, info);
            Rewarded.RevenuePaid(unitId, info);
        } else {
            Interstitial.Displayed(unitId, info);
            Interstitial.RevenuePaid(unitId, info);
        }
    });
}

void AdNetworkSdk::CountDownEnded(AdKind kind, const AdInfo& info, bool close)
{
    if (!m_overlay) {
        return;
    }
    // The count-down can end twice: with a duration of 0 and auto-close off, the overlay may end
    // by itself before a scripted DisplayRewardHide step runs. The flag keeps that to one reward.
    if (kind == AdKind::Rewarded && !m_rewardSent) {
        m_rewardSent = true;
        SdkDispatcher::Instance().Post(0.0, [this, info] {
            Rewarded.ReceivedReward(info.unitId, AdReward{"reward", 1}, info);
        });
    }
    // Comes after the reward is posted, so the hidden callback is queued behind it.
    if (close) {
        Close(kind, info);
    }
}

void AdNetworkSdk::Close(AdKind kind, const AdInfo& info)
{
    AdOverlay* overlay = m_overlay.get();
    if (overlay == nullptr) {
        return;
    }
    // One of these hooks may be running now, and info may refer to what it captured. Both stay
    // valid because the overlay calls a copy of the hook. Clearing them stops late presses or
    // updates from reaching this network.
    overlay->onCountDownEnded = nullptr;
    overlay->onCloseRequested = nullptr;
    overlay->onClicked = nullptr;
    // Emptied before the hidden callback is posted, so a subscriber can show the next advert from
    // inside it.
    m_overlay = {};
    engine::Object::Destroy(overlay->gameObject());
    SdkDispatcher::Instance().Post(0.0, [this, kind, info] {
        if (kind == AdKind::Rewarded) {
            Rewarded.Hidden(info.unitId, info);
        } else {
            Interstitial.Hidden(info.unitId, info);
        }
    });
}

void AdNetworkSdk::Reset()
{
    m_units.clear();
    m_loadScripts.clear();
    m_showScripts.clear();
    m_calls.clear();
    m_sdkKey.clear();
    m_consent.reset();
    m_ageRestricted.reset();
    m_initialized = false;
    m_autoClose = true;
    m_rewardSent = false;
    m_overlay = {};
    // Same seed as a newly built generator, so the fill results after a Reset repeat those of a
    // fresh start.
    m_random.seed(std::mt19937::default_seed);
    Interstitial = {};
    Rewarded = {};
}

} // namespace sdk
