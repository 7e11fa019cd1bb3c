#pragma once
// What every advert network's settings hold: whether the network is on, and its unit ids per advert kind.
// Lists rather than single ids, so a client can switch between units of a kind.

#include "services/AdId.h"

#include <vector>

namespace Harbinet {

class AdNetworkSettings
{
public:
    template <class R> static void DescribeBase(engine::RecordBuilder<R>& record)
    {
        record.Field("mEnable", &AdNetworkSettings::mEnable)
            .Field("mBannerAdId", &AdNetworkSettings::mBannerAdId)
            .Field("mInterstitialAdId", &AdNetworkSettings::mInterstitialAdId)
            .Field("mRewardedAdId", &AdNetworkSettings::mRewardedAdId);
    }

    bool mEnable = false;
    std::vector<AdId> mBannerAdId;
    std::vector<AdId> mInterstitialAdId;
    std::vector<AdId> mRewardedAdId;
};

} // namespace Harbinet
