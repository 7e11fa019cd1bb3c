// The main thread's cost of a frame that writes preferences, against the same frame writing none, timed
// side by side in the same run (the order alternates). The frame is the engine's reference frame of
// Loop_bench (10,000 behaviours with an Update), one behaviour of which writes the given number of keys,
// each to a new value, followed by the end-of-frame hand-over of the changes to the writer thread, which
// commits them to its file meanwhile. Counter "ratio" is the writing frame's time over the quiet frame's
// (target: at most 1.2); with 0 keys both frames are alike, which shows the noise of the measure.

#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBehaviours = 10000;

int64_t g_sink = 0;

class Ticker : public engine::MonoBehaviour
{
protected:
    void Update() override
    {
        ++g_sink;
        benchmark::ClobberMemory();
    }
};

// Writes every key when asked to, as a game writes its progress.
class PrefsWriter : public engine::MonoBehaviour
{
public:
    std::vector<std::string> keys;
    bool writing = false;
    int32_t value = 0;

protected:
    void Update() override
    {
        if (!writing)
            return;
        ++value;
        for (const std::string& key : keys)
            engine::PlayerPrefs::SetInt(key, value);
    }
};

void BM_FrameWritingPrefs_AgainstAQuietFrame(benchmark::State& state)
{
    std::string pattern = (fs::temp_directory_path() / "bingo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a scratch directory");
        return;
    }
    const fs::path dir = pattern;
    engine::Loop::Reset();
    engine::RegisterTypes(engine::TypeRegistry::Main());
    engine::Debug::SetConsoleEnabled(false);
    engine::PlayerPrefs::Open((dir / "prefs.sqlite").string());
    for (int i = 0; i < kBehaviours / 10; ++i) {
        engine::GameObject* go = engine::GameObject::Create("ticker");
        for (int j = 0; j < 10; ++j)
            go->AddComponent<Ticker>();
    }
    PrefsWriter* writer = engine::GameObject::Create("writer")->AddComponent<PrefsWriter>();
    for (int i = 0; i < state.range(0); ++i)
        writer->keys.push_back("Bench.Key" + std::to_string(i));
    engine::Loop::Step(0.02); // Start runs once, outside the measurement

    Clock::duration writingTime{};
    Clock::duration quietTime{};
    bool writingFirst = false;
    for (auto _ : state) {
        writingFirst = !writingFirst;
        for (const bool writing : {writingFirst, !writingFirst}) {
            writer->writing = writing;
            const auto start = Clock::now();
            engine::Loop::Step(0.02);
            (writing ? writingTime : quietTime) += Clock::now() - start;
        }
        benchmark::DoNotOptimize(g_sink);
    }
    engine::PlayerPrefs::Close();
    engine::Loop::Reset();
    std::error_code ignored;
    fs::remove_all(dir, ignored);

    const double writingNs = std::chrono::duration<double, std::nano>(writingTime).count();
    const double quietNs = std::chrono::duration<double, std::nano>(quietTime).count();
    const double frames = static_cast<double>(state.iterations());
    state.counters["writing_us"] = writingNs / frames / 1000.0;
    state.counters["quiet_us"] = quietNs / frames / 1000.0;
    state.counters["ratio"] = quietNs > 0.0 ? writingNs / quietNs : 0.0;
}
BENCHMARK(BM_FrameWritingPrefs_AgainstAQuietFrame)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
