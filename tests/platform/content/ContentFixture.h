#pragma once
// A clean engine and a scratch folder for each content test: the test writes content files under
// root(), builds their catalog with BuildCatalog() and works with its own ContentSystem, which is destroyed
// (releasing its assets) before the engine is reset. Probe is a behaviour with a serialized field of every
// kind; Settings a data-asset type. Console output is silenced and log messages are kept in `logs`.

#include "platform/audio/AudioClip.h"
#include "platform/content/CatalogBuilder.h"
#include "platform/content/ContentException.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/Texture2D.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/ThreadPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace content::testing {

enum class Mood
{
    Calm,
    Angry
};

class Probe : public engine::MonoBehaviour
{
public:
    bool flag = false;
    int32_t count = 0;
    float speed = 0.0f;
    std::string label;
    Mood mood = Mood::Calm;
    engine::Vector3 offset;
    engine::Quaternion turn = engine::Quaternion::identity();
    engine::Color tint;
    std::vector<int32_t> numbers;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<Probe> peer;
    std::vector<engine::Ref<engine::Transform>> anchors;
    engine::Ref<TextAsset> note;

    // What the fields held when Awake ran, and how often it ran.
    std::string labelAtAwake = "(no Awake)";
    int awakeCount = 0;

protected:
    void Awake() override
    {
        labelAtAwake = label;
        ++awakeCount;
    }
};

class Settings : public engine::Object
{
public:
    int32_t m_TargetFrame = 60;
    std::string m_Name = "default";
    Mood m_Mood = Mood::Calm;
    engine::Ref<TextAsset> m_Note;
};

inline void RegisterTestTypes(engine::TypeRegistry& registry)
{
    engine::RegisterTypes(registry);
    if (registry.Find<Probe>() != nullptr) {
        return;
    }
    registry.Enum<Mood>("Tests.Content.Mood", engine::TypeGroup::Game, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    registry.Type<Probe>("Tests.Content.Probe", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("mood", &Probe::mood)
        .Field("offset", &Probe::offset)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("numbers", &Probe::numbers)
        .Field("target", &Probe::target)
        .Field("anchor", &Probe::anchor)
        .Field("peer", &Probe::peer)
        .Field("anchors", &Probe::anchors)
        .Field("note", &Probe::note);
    registry.Type<Settings>("Tests.Content.Settings", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("m_TargetFrame", &Settings::m_TargetFrame)
        .Field("m_Name", &Settings::m_Name)
        .Field("m_Mood", &Settings::m_Mood)
        .Field("m_Note", &Settings::m_Note);
}

// A PNG of width x height pixels, filled with one colour.
inline std::string Png(int width, int height)
{
    engine::Texture2D* texture = engine::Texture2D::Create(width, height);
    std::vector<engine::Color> pixels(static_cast<std::size_t>(width * height), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    texture->SetPixels(pixels);
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    engine::Object::DestroyImmediate(texture);
    return std::string(png.begin(), png.end());
}

// A 16-bit PCM WAV of `samples` frames of silence.
inline std::string Wav(uint16_t channels, uint32_t frequency, uint32_t samples)
{
    const auto le = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        }
        return out;
    };
    const uint32_t dataSize = samples * channels * 2;
    std::string wav = "RIFF" + le(36 + dataSize, 4) + "WAVE";
    wav += "fmt " + le(16, 4) + le(1, 2) + le(channels, 2) + le(frequency, 4) + le(frequency * channels * 2, 4) +
           le(channels * 2, 2) + le(16, 2);
    wav += "data" + le(dataSize, 4) + std::string(dataSize, '\0');
    return wav;
}

struct LogEntry
{
    engine::LogType type;
    std::string message;
};

class ContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::Reset();
        RegisterTestTypes(engine::TypeRegistry::Main());
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                logs.push_back({type, message});
            });
        std::string pattern = (std::filesystem::temp_directory_path() / "bingo-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch directory");
        }
        m_scratch = pattern;
        std::filesystem::create_directories(root());
        system = std::make_unique<ContentSystem>();
    }

    void TearDown() override
    {
        system.reset();
        Resources::UnloadAll();
        Resources::SetRoot({});
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        engine::Debug::SetConsoleEnabled(true);
        std::error_code ignored;
        std::filesystem::remove_all(m_scratch, ignored);
    }

    const std::filesystem::path& scratch() const { return m_scratch; }
    std::filesystem::path root() const { return m_scratch / "content"; }
    std::filesystem::path cache() const { return m_scratch / "cache"; }
    std::filesystem::path catalogFile() const { return m_scratch / "catalog.json"; }

    static void WriteFile(const std::filesystem::path& file, const std::string& bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string ReadFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Writes a file under the content root, keyed by its relative path.
    void Put(const std::string& key, const std::string& bytes) const { WriteFile(root() / key, bytes); }

    // Builds the catalog of root() into catalogFile() and initializes the system with it.
    Catalog BuildCatalog(const std::string& remoteCatalog = {}, const std::string& remoteBase = {})
    {
        CatalogBuilder builder;
        builder.AddRoot("content", root());
        builder.SetRemote(remoteCatalog, remoteBase);
        Catalog catalog = builder.Build(m_scratch);
        catalog.Save(catalogFile());
        system->Initialize(Options());
        return catalog;
    }
    ContentSettings Options() const
    {
        ContentSettings settings;
        settings.catalog = catalogFile();
        settings.cacheFolder = cache();
        return settings;
    }

    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step(0.02);
        }
    }
    // Steps frames until the task ends (worker reads and local requests take a few); fails the test when
    // it does not end within `limit` frames. Real time passes between frames so that worker threads and
    // the local server get their turn.
    template <class T> static void Finish(const tasks::Task<T>& task, int limit = 2000)
    {
        for (int frame = 0; frame < limit && !task.IsCompleted(); ++frame) {
            Step();
            if (!task.IsCompleted()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        ASSERT_TRUE(task.IsCompleted()) << "the task did not end within " << limit << " frames";
    }
    // The message of the task's failure; empty when it did not fail.
    template <class T> static std::string FailureOf(const tasks::Task<T>& task)
    {
        if (!task.IsFaulted()) {
            return {};
        }
        try {
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "?";
    }
    // The message of what f throws; empty when it throws nothing.
    template <class F> static std::string ThrownBy(F&& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    std::size_t CountLogs(engine::LogType type) const
    {
        std::size_t n = 0;
        for (const LogEntry& entry : logs) {
            n += entry.type == type ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<ContentSystem> system;
    std::vector<LogEntry> logs;

private:
    std::filesystem::path m_scratch;
};

} // namespace content::testing
