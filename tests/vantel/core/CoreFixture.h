#pragma once
// A clean engine, host and built-in folder for each test of the application core. Built-in assets are
// written under a scratch "Resources" folder; remote ones under a scratch content root whose catalog the
// main content system reads. Console output is silenced, log messages (forgotten task failures among
// them) are kept in `logs`. TestModule<N> is a module whose initialisation can be held or made to fail;
// each N has its own instance slot, so every test uses its own N.

#include "platform/base/Exceptions.h"
#include "platform/content/CatalogBuilder.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/UnobservedHandler.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/scenes/CameraFade.h"
#include "vantel/core/config/GlobalConfigLoader.h"
#include "vantel/core/scenes/LoadingSceneManager.h"
#include "vantel/core/ModuleBase.h"
#include "vantel/core/RegisterTypes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace QX::Vantel::testing {

// What every TestModule<N> does, per N.
struct ModuleControls
{
    bool fail = false;
    std::optional<tasks::TaskCompletionSource<void>> gate;
    int inits = 0;
    int disposes = 0;
    bool lastDisposing = false;
};

inline std::vector<std::string>& InitJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

template <int N> class TestModule : public ModuleBase<TestModule<N>>
{
public:
    TestModule() = default;

    static ModuleControls& Controls()
    {
        static ModuleControls controls;
        return controls;
    }
    static std::string Name() { return "Tests.Core.Module" + std::to_string(N); }

protected:
    tasks::Task<void> InternalInitAsync() override
    {
        ModuleControls& controls = Controls();
        ++controls.inits;
        InitJournal().push_back("begin " + std::to_string(N));
        if (controls.gate) {
            co_await *controls.gate;
        }
        if (controls.fail) {
            throw base::InvalidOperationException("module " + std::to_string(N) + " failed");
        }
        InitJournal().push_back("end " + std::to_string(N));
    }
    void InternalDispose(bool disposing) override
    {
        ++Controls().disposes;
        Controls().lastDisposing = disposing;
    }
};

// Not a module, but creatable by name.
struct NotAModule
{
    static inline int created = 0;
    NotAModule() { ++created; }
};

// A module whose constructor fails.
class FailingConstructorModule : public ModuleBase<FailingConstructorModule>
{
public:
    FailingConstructorModule() { throw base::InvalidOperationException("constructor failed"); }

protected:
    tasks::Task<void> InternalInitAsync() override { co_return; }
    void InternalDispose(bool) override {}
};

// A module that derives from another module class.
class DerivedModule : public TestModule<90>
{
};

template <int N>
void RegisterModule(engine::TypeRegistry& registry, engine::TypeGroup group = engine::TypeGroup::Framework)
{
    if (registry.Find<TestModule<N>>() == nullptr) {
        registry.Type<TestModule<N>>(TestModule<N>::Name(), group).template Base<IModule>().Factory();
    }
}

class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RestartEngine();
        RegisterTypes(engine::TypeRegistry::Main());
        engine::Debug::SetConsoleEnabled(false);
        tasks::SetUnobservedHandler([](std::exception_ptr failure) { engine::Debug::LogException(failure); });
        std::string pattern = (std::filesystem::temp_directory_path() / "bingo-core-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch directory");
        }
        m_scratch = pattern;
        std::filesystem::create_directories(builtIn());
        std::filesystem::create_directories(contentRoot());
        content::Resources::SetRoot(builtIn());
        ApplicationManager::Reset();
        Config::GlobalConfigLoader::SetRemoteLoader({});
        InitJournal().clear();
    }

    void TearDown() override
    {
        // The fade's overlay and the loader's state live outside every scene.
        CameraFade::Reset();
        LoadingSceneManager::Reset();
        ApplicationManager::Reset();
        Config::GlobalConfigLoader::SetRemoteLoader({});
        content::ContentSystem::Main().Reset();
        content::Resources::UnloadAll();
        content::Resources::SetRoot({});
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        engine::Screen::Reset();
        tasks::SetUnobservedHandler({});
        engine::Debug::SetConsoleEnabled(true);
        std::error_code ignored;
        std::filesystem::remove_all(m_scratch, ignored);
    }

    // A fresh engine (built-in assets unloaded first), with the log kept from here on.
    void RestartEngine()
    {
        content::Resources::UnloadAll();
        engine::Loop::Reset();
        logs.clear();
        engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                logs.push_back({type, message});
            });
    }

    std::filesystem::path builtIn() const { return m_scratch / "Resources"; }
    std::filesystem::path contentRoot() const { return m_scratch / "content"; }

    static void WriteFile(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    void PutBuiltIn(const std::string& name, const std::string& json) const
    {
        WriteFile(builtIn() / (name + ".json"), json);
    }
    // Writes content files (key -> text) and starts the main content system over them.
    void PutContent(const std::vector<std::pair<std::string, std::string>>& files) const
    {
        for (const auto& [key, text] : files) {
            WriteFile(contentRoot() / key, text);
        }
        content::CatalogBuilder builder;
        builder.AddRoot("content", contentRoot());
        builder.Build(m_scratch).Save(m_scratch / "catalog.json");
        content::ContentSettings settings;
        settings.catalog = m_scratch / "catalog.json";
        settings.cacheFolder = m_scratch / "cache";
        content::ContentSystem::Main().Initialize(settings);
    }
    // The engine settings naming these modules.
    void PutEngineConfig(const std::vector<std::string>& preload, bool autoStart = true) const
    {
        std::string list;
        for (const std::string& name : preload) {
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
        }
        PutBuiltIn("EngineConfig", std::string(R"({"m_IsRuntimeAutoInitializationEnabled": )") +
                                       (autoStart ? "true" : "false") + R"(, "mRegisterModulesPreload": [)" + list +
                                       "]}");
    }
    // Runs the engine's start (with the core's start hooks) over an empty first scene.
    static void StartEngine()
    {
        engine::SceneManager::AddBuiltInScene("Launch", [](engine::Scene) {});
        AddStartHooks();
        engine::Loop::Start("Launch");
    }

    std::vector<std::string> Messages(engine::LogType type) const
    {
        std::vector<std::string> found;
        for (const auto& entry : logs) {
            if (entry.type == type) {
                found.push_back(entry.message);
            }
        }
        return found;
    }

    struct LogEntry
    {
        engine::LogType type;
        std::string message;
    };
    std::vector<LogEntry> logs;

private:
    std::filesystem::path m_scratch;
};

} // namespace QX::Vantel::testing
