#pragma once
// The auto-loader the advert module runs (strategy "B"): one reload timer per network and advert kind,
// keyed "AppLovin[Rewarded]", built from each working client's custom placements with Default. A restart, a
// rewarded-unit change or a closed (or failed) display reloads at once; failed loads reload after the
// back-off of ADLoadRetry. A timer reloads only when its placement is valid and no advert is ready for it.
// When a client has more than one valid placement of a kind, the first one keeps the kind's timer and the
// others are logged and left out. Main thread.

#include "platform/base/OrderedMap.h"
#include "services/ADLoadBase.h"
#include "services/ADLoadDelay.h"
#include "services/ADLoadShareData.h"

#include <memory>
#include <string>

namespace Harbinet {

class ADLoadMax final : public ADLoadBase
{
public:
    // Sets TAG to "ADLoadMax[Debug]". No timers until the first mode arrives.
    ADLoadMax();
    ~ADLoadMax() override;

    std::string getType() const override { return "B"; }
    void start() override;
    // Records result as the kind's load state; a failed load (-2) steps the kind's back-off and waits.
    void setLoadCompleted(AdType type, const std::string& adUnitIdentifier, int32_t result, bool flag,
                          IAdClient* client, AdPlacement* placement) override;
    // Reloads the kind at once, whatever the result.
    void startPlayRequest(AdType type, const std::string& adUnitIdentifier, int32_t result, IAdClient* client,
                          AdPlacement* placement) override;
    // A mode other than the one in force becomes the module's mode and rebuilds the timers.
    void setAutoAdLoadingMode(AutoAdLoadingMode mode) override;
    // Stops every wait.
    void stop() override;
    // Rebuilds the timers, puts every kind back to idle and loads each at once (reason 102).
    void restart(const std::string& from) override;
    // Puts every kind back to idle and loads each at once (reason 103); nothing without timers.
    void onAdIdChanged() override;

    ADLoadShareData getShareData() const;
    void setShareData(const ADLoadShareData& data);

    // The timers by client key, in building order.
    base::OrderedMap<std::string, std::shared_ptr<ADLoadDelay>> adDeley;

private:
    void initAllRewardedAds();
    void initAllInterstitialAds();
    void AddTimers(AdType type, const char* step);
    void onRetryLoad(float seconds, ADLoadDelay& timer, int32_t reason);
    ADLoadDelay* Find(IAdClient* client, AdType type);
};

} // namespace Harbinet
