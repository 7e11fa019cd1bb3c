/*
 * Checks that the environment settings reach the engine once the modules are installed, that
 * defaults apply when there is no asset, and that servers are found by key. The first two tests
 * run the application's start-up and then read the frame rate, background flag and sleep timeout
 * back from the engine.
 */
#include "vantel/core/config/EnvironmentSettings.h"

#include "tests/vantel/core/CoreFixture.h"
#include "platform/engine/SleepTimeout.h"

namespace QX::Vantel::testing {
namespace {

using EnvironmentSettingsTest = CoreTest;

TEST_F(EnvironmentSettingsTest, StartUp_AppliesTheSettingsOnceTheModulesAreInstalled)
{
    RegisterModule<20>(engine::TypeRegistry::Main());
    // The gate holds this module's installation open, which makes the state before completion
    // observable.
    TestModule<20>::Controls().gate.emplace();
    PutEngineConfig({TestModule<20>::Name()});
    PutBuiltIn("EnvironmentSettings", R"({"m_TargetFrame": 30, "m_RunInBackground": false})");
    StartEngine();
    EXPECT_EQ(engine::Application::targetFrameRate(), -1) << "nothing before the modules are installed";

    TestModule<20>::Controls().gate->SetResult();
    // The gate lives in static controls, so it is removed once it has opened; otherwise it would
    // outlast this test. No frame is stepped before the checks, so the settings are applied within
    // SetResult.
    TestModule<20>::Controls().gate.reset();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_FALSE(engine::Application::runInBackground());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(EnvironmentSettingsTest, Apply_WithoutAnAsset_AppliesTheDefaultsAndLaterHandlersStillRun)
{
    // Starting from false makes the default of true visible in the check below.
    engine::Application::SetRunInBackground(false);
    Config::EnvironmentSettings::ApplyEnvironmentSettings();
    bool later = false;
    // Subscribed after the settings call, so its running shows that applying the defaults does not
    // stop the handlers that follow.
    ApplicationManager::OnModulesInstallCompleted().Subscribe([&later] { later = true; });
    PutEngineConfig({});
    ApplicationManager::Init();
    EXPECT_TRUE(later);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::runInBackground());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(EnvironmentSettingsTest, GetServer_GivesTheFirstOfThatKeyOrNothing)
{
    PutBuiltIn("EnvironmentSettings", "{}");
    Config::EnvironmentSettings* settings = Config::EnvironmentSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // Two entries share the key "time" and the first wins, giving /a and not /c. "Time" is a key
    // of its own because case matters, so "TIME" finds nothing.
    settings->SetServers(
        {{"time", "http://127.0.0.1:1/a"}, {"Time", "http://127.0.0.1:1/b"}, {"time", "http://127.0.0.1:1/c"}});
    struct Case
    {
        const char* key;
        const char* uri; // null: no server
    };
    const Case cases[] = {
        {"time", "http://127.0.0.1:1/a"}, {"Time", "http://127.0.0.1:1/b"}, {"TIME", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Config::Server* server = settings->GetServer(c.key);
        if (c.uri == nullptr) {
            EXPECT_EQ(server, nullptr);
        } else {
            ASSERT_NE(server, nullptr);
            EXPECT_EQ(server->Uri, c.uri);
        }
    }
}

} // namespace
} // namespace QX::Vantel::testing
