#pragma once
// The values that configure the stand-ins (see SdkSettings, the built-in asset that holds them).

#include <cstdint>
#include <string>

namespace sdk {

// What the attribution SDK delivers to its listener after each start.
enum class ConversionOutcome : int32_t
{
    None = 0,    // nothing at all
    Success = 1, // mConversionData as the conversion text
    Failure = 2, // a failure with mConversionError
};

struct SdkOptions
{
    // Share of loads that fill, 0 to 1; the rest fail with error code kNoFill.
    float mAdFillRate = 1.0f;
    // Real seconds from a load to its loaded (or failed) callback.
    float mAdLoadLatency = 0.5f;
    std::string mAdNetworkName = "AppLovin";
    std::string mAdNetworkPlacement = "local";
    // Revenue of one filled advert, in dollars.
    double mAdRevenue = 0.05;
    // Real seconds an advert counts down before it rewards (rewarded) or closes (interstitial).
    float mInterstitialDuration = 5.0f;
    float mRewardedDuration = 15.0f;

    int32_t mConversionOutcome = static_cast<int32_t>(ConversionOutcome::Success);
    std::string mConversionData = R"({"af_status":"Organic"})";
    std::string mConversionError = "conversion unavailable";
    // Real seconds from a start to the conversion, counted on the SDK's worker thread.
    float mConversionDelay = 1.0f;

    // What the MV SDK's getCustomerUserId answers.
    std::string mMvCustomerUserId = "mv-local-user";
    // The secure setting "android_id"; empty: one made at the first start and kept with the player's data.
    std::string mAndroidId;

    // Bytes an analytics file may hold before it is rotated away.
    int32_t mAnalyticsFileLimit = 4 << 20;

    ConversionOutcome conversionOutcome() const noexcept { return static_cast<ConversionOutcome>(mConversionOutcome); }
};

} // namespace sdk
