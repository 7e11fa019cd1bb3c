#pragma once
// The AppLovin client's settings: the common network settings, the SDK's key and age-restricted flag, the
// backend address of the ad-play rules (empty: no rules) and the custom placements' units per advert kind
// (placement name to unit).

#include "services/AdNetworkSettings.h"
#include "services/EncryptKey.h"
#include "vantel/utils/GenericDictionary.h"

#include <string>

namespace Harbinet {

class AppLovinSettings : public AdNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<AppLovinSettings>& record)
    {
        DescribeBase(record);
        record.Field("mAgeRestrictMode", &AppLovinSettings::mAgeRestrictMode)
            .Field("mSDKKey", &AppLovinSettings::mSDKKey)
            .Field("mRequestAdPlayRuleUrl", &AppLovinSettings::mRequestAdPlayRuleUrl)
            .Field("mCustomBannerAdIds", &AppLovinSettings::mCustomBannerAdIds)
            .Field("mCustomInterstitialAdIds", &AppLovinSettings::mCustomInterstitialAdIds)
            .Field("mCustomRewardedAdIds", &AppLovinSettings::mCustomRewardedAdIds);
    }

    // Handed to the SDK as its age-restricted-user flag.
    bool mAgeRestrictMode = false;
    // Never logged.
    EncryptKey mSDKKey;
    // https (plain http only to a loopback address).
    std::string mRequestAdPlayRuleUrl;
    GenericDictionary<std::string, AdId> mCustomBannerAdIds;
    GenericDictionary<std::string, AdId> mCustomInterstitialAdIds;
    GenericDictionary<std::string, AdId> mCustomRewardedAdIds;
};

} // namespace Harbinet
