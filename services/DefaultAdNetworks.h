/*
 * A plain record of three network choices. DescribeFields ties each member to its field name for
 * the record builder, and a member that nothing sets stays at its enum's None, so an unfilled
 * record names no network.
 */
#pragma once
// The network whose client serves each advert kind by default.

#include "platform/engine/RecordInfo.h"
#include "services/AdNetwork.h"

namespace Harbinet {

class DefaultAdNetworks
{
public:
    static void DescribeFields(engine::RecordBuilder<DefaultAdNetworks>& record)
    {
        record.Field("mBannerAdNetwork", &DefaultAdNetworks::mBannerAdNetwork)
            .Field("mInterstitialAdNetwork", &DefaultAdNetworks::mInterstitialAdNetwork)
            .Field("mRewardedAdNetwork", &DefaultAdNetworks::mRewardedAdNetwork);
    }

    AdNetwork mBannerAdNetwork = AdNetwork::None;
    InterstitialAdNetwork mInterstitialAdNetwork = InterstitialAdNetwork::None;
    RewardedAdNetwork mRewardedAdNetwork = RewardedAdNetwork::None;
};

} // namespace Harbinet
