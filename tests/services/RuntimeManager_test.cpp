/*
 * Checks the start of the services: the "Harbinet" root object and its modules, the stored
 * installation time, and the wait for the login and A/B clients. The fixture's helpers reduce the
 * root to a list of component names, while Announcer plays a client whose flags the test flips
 * between frames. RuntimeManager::Init() takes effect once, so a test that wants a second start
 * has to reset the runtime first.
 */
#include "services/RuntimeManager.h"

#include "ServicesFixture.h"
#include "platform/base/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "services/Advertising.h"
#include "services/AppLifecycleManager.h"
#include "services/HB_Settings.h"
#include "services/IStartupAnnouncer.h"
#include "services/Misc.h"
#include "services/RuntimeHelper.h"
#include "tests/platform/base/TimeZoneScope.h"

#include <string>
#include <vector>

namespace Harbinet::testing {
namespace {

using base::DateTime;

class RuntimeManagerTest : public ServicesTest
{
protected:
    // Gives null when no object has the name. RootComponents() turns that into an empty list, so a
    // missing root shows up as a failed comparison and not as a crash.
    static engine::GameObject* Root()
    {
        for (engine::GameObject* go : engine::Object::FindObjectsOfType<engine::GameObject>(true)) {
            if (go->name() == "Harbinet") {
                return go;
            }
        }
        return nullptr;
    }

