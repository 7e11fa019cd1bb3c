/*
 * Checks the application-wide state: data and cache paths chosen from environment variables, pause
 * and focus events, the quitting sequence and the identity of the main thread. This state is
 * static and outlives a test, so the fixture resets it before and after each one. Tests that
 * change the environment reset it again before they ask for a path.
 */
#include "platform/engine/Application.h"

#include "platform/engine/PlayerPrefs.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "tests/platform/engine/LogCapture.h"
#include "tests/platform/engine/ScratchDirectory.h"
#include "tests/platform/engine/SqliteConnection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }

    test::ScratchDirectory m_dir;
    // Declared after m_dir and so destroyed before it: the old variable values are back by the
    // time the directory object goes.
    test::EnvironmentScope m_environment;
};

TEST_F(ApplicationTest, PersistentDataPath_ChosenByEnvironment_AndCreated)
{
    const std::string root = m_dir.Path().string();
    struct Case
    {
        const char* name;
        // An unset optional removes the variable for that case.
        std::optional<std::string> dataDir, xdgDataHome, home;
        std::string expected;
    };
    // Precedence runs from BINGO_DATA_DIR, used as it is, through XDG_DATA_HOME to HOME, the last
    // two with a Bingo folder added. The last case uses home2, since the folder under home already
    // exists from the case before and would satisfy the directory check by itself.
    const Case cases[] = {
        {"data dir wins", root + "/own", root + "/xdg", root + "/home", root + "/own"},
        {"xdg data home", std::nullopt, root + "/xdg", root + "/home", root + "/xdg/Bingo"},
        {"empty data dir is unset", "", root + "/xdg", root + "/home", root + "/xdg/Bingo"},
        {"home default", std::nullopt, std::nullopt, root + "/home", root + "/home/.local/share/Bingo"},
        {"relative xdg ignored", std::nullopt, "relative/xdg", root + "/home2", root + "/home2/.local/share/Bingo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_environment.Set("BINGO_DATA_DIR", c.dataDir);
        m_environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        m_environment.Set("HOME", c.home);
        // Must follow the variables, so that no path chosen for the previous case carries over.
        Application::Reset();
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(ApplicationTest, TemporaryCachePath_UnderXdgCacheHomeElseTmp)
{
    m_environment.Set("XDG_CACHE_HOME", m_dir.File("cache"));
    Application::Reset();
    EXPECT_EQ(Application::temporaryCachePath(), m_dir.File("cache") + "/Bingo");
    EXPECT_TRUE(fs::is_directory(m_dir.File("cache/Bingo")));

    m_environment.Set("XDG_CACHE_HOME", std::nullopt);
    Application::Reset();
    EXPECT_EQ(Application::temporaryCachePath(), "/tmp/Bingo");
}

TEST_F(ApplicationTest, SetPausedAndFocused_RaiseOnlyOnChange)
{
    // One entry per raised event: the five calls below raise three, as the repeated pause and the
    // first focus call change nothing.
    std::vector<bool> pauses, focuses;
    Application::pauseChanged() += [&](bool paused) { pauses.push_back(paused); };
    Application::focusChanged() += [&](bool focused) { focuses.push_back(focused); };

    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetFocused(true); // focused from the start
    Application::SetFocused(false);
    Application::SetPaused(false);

    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false}));
    EXPECT_TRUE(Application::isFocused() == false && Application::isPaused() == false);
}

TEST_F(ApplicationTest, NotifyQuitting_FailingSubscriber_StillSavesPreferencesOnce)
{
    PlayerPrefs::Open(m_dir.File("prefs.sqlite"));
    test::LogCapture log;
    int calls = 0;
    // The preference is written before the throw, so finding it on disk later shows that saving
    // comes after the subscribers and survives their failure.
    Application::quitting() += [&] {
        ++calls;
        PlayerPrefs::SetInt("written while quitting", 1);
        throw std::runtime_error("subscriber failed");
    };
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());

    Application::NotifyQuitting();
    // The second call must not run the subscriber again, which calls == 1 confirms.
    Application::NotifyQuitting();

    EXPECT_EQ(calls, 1);
    ASSERT_EQ(log.Of(LogType::Exception).size(), 1u);
    EXPECT_NE(log.Of(LogType::Exception)[0].condition.find("subscriber failed"), std::string::npos);
    // Read through a separate connection while PlayerPrefs is still open, so the row cannot have
    // been written by Close.
    EXPECT_EQ(test::SqliteConnection(m_dir.File("prefs.sqlite")).CountRows("written while quitting"), 1);
    PlayerPrefs::Close();
}

TEST_F(ApplicationTest, IsMainThread_FirstInitialiserIsMain_UntilReset)
{
    Application::InitializeMainThread();
    // Starts as true, so the check below fails unless the thread really stores false. The join
    // makes reading it here free of a race.
    bool otherIsMain = true;
    std::thread([&] {
        Application::InitializeMainThread(); // too late: the main thread is already set
        otherIsMain = Application::IsMainThread();
    }).join();
    EXPECT_TRUE(Application::IsMainThread());
    EXPECT_FALSE(otherIsMain);

    Application::ResetMainThread();
    // After the reset the first caller wins again, and this time it is the other thread, so the
    // test's own thread stops being the main one.
    std::thread([] { Application::InitializeMainThread(); }).join();
    EXPECT_FALSE(Application::IsMainThread());
}

} // namespace
} // namespace engine
