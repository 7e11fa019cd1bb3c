#pragma once
// The common base of the advert clients: the preconditions of every load, readiness test and show (see
// IAdClient), around the steps a client implements (Internal...), and the notifications a client raises
// (On...), each handed to the main thread through RuntimeHelper and raised there as the matching event.
// A notification raised before the dispatcher exists waits for its first frame.

#include "services/IAdClient.h"

namespace Harbinet {

class AdClientImpl : public IAdClient
{
public:
    // The filling network is the client's own unless a client says otherwise.
    AdNetwork PracticalNetwork() const override { return Network(); }
    bool IsInitialized() const override { return mIsInitialized; }
    // InternalInit when the SDK is there and the client is not started yet.
    void Init() override;
    bool IsInterstitialAdSupported() const override { return true; }
    bool IsRewardedAdSupported() const override { return true; }
    // None by default.
    std::vector<AdPlacement*> DefinedCustomInterstitialAdPlacements() const override { return {}; }
    std::vector<AdPlacement*> DefinedCustomRewardedAdPlacements() const override { return {}; }

    void LoadInterstitialAd(AdPlacement* placement) override;
    bool IsInterstitialAdReady(AdPlacement* placement) override;
    void ShowInterstitialAd(AdPlacement* placement) override;
    void LoadRewardedAd(AdPlacement* placement) override;
    bool IsRewardedAdReady(AdPlacement* placement) override;
    void ShowRewardedAd(AdPlacement* placement) override;

protected:
    AdClientImpl() = default;

    // Starts the SDK; sets mIsInitialized when done (or later, when the SDK reports it).
    virtual void InternalInit() = 0;
    virtual void InternalLoadInterstitialAd(AdPlacement* placement) = 0;
    virtual bool InternalIsInterstitialAdReady(AdPlacement* placement) = 0;
    virtual void InternalShowInterstitialAd(AdPlacement* placement) = 0;
    virtual void InternalLoadRewardedAd(AdPlacement* placement) = 0;
    virtual bool InternalIsRewardedAdReady(AdPlacement* placement) = 0;
    virtual void InternalShowRewardedAd(AdPlacement* placement) = 0;

    void OnInterstitialAdDisplayed(AdPlacement* placement);
    void OnInterstitialAdCompleted(AdPlacement* placement);
    void OnInterstitialAdSkipped(AdPlacement* placement);
    void OnInterstitialAdDisplayFailed(AdPlacement* placement);
    void OnRewardedAdDisplayed(AdPlacement* placement);
    void OnRewardedAdCompleted(AdPlacement* placement);
    void OnRewardedAdSkipped(AdPlacement* placement);
    void OnRewardedAdDisplayFailed(AdPlacement* placement);
    void OnLoadedHighRevenueAd(AdData data);

    bool mIsInitialized = false;

private:
    void Raise(base::Event<IAdClient&, AdPlacement*> IAdClient::*event, AdPlacement* placement);
};

} // namespace Harbinet
