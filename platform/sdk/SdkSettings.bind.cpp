/*
 * Registers the SDK settings class as a type that can be created by name, pairing each option's
 * text name with its member pointer.
 */
#include "platform/sdk/SdkSettings.h"

#include "platform/engine/TypeRegistry.h"

namespace sdk {

void SdkSettings::RegisterType(engine::TypeRegistry& registry)
{
    // The fields are inherited from SdkOptions but named through SdkSettings, so an option added
    // there needs its own line here to be known to the registry. mConversionOutcome goes in as the
    // plain int32_t it is stored as, not as the enum.
    registry.Type<SdkSettings>("sdk.SdkSettings", engine::TypeGroup::EngineCore)
        .Base<engine::Object>()
        .Factory()
        .Field("mAdFillRate", &SdkSettings::mAdFillRate)
        .Field("mAdLoadLatency", &SdkSettings::mAdLoadLatency)
        .Field("mAdNetworkName", &SdkSettings::mAdNetworkName)
        .Field("mAdNetworkPlacement", &SdkSettings::mAdNetworkPlacement)
        .Field("mAdRevenue", &SdkSettings::mAdRevenue)
        .Field("mInterstitialDuration", &SdkSettings::mInterstitialDuration)
        .Field("mRewardedDuration", &SdkSettings::mRewardedDuration)
        .Field("mConversionOutcome", &SdkSettings::mConversionOutcome)
        .Field("mConversionData", &SdkSettings::mConversionData)
        .Field("mConversionError", &SdkSettings::mConversionError)
        .Field("mConversionDelay", &SdkSettings::mConversionDelay)
        .Field("mMvCustomerUserId", &SdkSettings::mMvCustomerUserId)
        .Field("mAndroidId", &SdkSettings::mAndroidId)
        .Field("mAnalyticsFileLimit", &SdkSettings::mAnalyticsFileLimit);
}

} // namespace sdk
