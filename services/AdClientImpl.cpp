/*
 * Puts shared checks in front of each client's own load, readiness and show steps, and carries the
 * client's notifications back as events on the main thread. A load goes through only when no
 * advert is ready for the placement, a show only when one is. A call that fails a check returns
 * silently and raises no event here, so a caller gets no answer from it.
 */
#include "services/AdClientImpl.h"

#include "services/RuntimeHelper.h"

#include <utility>

namespace Harbinet {

void AdClientImpl::Init()
{
    // The client sets the flag, not this method; while it stays false, each further call enters
    // InternalInit again.
    if (IsSdkAvail() && !mIsInitialized) {
        InternalInit();
    }
}

void AdClientImpl::LoadInterstitialAd(AdPlacement* placement)
{
    // The checks run left to right and stop at the first failure, so the client's readiness query
    // sees only a valid placement on a started client.
    if (IsSdkAvail() && IsValidPlacement(placement, AdType::Interstitial) && IsInitialized() &&
        !IsInterstitialAdReady(placement)) {
        InternalLoadInterstitialAd(placement);
    }
}

bool AdClientImpl::IsInterstitialAdReady(AdPlacement* placement)
{
    // False therefore also means "not started" or "no placement", not just "nothing loaded".
    if (!IsInitialized() || placement == nullptr) {
        return false;
    }
    return InternalIsInterstitialAdReady(placement);
}

void AdClientImpl::ShowInterstitialAd(AdPlacement* placement)
{
    if (IsSdkAvail() && IsValidPlacement(placement, AdType::Interstitial) && IsInitialized() &&
        IsInterstitialAdReady(placement)) {
        InternalShowInterstitialAd(placement);
    }
}

void AdClientImpl::LoadRewardedAd(AdPlacement* placement)
{
    if (IsSdkAvail() && IsValidPlacement(placement, AdType::Rewarded) && IsInitialized() &&
        !IsRewardedAdReady(placement)) {
        InternalLoadRewardedAd(placement);
    }
}

bool AdClientImpl::IsRewardedAdReady(AdPlacement* placement)
{
    if (!IsInitialized() || placement == nullptr) {
        return false;
    }
    return InternalIsRewardedAdReady(placement);
}

void AdClientImpl::ShowRewardedAd(AdPlacement* placement)
{
    if (IsSdkAvail() && IsValidPlacement(placement, AdType::Rewarded) && IsInitialized() &&
        IsRewardedAdReady(placement)) {
        InternalShowRewardedAd(placement);
    }
}

// The member pointer selects the event, so the placement notifications share one path. The event
// is read when the action runs, so a handler added while it waits is called too. Placements are
// never freed, so the queued pointer stays valid.
void AdClientImpl::Raise(base::Event<IAdClient&, AdPlacement*> IAdClient::*event, AdPlacement* placement)
{
    // Clients are kept for the process, so the queued action may hold this.
    RuntimeHelper::RunOnMainThread([this, event, placement] { (this->*event).Invoke(*this, placement); });
}

void AdClientImpl::OnInterstitialAdDisplayed(AdPlacement* placement)
{
    Raise(&IAdClient::InterstitialAdDisplayed, placement);
}

void AdClientImpl::OnInterstitialAdCompleted(AdPlacement* placement)
{
    Raise(&IAdClient::InterstitialAdCompleted, placement);
}

void AdClientImpl::OnInterstitialAdSkipped(AdPlacement* placement)
{
    Raise(&IAdClient::InterstitialAdSkipped, placement);
}

void AdClientImpl::OnInterstitialAdDisplayFailed(AdPlacement* placement)
{
    Raise(&IAdClient::InterstitialAdDisplayFailed, placement);
}

void AdClientImpl::OnRewardedAdDisplayed(AdPlacement* placement)
{
    Raise(&IAdClient::RewardedAdDisplayed, placement);
}

void AdClientImpl::OnRewardedAdCompleted(AdPlacement* placement)
{
    Raise(&IAdClient::RewardedAdCompleted, placement);
}

void AdClientImpl::OnRewardedAdSkipped(AdPlacement* placement)
{
    Raise(&IAdClient::RewardedAdSkipped, placement);
}

void AdClientImpl::OnRewardedAdDisplayFailed(AdPlacement* placement)
{
    Raise(&IAdClient::RewardedAdDisplayFailed, placement);
}

// This event carries AdData instead of a placement, so it cannot go through Raise; the notice is
// moved into the action, which owns its strings until it runs.
void AdClientImpl::OnLoadedHighRevenueAd(AdData data)
{
    RuntimeHelper::RunOnMainThread([this, data = std::move(data)] { LoadedHighRevenueAd.Invoke(*this, data); });
}

} // namespace Harbinet
