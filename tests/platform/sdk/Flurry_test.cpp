/*
 * Makes one call of each kind and compares what Flurry logged, in order and as exact JSON text.
 * The builder's settings come out as a single build entry without the key, which is read back
 * through ApiKey().
 */
#include "platform/sdk/Flurry.h"

#include "SdkFixture.h"

#include <string>
#include <vector>

namespace sdk::testing {
namespace {

using FlurryTest = SdkTest;

TEST_F(FlurryTest, Calls_AreRecordedInOrder_WithTheirArguments)
{
    // The With calls log nothing by themselves; Build does. Enums are logged as numbers: Verbose
    // as 2, kAll as 3.
    Flurry::Builder()
        .WithCrashReporting(true)
        .WithLogEnabled(true)
        .WithLogLevel(FlurryLogLevel::Verbose)
        .WithMessaging(true)
        .WithPerformanceMetrics(FlurryPerformance::kAll)
        .Build("key");
    Flurry::SetVersionName("1.0.0");
    Flurry::SetUserProperty("afstatus", "Nonorganic");
    Flurry::LogEvent("click_setting");
    // Three cases stay apart in the log: no parameters leaves the key out, a nullopt value is kept
    // as null, and the empty list in LogPayment gives {}.
    Flurry::LogEvent("get_slots_reward", {{"a", "1"}, {"b", std::nullopt}});
    Flurry::LogPayment("unit-AppLovin", std::nullopt, 1, 0.046, "USD", "-", {});

    EXPECT_EQ(
        RecordedCalls("Flurry"),
        (std::vector<std::string>{
            R"(build {"crashReporting":true,"logEnabled":true,"logLevel":2,"messaging":true,"performanceMetrics":3})",
            R"(setVersionName {"versionName":"1.0.0"})",
            R"(setUserProperty {"name":"afstatus","value":"Nonorganic"})",
            R"(logEvent {"eventName":"click_setting"})",
            R"(logEvent {"eventName":"get_slots_reward","parameters":{"a":"1","b":null}})",
            R"(logPayment {"productName":"unit-AppLovin","productId":null,"quantity":1,"price":0.046,"currency":"USD","transactionId":"-","parameters":{}})",
        }));
    EXPECT_EQ(Flurry::BuildCount(), 1);
    EXPECT_EQ(Flurry::ApiKey(), "key");
}

} // namespace
} // namespace sdk::testing
