/*
 * Starts the crash reporter with a partly filled configuration, sets a user, and compares the
 * logged calls as exact JSON text. The API key must be absent from the log, and the user must also
 * be readable afterwards.
 */
#include "platform/sdk/CrashReporter.h"

#include "SdkFixture.h"

#include <string>
#include <vector>

namespace sdk::testing {
namespace {

using CrashReporterTest = SdkTest;

TEST_F(CrashReporterTest, Start_RecordsEveryFieldButTheKey_AndSetUserItsUser)
{
    // Only five fields are set; the others, such as maximumBreadcrumbs at 25, must appear with
    // their defaults, so changing a default changes the expected text.
    CrashReporterConfiguration configuration;
    configuration.apiKey = "key";
    configuration.releaseStage = "development";
    configuration.scriptingBackend = "Lua";
    configuration.runtimeVersion = "5.4";
    configuration.apiCompatibilityLevel = "C++20";
    CrashReporter::Start(configuration);
    CrashReporter::SetUser("abc", "abc@example.invalid", "abc");

    EXPECT_EQ(
        RecordedCalls("CrashReporter"),
        (std::vector<std::string>{
            R"(start {"autoDetectErrors":true,"autoDetectAnrs":true,"autoTrackSessions":true,"uniqueLogsTimePeriod":5.0,"notifyLogLevel":4,"releaseStage":"development","maximumBreadcrumbs":25,"scriptingBackend":"Lua","runtimeVersion":"5.4","apiCompatibilityLevel":"C++20"})",
            R"(setUser {"id":"abc","email":"abc@example.invalid","name":"abc"})",
        }));
    EXPECT_EQ(CrashReporter::StartCount(), 1);
    // Stops the test here when no user is kept, since the next line dereferences the optional.
    ASSERT_TRUE(CrashReporter::User().has_value());
    EXPECT_EQ(CrashReporter::User()->email, "abc@example.invalid");
}

} // namespace
} // namespace sdk::testing
