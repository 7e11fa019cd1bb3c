// Appending 10,000 analytics records through the stand-ins (an event with three parameters handed to the
// analytics agent, kept in memory and written to its JSON-lines file one line per write) against a plain
// buffered write of the same lines to one file, both timed inside one benchmark so that they share the
// machine's state. The reported time is that of the 10,000 records through the stand-ins; the counters give
// "record_ns" per record, "baseline_ns" per baseline line and "ratio", stand-in time over baseline time:
// the price of writing each line as it comes, so that a crash loses none of them.

#include "platform/sdk/AnalyticsLog.h"

#include "bench/support/Alternation.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Flurry.h"
#include "platform/sdk/SdkSettings.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "tests/platform/engine/ScratchDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRecords = 10000;

void BM_AnalyticsRecords_StandInsVersusBufferedWrite(benchmark::State& state)
{
    engine::test::ScratchDirectory data;
    engine::test::EnvironmentScope environment;
    environment.Set("BINGO_DATA_DIR", data.Path().string());
    engine::Application::Reset();
    sdk::SdkOptions options;
    options.mAnalyticsFileLimit = 1 << 30;
    sdk::SdkSettings::Override(options);

    std::vector<sdk::SdkParams> params;
    params.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        params.push_back({{"level", std::to_string(i % 50)}, {"card", std::to_string(i % 4 + 1)}, {"cost", "1.5"}});
    }
    // The baseline writes the very lines the stand-ins write, made once beforehand.
    sdk::AnalyticsLog& log = sdk::AnalyticsLog::Instance();
    log.Reset();
    for (int i = 0; i < kRecords; ++i) {
        sdk::Flurry::LogEvent("complete_bingo", params[static_cast<std::size_t>(i)]);
    }
    std::vector<std::string> lines;
    {
        std::ifstream in(sdk::AnalyticsLog::FileOf("Flurry"));
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line + "\n");
        }
    }
    const std::filesystem::path baselineFile = data.Path() / "baseline.jsonl";

    double standInSeconds = 0;
    double baselineSeconds = 0;
    bench::Alternation alternation;
    for (auto _ : state) {
        log.Reset();
        std::filesystem::remove(sdk::AnalyticsLog::FileOf("Flurry"));
        std::filesystem::remove(baselineFile);
        double spent = 0;
        alternation.Run(
            [&] {
                const auto start = Clock::now();
                for (int i = 0; i < kRecords; ++i) {
                    sdk::Flurry::LogEvent("complete_bingo", params[static_cast<std::size_t>(i)]);
                }
                spent = std::chrono::duration<double>(Clock::now() - start).count();
                standInSeconds += spent;
            },
            [&] {
                const auto start = Clock::now();
                {
                    std::ofstream out(baselineFile, std::ios::app);
                    for (const std::string& line : lines) {
                        out << line;
                    }
                }
                baselineSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            });
        state.SetIterationTime(spent);
    }
    log.Reset();
    sdk::SdkSettings::Reset();
    const double records = static_cast<double>(state.iterations()) * kRecords;
    state.counters["record_ns"] = standInSeconds * 1e9 / records;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / records;
    state.counters["ratio"] = baselineSeconds > 0 ? standInSeconds / baselineSeconds : 0;
}

BENCHMARK(BM_AnalyticsRecords_StandInsVersusBufferedWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
