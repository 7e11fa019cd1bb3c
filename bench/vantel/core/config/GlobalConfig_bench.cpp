// The access to a loaded configuration asset against its baseline, a read of a live weak handle to the same
// asset: both are timed inside one benchmark, alternating which runs first. Counters give "config_ns" and
// "baseline_ns" per access and "ratio", config time over baseline time. After the first load an access is
// the same liveness test behind a call, so the ratio stays a small constant (about 3 in a debug build).

#include "platform/content/Resources.h"
#include "platform/engine/Loop.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/config/EngineConfig.h"
#include "vantel/core/RegisterTypes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

void BM_GlobalConfigInstance(benchmark::State& state)
{
    using QX::Vantel::Config::EngineConfig;
    engine::Loop::Reset();
    QX::Vantel::RegisterTypes(engine::TypeRegistry::Main());
    std::string pattern = (std::filesystem::temp_directory_path() / "bingo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a scratch directory");
        return;
    }
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / "EngineConfig.json") << "{}";
    content::Resources::SetRoot(folder);
    const engine::Ref<EngineConfig> baseline = EngineConfig::Instance();
    if (!baseline) {
        state.SkipWithError("the engine settings did not load");
        return;
    }

    constexpr int kBatch = 1000;
    double configSeconds = 0;
    double baselineSeconds = 0;
    bool configFirst = true;
    auto timed = [](auto&& work, double& total) {
        const auto start = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            benchmark::DoNotOptimize(work());
        }
        const std::chrono::duration<double> spent = Clock::now() - start;
        total += spent.count();
        return spent.count();
    };
    auto config = [] { return EngineConfig::Instance(); };
    auto plain = [&baseline] { return baseline.get(); };
    for (auto _ : state) {
        double spent;
        if (configFirst) {
            spent = timed(config, configSeconds);
            timed(plain, baselineSeconds);
        } else {
            timed(plain, baselineSeconds);
            spent = timed(config, configSeconds);
        }
        configFirst = !configFirst;
        state.SetIterationTime(spent);
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    state.counters["config_ns"] = configSeconds * 1e9 / calls;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / calls;
    state.counters["ratio"] = baselineSeconds > 0 ? configSeconds / baselineSeconds : 0;

    content::Resources::UnloadAll();
    content::Resources::SetRoot({});
    engine::Loop::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GlobalConfigInstance)->UseManualTime();

} // namespace
