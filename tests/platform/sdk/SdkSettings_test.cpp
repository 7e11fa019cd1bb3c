/*
 * Checks what SdkSettings yields with the packaged resources as the content root, and with a root
 * that gives it no asset; each test sets the root first and then resets the settings, so that
 * Current answers for that root.
 */
#include "platform/sdk/SdkSettings.h"

#include "SdkFixture.h"
#include "platform/content/Resources.h"

namespace sdk::testing {
namespace {

class SdkSettingsTest : public SdkTest
{
protected:
    void TearDown() override
    {
        // The content root and whatever was loaded are reached through static calls and outlast a
        // test, so both are cleared before the base fixture's own teardown.
        content::Resources::UnloadAll();
        content::Resources::SetRoot({});
        SdkTest::TearDown();
    }
};

TEST_F(SdkSettingsTest, ShippedAsset_Loads_AndConfiguresAFillingNetworkAndAnOrganicConversion)
{
    content::Resources::SetRoot(BINGO_BUILTIN_RESOURCES);
    SdkSettings::Reset();
    const SdkOptions& shipped = SdkSettings::Current();
    EXPECT_FLOAT_EQ(shipped.mAdFillRate, 1.0f);
    EXPECT_EQ(shipped.mAdNetworkName, "AppLovin");
    EXPECT_FLOAT_EQ(shipped.mRewardedDuration, 15.0f);
    EXPECT_EQ(shipped.conversionOutcome(), ConversionOutcome::Success);
    EXPECT_EQ(shipped.mConversionData, R"({"af_status":"Organic"})");
    EXPECT_TRUE(shipped.mAndroidId.empty());
}

TEST_F(SdkSettingsTest, NoAsset_GivesTheDefaults)
{
    content::Resources::SetRoot(DataFolder());
    SdkSettings::Reset();
    EXPECT_FLOAT_EQ(SdkSettings::Current().mInterstitialDuration, SdkOptions{}.mInterstitialDuration);
    EXPECT_EQ(SdkSettings::Current().mAnalyticsFileLimit, SdkOptions{}.mAnalyticsFileLimit);
}

} // namespace
} // namespace sdk::testing
