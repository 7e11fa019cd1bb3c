#pragma once
// The advert module's settings (HB_Settings::Advertising): the auto-loader's mode and intervals, the
// backend addresses of the revenue threshold and of the wait-window switch (empty: not asked), the wait
// window's bounds, the default network of each advert kind and one settings member per network.

#include "platform/engine/RecordInfo.h"
#include "services/AppLovinSettings.h"
#include "services/AutoAdLoadingMode.h"
#include "services/DefaultAdNetworks.h"
#include "services/MediationSettings.h"

#include <cstdint>
#include <string>

namespace Harbinet {

class AdSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<AdSettings>& record)
    {
        record.Field("mAutoLoadAdsMode", &AdSettings::mAutoLoadAdsMode)
            .Field("mAdCheckingInterval", &AdSettings::mAdCheckingInterval)
            .Field("mAdLoadingInterval", &AdSettings::mAdLoadingInterval)
            .Field("mRequestAdRevenueStandardsServerUrl", &AdSettings::mRequestAdRevenueStandardsServerUrl)
            .Field("mDefaultAdRevenueStandards", &AdSettings::mDefaultAdRevenueStandards)
            .Field("mRequestServerActiveState", &AdSettings::mRequestServerActiveState)
            .Field("mRequestServerActiveStateUrl", &AdSettings::mRequestServerActiveStateUrl)
            .Field("mMinAdLoadingCd", &AdSettings::mMinAdLoadingCd)
            .Field("mMaxAdLoadingCd", &AdSettings::mMaxAdLoadingCd)
            .Field("mAndroidDefaultAdNetworks", &AdSettings::mAndroidDefaultAdNetworks)
            .Field("mIosDefaultAdNetworks", &AdSettings::mIosDefaultAdNetworks)
            .Field("mAppLovin", &AdSettings::mAppLovin)
            .Field("mMediation", &AdSettings::mMediation);
    }

    AutoAdLoadingMode mAutoLoadAdsMode = AutoAdLoadingMode::LoadAllDefinedPlacements;
    // Seconds between the timed loader's checks, and at least between two loads of one advert.
    float mAdCheckingInterval = 10.0f;
    float mAdLoadingInterval = 20.0f;
    std::string mRequestAdRevenueStandardsServerUrl;
    double mDefaultAdRevenueStandards = 45.0;
    bool mRequestServerActiveState = false;
    std::string mRequestServerActiveStateUrl;
    // The wait window's shortest and longest length, seconds; a longest of 0 turns the window off.
    int32_t mMinAdLoadingCd = 8;
    int32_t mMaxAdLoadingCd = 30;
    DefaultAdNetworks mAndroidDefaultAdNetworks;
    DefaultAdNetworks mIosDefaultAdNetworks;
    AppLovinSettings mAppLovin;
    MediationSettings mMediation;
};

} // namespace Harbinet
