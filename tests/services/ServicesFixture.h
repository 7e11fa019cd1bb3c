#pragma once
// A clean engine for each services test: the stand-ins' fixture (scratch data folder, engine reset around
// the test), the services' types registered, built-in assets read from a scratch folder the test writes
// (Settings() and Write()), every log message captured, and no announcer for the start-up wait.

#include "platform/content/Resources.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/RegisterTypes.h"
#include "services/RuntimeManager.h"
#include "tests/platform/engine/LogCapture.h"
#include "tests/platform/sdk/SdkFixture.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Harbinet::testing {

class ServicesTest : public sdk::testing::SdkTest
{
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        Harbinet::RegisterTypes(engine::TypeRegistry::Main());
        std::filesystem::create_directories(ResourcesFolder());
        content::Resources::SetRoot(ResourcesFolder());
        engine::PlayerPrefs::Open(PrefsFile());
        m_log.emplace();
    }

    // Steps frames of dt, with a short real pause after each so the local backend can answer, until done
    // gives true or `seconds` of real time have passed; whether done gave true.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 10.0, double dt = 1.0 / 60.0)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= until) {
                return false;
            }
            engine::Loop::Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // As StepUntil, but bounded by `seconds` of frame time, and pausing `pause` of real time per frame.
    static bool StepFramesUntil(const std::function<bool()>& done, double seconds, double dt,
                                std::chrono::milliseconds pause = std::chrono::milliseconds(1))
    {
        for (double t = 0.0; t < seconds; t += dt) {
            if (done()) {
                return true;
            }
            engine::Loop::Step(dt);
            std::this_thread::sleep_for(pause);
        }
        return done();
    }

    void TearDown() override
    {
        RuntimeManager::SetLoginAnnouncer({});
        RuntimeManager::SetABTestingAnnouncer({});
        content::Resources::UnloadAll();
        content::Resources::SetRoot({});
        engine::PlayerPrefs::Close();
        m_log.reset();
        SdkTest::TearDown();
        engine::Debug::SetConsoleEnabled(false);
    }

    std::string ResourcesFolder() const
    {
        return (std::filesystem::path(DataFolder()).parent_path() / "resources").string();
    }
    std::string PrefsFile() const
    {
        return (std::filesystem::path(DataFolder()).parent_path() / "prefs.sqlite").string();
    }

    // Commits the frame's preferences and opens the store again, as a new start of the game would.
    void RestartPrefs() const
    {
        Step();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(PrefsFile());
    }

    // Writes the built-in asset name.
    void Write(const std::string& name, const nlohmann::json& members) const
    {
        std::ofstream(ResourcesFolder() + "/" + name + ".json") << members.dump();
    }
    // Writes "HB_Settings" with the module flags, and the crash reporter's key when given.
    void Settings(bool misc, const std::string& crashKey = "crash-key", bool others = false) const
    {
        Write("HB_Settings", {{"mIsAdModuleEnable", others},
                              {"mIsPBAModuleEnable", others},
                              {"mIsEventTrackingModuleEnable", others},
                              {"mIsLoginModuleEnable", others},
                              {"mIsMiscModuleEnable", misc},
                              {"mMiscSettings", {{"mBugsnag", {{"mAppKey", {{"mAndroidId", crashKey}}}}}}}});
    }

    // The messages of a type logged so far.
    std::vector<std::string> Logged(engine::LogType type) const
    {
        std::vector<std::string> texts;
        for (const engine::test::LoggedMessage& message : m_log->Of(type)) {
            texts.push_back(message.condition);
        }
        return texts;
    }

private:
    std::optional<engine::test::LogCapture> m_log;
};

} // namespace Harbinet::testing
