/*
 * Checks that waking the misc module starts the crash reporter from the settings and makes the
 * device id its user. The settings must be written before the component is added, because adding
 * it wakes the module and starts the clients at once. A blank key keeps the reporter from starting
 * and leaves an error that says so.
 */
#include "services/Misc.h"

#include "ServicesFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/CrashReporter.h"
#include "services/BuglyClientImpl.h"
#include "services/BugsnagClientImpl.h"
#include "services/Device.h"
#include "services/HB_Settings.h"

#include <algorithm>

namespace Harbinet::testing {
namespace {

class MiscTest : public ServicesTest
{
};

TEST_F(MiscTest, Waking_StartsTheCrashReporterWithTheSettings_AndNamesTheDeviceAsItsUser)
{
    // The Android key is written with blanks around it and an iOS key beside it, so the check for
    // "android-key" covers both the trimming and the choice of platform.
    Write("HB_Settings", {{"mIsMiscModuleEnable", true},
                          {"mMiscSettings",
                           {{"mBugsnag",
                             {{"mAppKey", {{"mIosId", "ios-key"}, {"mAndroidId", " android-key "}}},
                              {"mLogType", 0},
                              {"mUserEmailDomain", "example.invalid"}}}}}});
    engine::GameObject* root = engine::GameObject::Create("Harbinet");
    root->AddComponent<Misc>();
    EXPECT_TRUE(Misc::Instance());

    const auto& configuration = sdk::CrashReporter::Configuration();
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->apiKey, "android-key");
    // Apart from the log level, which was written as 0 above, these values are not in the asset
    // and have to come from defaults.
    EXPECT_TRUE(configuration->autoDetectErrors);
    EXPECT_TRUE(configuration->autoDetectAnrs);
    EXPECT_TRUE(configuration->autoTrackSessions);
    EXPECT_DOUBLE_EQ(configuration->uniqueLogsTimePeriod, 5.0);
    EXPECT_EQ(configuration->notifyLogLevel, 0);
    EXPECT_EQ(configuration->maximumBreadcrumbs, 25);
#ifdef NDEBUG
    EXPECT_EQ(configuration->releaseStage, "production");
#else
    EXPECT_EQ(configuration->releaseStage, "development");
#endif
    const std::string id = Device::UUIDInKeychain();
    ASSERT_TRUE(sdk::CrashReporter::User());
    EXPECT_EQ(sdk::CrashReporter::User()->id, id);
    EXPECT_EQ(sdk::CrashReporter::User()->name, id);
    EXPECT_EQ(sdk::CrashReporter::User()->email, id + "@example.invalid");
    EXPECT_TRUE(Misc::BugsnagClient().IsInitialized());
    EXPECT_FALSE(Misc::BuglyClient().IsInitialized()) << "its SDK is never available";

    // A second module removes itself; the clients start once per process.
    root->AddComponent<Misc>();
    // The surplus component is gone only after a frame, so the count is taken after this step.
    Step();
    EXPECT_EQ(root->GetComponents<Misc>().size(), 1u);
    EXPECT_EQ(sdk::CrashReporter::StartCount(), 1);
}

TEST_F(MiscTest, CrashReporterWithoutAKey_DoesNotStart_AndSaysWhy)
{
    // A key of blanks must be treated like an empty one, since trimming leaves nothing of it.
    for (const char* key : {"", "   "}) {
        SCOPED_TRACE(key);
        // The loaded asset and the kept settings are dropped so that the second key is read and
        // not the first one again.
        content::Resources::UnloadAll();
        HB_Settings::Reset();
        Settings(true, key);
        engine::GameObject::Create("Harbinet")->AddComponent<Misc>();
        EXPECT_FALSE(sdk::CrashReporter::Configuration());
        EXPECT_FALSE(Misc::BugsnagClient().IsInitialized());
        // The clients started after it may log too.
        const std::vector<std::string> errors = Logged(engine::LogType::Error);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& error) {
            return error.find("no API key") != std::string::npos;
        })) << ::testing::PrintToString(errors);
    }
}

} // namespace
} // namespace Harbinet::testing
