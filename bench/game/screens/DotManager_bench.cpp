// 10,000 DotManager.SendEvent calls of three values each, mapped for both networks (the MV network with its
// 26 common values) into the SDK stand-ins with log-server copies off, against a baseline loop that builds the
// same two parameter maps from the same values. Both sides are timed inside one benchmark, alternating which
// runs first. Counters give "send_ns" and "baseline_ns" per event and "ratio", the first over the second.

#include "game/screens/DotManager.h"

#include "bench/support/Alternation.h"
#include "game/bingo/RegisterTypes.h"
#include "game/screens/MorvoFixedDatas.h"
#include "platform/base/OrderedMap.h"
#include "platform/content/Resources.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/TypeRegistry.h"
#include "services/RegisterTypes.h"
#include "vantel/core/RegisterTypes.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Params = base::OrderedMap<std::string, std::optional<std::string>>;

void BM_SendEvent(benchmark::State& state)
{
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "bench_dotmanager";
    // Leftovers of a run that was cut short are removed first. The copy of RewardConfig.json
    // further down would throw if its target already existed.
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch / "resources");
    // Points the data folder into the scratch folder before the engine is reset and before
    // anything below can use it.
    setenv("BINGO_DATA_DIR", (scratch / "data").c_str(), 1);
    engine::Loop::Reset();
    QX::Vantel::RegisterTypes(engine::TypeRegistry::Main());
    BingoGame::RegisterTypes(engine::TypeRegistry::Main());
    Harbinet::RegisterTypes(engine::TypeRegistry::Main());
    BingoGame::MorvoFixedDatas::RegisterProviders();

    // These names are paired by index with the values of GetCommonParam, so that call must return
    // at least 26 values. The baseline reads them without a bounds check.
    std::vector<std::string> common;
    for (int i = 0; i < 26; ++i) {
        common.push_back("c" + std::to_string(i));
    }
    const std::vector<std::string> keys{"level", "cards", "score"};
    // Both networks share this one entry, but the common names are set for mMorvo alone. An event
    // therefore maps to 26 + 3 = 29 values there and to 3 values for mFlurry.
    const nlohmann::json entry = {{"MainKey", "level_begin"}, {"DynamicParamKeys", keys}};
    const nlohmann::json settings = {{"mIsEventTrackingModuleEnable", true},
                                     {"mEventTrackingSettings",
                                      {{"mMorvo",
                                        {{"mFixedParams", common},
                                         {"mFixedParamsProvider", BingoGame::MorvoFixedDatas::kTypeName},
                                         {"mETParams", nlohmann::json::array({entry})}}},
                                       {"mFlurry", {{"mETParams", nlohmann::json::array({entry})}}}}}};
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // settings are complete on disk before the content root is pointed at them.
    std::ofstream(scratch / "resources" / "HB_Settings.json") << settings.dump();
    std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() / "../../../Resources/RewardConfig.json",
                               scratch / "resources" / "RewardConfig.json");
    content::Resources::SetRoot(scratch / "resources");
    // Preferences go to a database in the scratch folder, which keeps the benchmark away from
    // those of a real game.
    engine::PlayerPrefs::Open((scratch / "prefs.sqlite").string());

    constexpr int kEvents = 10000;
    const std::vector<std::string> source{"12", "2", "0.50"};
    auto send = [&source] {
        for (int k = 0; k < kEvents; ++k) {
            // Every event gets its own copy, so source stays unchanged for later events and for
            // the baseline. Making the copy is part of the measured time.
            std::vector<std::string> values = source;
            BingoGame::DotManager::SendEvent("level_begin", values);
        }
    };
    // The maps live outside the loop and are cleared for each event instead of being built anew.
    Params morvo;
    Params flurry;
    auto baseline = [&] {
        for (int k = 0; k < kEvents; ++k) {
            // Fetched again for each event, so the baseline also carries the cost of gathering the
            // common values and the ratio shows what the mapping and sending add.
            const std::vector<std::string> values = BingoGame::DotManager::GetCommonParam();
            morvo.Clear();
            flurry.Clear();
            for (std::size_t i = 0; i < common.size(); ++i) {
                morvo.Set(common[i], values[i]);
            }
            for (std::size_t i = 0; i < keys.size(); ++i) {
                morvo.Set(keys[i], source[i]);
                flurry.Set(keys[i], source[i]);
            }
            // Makes the filled maps count as used; otherwise the optimizer could drop work whose
            // result is never read.
            benchmark::DoNotOptimize(morvo);
            benchmark::DoNotOptimize(flurry);
        }
    };
    double sendSeconds = 0;
    double baselineSeconds = 0;
    // There is no repeat loop here, because send and baseline each go through all 10,000 events
    // themselves.
    auto timed = [](auto&& work, double& total) {
        const auto start = Clock::now();
        work();
        const std::chrono::duration<double> spent = Clock::now() - start;
        total += spent.count();
        return spent.count();
    };
    bench::Alternation turns;
    for (auto _ : state) {
        double spent = 0;
        // Alternation chooses which side goes first. The send side stores its time in spent, so
        // the value passed on below is the send time whichever order was used.
        turns.Run([&] { spent = timed(send, sendSeconds); }, [&] { timed(baseline, baselineSeconds); });
        state.SetIterationTime(spent);
    }
    // With the four iterations fixed at the registration below this is 40,000 events, so 0.08
    // seconds of sending would give 2000 ns per event.
    const double events = static_cast<double>(state.iterations()) * kEvents;
    state.counters["send_ns"] = sendSeconds * 1e9 / events;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / events;
    // Guards the division when no baseline time was measured.
    state.counters["ratio"] = baselineSeconds > 0 ? sendSeconds / baselineSeconds : 0;

    // The database is closed before the scratch folder that holds its file is deleted at the end.
    engine::PlayerPrefs::Close();
    content::Resources::UnloadAll();
    content::Resources::SetRoot({});
    engine::Loop::Reset();
    std::filesystem::remove_all(scratch);
}
// Manual time makes the library report the send time passed to SetIterationTime. The fixed count
// keeps the run short, since one iteration already sends 10,000 events and builds as many baseline
// maps for each network.
BENCHMARK(BM_SendEvent)->UseManualTime()->Iterations(4);

} // namespace
