#pragma once
// The client of the network None: its "SDK" is always there and it starts at once, but it serves no
// placement, so it never loads, is never ready and never shows.

#include "services/AdClientImpl.h"

namespace Harbinet {

class NoOpClientImpl final : public AdClientImpl
{
public:
    NoOpClientImpl() = default;

    AdNetwork Network() const override { return AdNetwork::None; }
    bool IsSdkAvail() const override { return true; }
    bool IsValidPlacement(AdPlacement*, AdType) override { return false; }

protected:
    void InternalInit() override { mIsInitialized = true; }
    void InternalLoadInterstitialAd(AdPlacement*) override {}
    bool InternalIsInterstitialAdReady(AdPlacement*) override { return false; }
    void InternalShowInterstitialAd(AdPlacement*) override {}
    void InternalLoadRewardedAd(AdPlacement*) override {}
    bool InternalIsRewardedAdReady(AdPlacement*) override { return false; }
    void InternalShowRewardedAd(AdPlacement*) override {}
};

} // namespace Harbinet
