#pragma once
// The local ad network: interstitial and rewarded adverts by unit id, with the calls an ad-mediation SDK
// offers and its callbacks. Nothing reaches the network: a load fills or fails after the settings' latency
// (or as a test scripted it), and a shown advert is an AdOverlay on screen.
//
// Callbacks have any number of subscribers, run on the main thread and never inside the call that caused
// them (SdkDispatcher: the next frame at the earliest). A shown advert is displayed (with its revenue
// paid), then counts down on real time. A rewarded advert reports its reward when the count-down ends and
// is hidden when the player closes it; closed earlier, it is hidden without a reward. An interstitial is
// hidden at the end of its count-down or by its button. While auto-close is on (headless: nobody can press
// the button) a rewarded advert also closes itself once it has rewarded. A failed display is never
// followed by a hidden callback. Main thread only.

#include "platform/base/Event.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/AdInfo.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/AdScript.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace sdk {

struct InterstitialCallbacks
{
    base::Event<const std::string&, const AdInfo&> Loaded;
    base::Event<const std::string&, const AdError&> LoadFailed;
    base::Event<const std::string&, const AdInfo&> Displayed;
    base::Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    base::Event<const std::string&, const AdInfo&> Hidden;
    base::Event<const std::string&, const AdInfo&> Clicked;
    base::Event<const std::string&, const AdInfo&> RevenuePaid;
};

struct RewardedCallbacks
{
    base::Event<const std::string&, const AdInfo&> Loaded;
    base::Event<const std::string&, const AdError&> LoadFailed;
    base::Event<const std::string&, const AdInfo&> Displayed;
    base::Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    base::Event<const std::string&, const AdInfo&> Clicked;
    base::Event<const std::string&, const AdInfo&> Hidden;
    base::Event<const std::string&, const AdReward&, const AdInfo&> ReceivedReward;
    base::Event<const std::string&, const AdInfo&> RevenuePaid;
};

// One call made into the network, as tests read it back.
struct AdCall
{
    std::string call;
    std::string unitId;
    std::string placement;
    std::optional<bool> flag;

    bool operator==(const AdCall&) const = default;
};

class AdNetworkSdk
{
public:
    static AdNetworkSdk& Instance();

    AdNetworkSdk(const AdNetworkSdk&) = delete;
    AdNetworkSdk& operator=(const AdNetworkSdk&) = delete;

    void SetSdkKey(const std::string& key);
    void SetHasUserConsent(bool consent);
    void SetIsAgeRestrictedUser(bool restricted);
    // Initialises at once; loads before it fail with kNotInitialized.
    void InitializeSdk();
    bool IsInitialized() const noexcept { return m_initialized; }

    // A load of a unit already loading changes nothing; of a unit already loaded, reports it loaded again.
    void LoadInterstitial(const std::string& unitId);
    bool IsInterstitialReady(const std::string& unitId) const;
    // Shows the loaded advert of the unit under the placement name. A unit not loaded, or a show while
    // another advert is on screen, fails its display.
    void ShowInterstitial(const std::string& unitId, const std::string& placement);

    void LoadRewardedAd(const std::string& unitId);
    bool IsRewardedAdReady(const std::string& unitId) const;
    void ShowRewardedAd(const std::string& unitId, const std::string& placement);

    InterstitialCallbacks Interstitial;
    RewardedCallbacks Rewarded;

    // Whether an advert closes itself at the end of its count-down (true until a window says otherwise).
    bool autoClose() const noexcept { return m_autoClose; }
    void SetAutoClose(bool autoClose) noexcept { m_autoClose = autoClose; }

    // The advert on screen, or null.
    AdOverlay* Overlay() const { return m_overlay.get(); }

    // Tests: the next load of the unit ends as scripted, and the next show goes as scripted.
    void ScriptLoad(const std::string& unitId, LoadScript script);
    void ScriptShow(const std::string& unitId, ShowScript script);

    // Every call so far, in order: "SetSdkKey" (the key is kept apart), "SetHasUserConsent",
    // "SetIsAgeRestrictedUser" (with their flag), "InitializeSdk", "LoadInterstitial", "ShowInterstitial",
    // "LoadRewardedAd", "ShowRewardedAd" (with unit and placement).
    const std::vector<AdCall>& Calls() const noexcept { return m_calls; }
    const std::string& SdkKey() const noexcept { return m_sdkKey; }
    std::optional<bool> hasUserConsent() const noexcept { return m_consent; }
    std::optional<bool> isAgeRestrictedUser() const noexcept { return m_ageRestricted; }

    // Forgets every advert, script, call and subscriber (tests; the engine's Reset runs it too).
    void Reset();

private:
    enum class UnitState
    {
        Idle,
        Loading,
        Ready
    };

    struct Unit
    {
        UnitState state = UnitState::Idle;
        AdInfo info;
    };

    AdNetworkSdk();

    void Load(AdKind kind, const std::string& unitId);
    void Show(AdKind kind, const std::string& unitId, const std::string& placement);
    bool IsReady(AdKind kind, const std::string& unitId) const;
    void FailDisplay(AdKind kind, const std::string& unitId, int32_t code, const AdInfo& info);
    void Display(AdKind kind, const std::string& unitId, const AdInfo& info);
    void CountDownEnded(AdKind kind, const AdInfo& info, bool close);
    void Close(AdKind kind, const AdInfo& info);
    Unit& UnitOf(AdKind kind, const std::string& unitId);

    std::map<std::pair<AdKind, std::string>, Unit> m_units;
    // Scripts by unit id, whatever the kind: a test names the unit only.
    std::map<std::string, std::deque<LoadScript>> m_loadScripts;
    std::map<std::string, std::deque<ShowScript>> m_showScripts;
    std::vector<AdCall> m_calls;
    std::string m_sdkKey;
    std::optional<bool> m_consent;
    std::optional<bool> m_ageRestricted;
    bool m_initialized = false;
    bool m_autoClose = true;
    bool m_rewardSent = false;
    engine::Ref<AdOverlay> m_overlay;
    std::mt19937 m_random;
};

} // namespace sdk
