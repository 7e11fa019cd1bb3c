#pragma once
// One advert network's client as the advert module uses it: its network, whether its SDK is there and
// started, which placements it serves, and the loads, readiness tests and shows of interstitials and
// rewarded adverts. A client announces what happened to its adverts through the events below, always on the
// main thread; the advert module subscribes to them when it creates the client. Placements are the
// interned ones of AdPlacement (null: no placement).

#include "platform/base/Event.h"
#include "services/AdData.h"
#include "services/AdNetwork.h"
#include "services/AdPlacement.h"
#include "services/AdType.h"

#include <vector>

namespace Harbinet {

class IAdClient
{
public:
    virtual ~IAdClient() = default;

    // The client's own network.
    virtual AdNetwork Network() const = 0;
    // The network that filled the client's last advert.
    virtual AdNetwork PracticalNetwork() const = 0;
    virtual bool IsSdkAvail() const = 0;
    virtual bool IsInitialized() const = 0;
    // Starts the client once: nothing when its SDK is missing or it is started already.
    virtual void Init() = 0;
    virtual bool IsInterstitialAdSupported() const = 0;
    virtual bool IsRewardedAdSupported() const = 0;
    // Whether the client serves the placement for the advert kind (may change the client's units).
    virtual bool IsValidPlacement(AdPlacement* placement, AdType type) = 0;
    // The placements keyed in the client's custom unit tables, in table order.
    virtual std::vector<AdPlacement*> DefinedCustomInterstitialAdPlacements() const = 0;
    virtual std::vector<AdPlacement*> DefinedCustomRewardedAdPlacements() const = 0;

    // Loads only when the SDK is there, the placement valid, the client started and no advert of the kind
    // is ready for it; shows only when all of that holds and one is ready. Readiness is false when the
    // client is not started or there is no placement.
    virtual void LoadInterstitialAd(AdPlacement* placement) = 0;
    virtual bool IsInterstitialAdReady(AdPlacement* placement) = 0;
    virtual void ShowInterstitialAd(AdPlacement* placement) = 0;
    virtual void LoadRewardedAd(AdPlacement* placement) = 0;
    virtual bool IsRewardedAdReady(AdPlacement* placement) = 0;
    virtual void ShowRewardedAd(AdPlacement* placement) = 0;

    // The client's notifications, with the placement of the advert concerned.
    base::Event<IAdClient&, AdPlacement*> InterstitialAdDisplayed;
    base::Event<IAdClient&, AdPlacement*> InterstitialAdCompleted;
    base::Event<IAdClient&, AdPlacement*> InterstitialAdSkipped;
    base::Event<IAdClient&, AdPlacement*> InterstitialAdDisplayFailed;
    base::Event<IAdClient&, AdPlacement*> RewardedAdDisplayed;
    base::Event<IAdClient&, AdPlacement*> RewardedAdCompleted;
    base::Event<IAdClient&, AdPlacement*> RewardedAdSkipped;
    base::Event<IAdClient&, AdPlacement*> RewardedAdDisplayFailed;
    // A loaded advert reached the revenue threshold.
    base::Event<IAdClient&, const AdData&> LoadedHighRevenueAd;
};

} // namespace Harbinet
