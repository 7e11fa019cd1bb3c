#pragma once
// The game's one entry to adverts. Callers ask for a rewarded advert or an interstitial for a named ad point
// with a success and an optional fail callback; the service decides whether an interstitial may be shown,
// asks the ad module whether one is ready, shows it and routes the module's display, reward, skip and
// failure events back to the callbacks of the request in progress (one per kind for the whole process). It
// counts adverts through AdPrefs, holds a state-queue entry while an advert is on screen and reports every
// step as an analytics event. Its component's start also starts the services runtime. Main thread.
//
// Exactly one callback of a rewarded request normally runs, the success callback only once the reward is
// earned; a request that ends skipped, failed or not ready drops its success callback, so a later reward
// that belongs to no request pays nothing. An interstitial request always goes on through its success
// callback, except when none is ready or it fails to display (then only the fail callback runs).

#include "platform/base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}
namespace QX::Vantel::UI {
class MyThreadState;
}

namespace BingoGame {

class IAdScreens;

class AdManager : public engine::MonoBehaviour
{
public:
    AdManager();
    ~AdManager() override;

    // Ad point names the game script reads.
    struct AdPoint
    {
        static constexpr const char* BuyGateCard = "buy_card";
        static constexpr const char* BuyCallBall = "extra_ball";
        static constexpr const char* SoltAdv = "slots";
    };

    // Event names the service sends.
    static constexpr const char* try_imp_video = "try_imp_video";
    static constexpr const char* imp_video = "imp_video";
    static constexpr const char* video_not_ready = "video_not_ready";
    static constexpr const char* complete_video = "complete_video";
    static constexpr const char* imp_video_skip = "imp_video_skip";
    static constexpr const char* imp_video_fail = "imp_video_fail";
    static constexpr const char* try_imp_interstitial = "try_imp_interstitial";
    static constexpr const char* interstitial_not_ready = "interstitial_not_ready";
    static constexpr const char* imp_interstitial = "imp_interstitial";
    static constexpr const char* complete_interstitial = "complete_interstitial";

    static constexpr const char* LAST_VIDEO_NOT_READY_TIMES = "LAST_VIDEO_NOT_READY_TIMES";
    // Seconds between the last displayed advert and a new interstitial, at least.
    static constexpr int32_t insertAdInterval = 60;
    // Seconds after the protection start during which no interstitial is shown.
    static constexpr int32_t insertAdProtectTime = 360;

    // Plays a rewarded advert for adpoint. success runs once the reward is earned; fail (ShowRewardpopup
    // when null) runs when none is ready, the player closes it early or it fails to display. With the
    // skip-adverts switch on, success runs at once and nothing is sent or counted.
    static void PlayRewardAd(const std::string& adpoint, base::Action<> successCallBack,
                             base::Action<> failCallBack = {});
    // Plays an interstitial for adpoint unless the hold-back rules suppress it. success runs when it is
    // displayed, or at once when it is suppressed; fail (ShowInterFaillpopup when null) runs when none is
    // ready or it fails to display.
    static void PlayInterstitialAd(const std::string& adpoint, base::Action<> successCallBack,
                                   base::Action<> failCallBack = {});
    // Spawns the reward-unavailable tip under the effects layer.
    static void ShowRewardpopup();
    // Does nothing.
    static void ShowInterFaillpopup();
    // Whether interstitials are held back by the protection time: the first call on an installation stores
    // the protection start and answers false; calls within insertAdProtectTime seconds of it answer true.
    static bool IsProtectTime();

    // The ad point of the last advert requested, of either kind.
    static const std::string& AdPointName();
    // Not-ready answers since the last loaded rewarded advert (mirrored under LAST_VIDEO_NOT_READY_TIMES).
    static int32_t lastVideoNotReadyTimes();

    // Run and stop the state-queue entry held while an advert is on screen.
    void GamePause();
    void GamePlay();

    // How the service reaches the game screens; installed by the program. Without it the switch reads
    // false, no tip is shown and no analytics event is sent.
    static void SetScreens(std::shared_ptr<IAdScreens> screens);

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds PlayRewardAd, PlayInterstitialAd, ShowRewardpopup and the AdPoint names for the game script.
    static void Bind(script::ScriptDomain& domain);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<QX::Vantel::UI::MyThreadState> ThreadState;
};

} // namespace BingoGame