    static std::vector<std::string> RootComponents()
    {
        std::vector<std::string> names;
        engine::GameObject* root = Root();
        if (root == nullptr) {
            return names;
        }
        for (const engine::Component* component : root->components()) {
            if (dynamic_cast<const AppLifecycleManager*>(component) != nullptr) {
                names.push_back("AppLifecycleManager");
            } else if (dynamic_cast<const Advertising*>(component) != nullptr) {
                names.push_back("Advertising");
            } else if (dynamic_cast<const Misc*>(component) != nullptr) {
                // The Transform is left out of the list, while a component of any unlisted type
                // adds "other", so an unexpected module fails the comparison. The names keep the
                // component order, which is therefore checked as well.
                names.push_back("Misc");
            } else if (dynamic_cast<const engine::Transform*>(component) == nullptr) {
                names.push_back("other");
            }
        }
        return names;
    }
};

// A client of the start-up wait that announces once told to.
struct Announcer : IStartupAnnouncer
{
    bool available = true;
    bool announced = false;
    // Counted by the source lambda in the start-up wait test, not by this type.
    int fetched = 0;
    bool IsSdkAvail() const override { return available; }
    bool HasAnnounced() const override { return announced; }
};

TEST_F(RuntimeManagerTest, Init_BuildsTheRootWithTheLifecycleForwardingAndTheEnabledModules_Once)
{
    struct Case
    {
        const char* name;
        bool writeSettings;
        bool misc;
        std::vector<std::string> components;
        bool ads = false;
    } cases[] = {
        {"no settings", false, false, {"AppLifecycleManager"}},
        {"every flag false", true, false, {"AppLifecycleManager"}},
        {"miscellaneous module", true, true, {"AppLifecycleManager", "Misc"}},
        {"advert module", true, false, {"AppLifecycleManager", "Advertising"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to begin like a new start of the game: assets already loaded, files of the
        // previous case and the engine's state are cleared first. Otherwise Init() could find the
        // runtime already started and build nothing.
        content::Resources::UnloadAll();
        std::filesystem::remove_all(ResourcesFolder());
        std::filesystem::create_directories(ResourcesFolder());
        engine::Loop::Reset();
        sdk::SdkSettings::Override(options);
        // The advert case writes its one flag by hand, because Settings() ties that flag to the
        // tracking, login and other module flags. With neither flag set no file is written, which
        // is the "no settings" case.
        if (c.ads) {
            Write("HB_Settings", {{"mIsAdModuleEnable", true}});
        } else if (c.writeSettings) {
            Settings(c.misc);
        }
        int raised = 0;
        // Subscribed before Init(), because the count is checked right after that call, without a
        // frame in between.
        RuntimeManager::Initialized().Subscribe([&raised] { ++raised; });
        RuntimeManager::Init();
        EXPECT_TRUE(RuntimeManager::IsInitialized());
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(RuntimeHelper::Instance());
        EXPECT_EQ(RootComponents(), c.components);
        EXPECT_TRUE(AppLifecycleManager::Instance());

        // Different settings do not matter to a second call.
        HB_Settings::Reset();
        Settings(!c.misc);
        RuntimeManager::Init();
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(RootComponents(), c.components);
        EXPECT_EQ(engine::Object::FindObjectsOfType<AppLifecycleManager>(true).size(), 1u);
        Step();
        EXPECT_EQ(RootComponents(), c.components) << "and survive frames";
    }
}

TEST_F(RuntimeManagerTest, InstallationTime_IsStoredAtTheFirstStart_AndKeptLater_AsTheSameLocalTime)
{
    testing_zone::TimeZoneScope zone(testing_zone::kCentral);
    const std::string key = RuntimeManager::kInstallationTimestampKey;
    // Before the first start nothing is stored, and the missing value reads as the Unix epoch in
    // UTC. The kind thus tells it from a real installation time, which is local.
    EXPECT_EQ(RuntimeManager::GetAppInstallationTimestamp().Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(RuntimeManager::GetAppInstallationTimestamp().Kind(), base::DateTimeKind::Utc);

    const DateTime before = DateTime::Now();
    RuntimeManager::Init();
    const std::string stored = engine::PlayerPrefs::GetString(key);
    ASSERT_FALSE(stored.empty());
    // The binary form of a local time sets the top bit of the 64-bit value, so it prints as a
    // negative number.
    EXPECT_EQ(stored[0], '-') << "a local time in its binary form";
    const DateTime installed = RuntimeManager::GetAppInstallationTimestamp();
    EXPECT_EQ(installed.Kind(), base::DateTimeKind::Local);
    EXPECT_GE(installed.Ticks(), before.Ticks());
    EXPECT_LE(installed.Ticks(), DateTime::Now().Ticks());
    EXPECT_EQ(RuntimeHelper::GetAppInstallationTime().Ticks(), installed.Ticks());

    // Reopening the store makes the next read come from the file, and Reset() lets Init() do its
    // work again. Without both, an unchanged value would prove nothing about a later start.
    RestartPrefs();
    RuntimeManager::Reset();
    RuntimeManager::Init();
    EXPECT_EQ(engine::PlayerPrefs::GetString(key), stored) << "kept at a later start";
    EXPECT_EQ(RuntimeManager::GetAppInstallationTimestamp().Ticks(), installed.Ticks());
}

TEST_F(RuntimeManagerTest, InstallationTime_ThatIsNotADate_ReadsAsMissing_AndIsWrittenAgain)
{
    const std::string key = RuntimeManager::kInstallationTimestampKey;
    // Three ways to fail: no digits, digits followed by a letter, and a whole number whose tick
    // count lies beyond the last date that DateTime can hold.
    for (const char* stored : {"yesterday", "12x", "4611686018427387903"}) {
        SCOPED_TRACE(stored);
        RuntimeManager::Reset();
        engine::PlayerPrefs::SetString(key, stored);
        EXPECT_EQ(RuntimeManager::GetAppInstallationTimestamp().Ticks(), DateTime::UnixEpochTicks);
        EXPECT_FALSE(Logged(engine::LogType::Warning).empty());
        RuntimeManager::Init();
        EXPECT_NE(engine::PlayerPrefs::GetString(key), stored);
        EXPECT_GT(RuntimeManager::GetAppInstallationTimestamp().Ticks(), DateTime::UnixEpochTicks);
    }
}

TEST_F(RuntimeManagerTest, StartupWait_ReportsHalfPerAnnouncement_AndEndsWithOne)
{
    struct Case
    {
        const char* name;
        bool login;            // a backend client is there
        bool ab;               // an A/B client is there
        bool announcedAtStart; // both announced before the wait
        int loginFrame;        // frame of the user type (-1: never)
        int abFrame;           // frame of the groups (-1: never)
        // The progress values in order: one at the call, one per frame, and a closing 1. A client
        // that is absent counts as its half done, but with no clients at all only the closing
        // value is sent.
        std::vector<float> reported;
    } cases[] = {
        {"no clients", false, false, false, -1, -1, {1.0f}},
        {"both announced already", true, true, true, -1, -1, {1.0f, 1.0f}},
        {"user type first, then the groups", true, true, false, 1, 3, {0.0f, 0.0f, 0.5f, 0.5f, 1.0f, 1.0f}},
        {"no A/B client", true, false, false, 2, -1, {0.5f, 0.5f, 0.5f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Announcer login;
        Announcer ab;
        login.announced = ab.announced = c.announcedAtStart;
        RuntimeManager::SetLoginAnnouncer(c.login ? RuntimeManager::AnnouncerSource([&login] {
            ++login.fetched;
            return &login;
        })
                                                  : RuntimeManager::AnnouncerSource());
        RuntimeManager::SetABTestingAnnouncer(c.ab ? RuntimeManager::AnnouncerSource([&ab] { return &ab; })
                                                   : RuntimeManager::AnnouncerSource());
        std::vector<float> reported;
        tasks::Task<void> wait =
            RuntimeManager::WaitLoginAndABCallback([&reported](float p) { reported.push_back(p); });
        // A flag is set before the Step() of its frame, so that frame's report already counts it.
        // The limit of 10 frames keeps a wait that never ends from hanging the test.
        for (int frame = 0; frame < 10 && !wait.IsCompleted(); ++frame) {
            if (frame == c.loginFrame) {
                login.announced = true;
            }
            if (frame == c.abFrame) {
                ab.announced = true;
            }
            Step();
        }
        EXPECT_TRUE(wait.IsCompleted());
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(login.fetched, c.login ? 1 : 0) << "fetched once, which starts the client";
    }
}

TEST_F(RuntimeManagerTest, StartupWait_EndsAfterItsBound_NamingWhatIsMissing)
{
    Write("HB_Settings", {{"mStartUpWaitTimeOut", 2.0}});
    Announcer login;
    Announcer ab;
    RuntimeManager::SetLoginAnnouncer([&login] { return &login; });
    RuntimeManager::SetABTestingAnnouncer([&ab] { return &ab; });
    std::vector<float> reported;
    tasks::Task<void> wait = RuntimeManager::WaitLoginAndABCallback([&reported](float p) { reported.push_back(p); });
    // Only the A/B client announces, and after the wait has begun. The login client stays silent,
    // so the bound has to end the wait.
    ab.announced = true;
    // Six frames of 0.25 s make 1.5 s, still under the bound of 2 s. The further 1 s below brings
    // the total to 2.5 s and passes it.
    Run(1.5, 0.25);
    EXPECT_FALSE(wait.IsCompleted());
    Run(1.0, 0.25);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(reported.back(), 1.0f);
    // The last value but one shows the half that was reached when time ran out; the closing 1 is
    // sent all the same, so a loading screen can finish.
    EXPECT_EQ(reported[reported.size() - 2], 0.5f);
    const std::vector<std::string> warnings = Logged(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("without the user type"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("A/B"), std::string::npos);
}

} // namespace
} // namespace Harbinet::testing
