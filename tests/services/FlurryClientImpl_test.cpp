#include "services/FlurryClientImpl.h"

#include "platform/sdk/AnalyticsLog.h"
#include "services/AppsFlyerCilentImpl.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/EventTracking.h"
#include "tests/services/EventTrackingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harbinet {
namespace {

// The attribution and A/B clients live for the process, so each test here also shows that the Flurry client
// of an earlier test stopped listening when the engine's reset dropped it.
class FlurryClientImplTest : public testing::EventTrackingTest
{
protected:
    void SetUp() override
    {
        EventTrackingTest::SetUp();
        Tracking({}, {}, false);
    }

    // The user properties Flurry was given since the last call, as "name=value".
    static std::vector<std::string> Properties()
    {
        std::vector<std::string> properties;
        for (const sdk::SdkRecord& record : sdk::AnalyticsLog::Instance().Records("Flurry")) {
            if (record.call == "setUserProperty") {
                properties.push_back(record.args["name"].get<std::string>() + "=" +
                                     record.args["value"].get<std::string>());
            }
        }
        sdk::AnalyticsLog::Instance().Reset();
        return properties;
    }

    static void Conversion(bool success, const std::string& json)
    {
        AppsFlyerCilentImpl::CreateClient().CategoryChangedEvent(success, json);
    }
};

TEST_F(FlurryClientImplTest, ConversionNotices_SetTheAttributionPropertiesOnEachNotice_OnceFlurryStarted)
{
    const std::string organic = R"({"af_status":"Organic"})";
    Conversion(true, organic);
    EXPECT_TRUE(Properties().empty()) << "heard before its start-up";

    EventTracking::FlurryClient();
    sdk::AnalyticsLog::Instance().Reset();
    Conversion(true, R"({"af_status":"Non-organic","media_source":"g-ads net"})");
    EXPECT_EQ(Properties(), (std::vector<std::string>{"afstatus=Nonorganic", "mediasource=gadsnet"}));
    // The success flag is not looked at, and every notice sets the properties again.
    Conversion(false, organic);
    Conversion(false, organic);
    EXPECT_EQ(Properties(), (std::vector<std::string>{"afstatus=Organic", "mediasource=Unknown", "afstatus=Organic",
                                                      "mediasource=Unknown"}));
    Conversion(true, R"({"af_status":"Non-organic"})");
    EXPECT_TRUE(Properties().empty());
}

TEST_F(FlurryClientImplTest, GroupAnnouncements_SetOnePropertyPerDefinitionInListOrder)
{
    EventTracking::FlurryClient();
    sdk::AnalyticsLog::Instance().Reset();
    CustomABTestingClientImpl::CreateClient().UpdateABTestingData({
        {"reward test", ABTestingUserDefinition::B},
        {"", ABTestingUserDefinition::I},
        {"slots_v2", ABTestingUserDefinition::Undefined},
    });
    EXPECT_EQ(Properties(), (std::vector<std::string>{"rewardtest=B", "Unknown=I", "slotsv2=Undefined"}));
    CustomABTestingClientImpl::CreateClient().UpdateABTestingData({});
    EXPECT_TRUE(Properties().empty());
}

} // namespace
} // namespace Harbinet
