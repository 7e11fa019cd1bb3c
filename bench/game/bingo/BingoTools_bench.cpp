// The bingo test over four cards and the twelve shipped patterns against its baseline, a plain bitmask test of
// the same marked cells against precomputed pattern masks: both are timed inside one benchmark, alternating
// which runs first. Counters give "isbingo_ns" and "baseline_ns" per four-card test and "ratio", the first
// over the second.

#include "game/bingo/BingoTools.h"

#include "game/bingo/RegisterTypes.h"
#include "platform/content/Resources.h"
#include "platform/engine/Loop.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/RegisterTypes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void BM_IsBingoFourCards(benchmark::State& state)
{
    engine::Loop::Reset();
    QX::Vantel::RegisterTypes(engine::TypeRegistry::Main());
    BingoGame::RegisterTypes(engine::TypeRegistry::Main());
    const std::filesystem::path shipped =
        std::filesystem::path(__FILE__).parent_path() / "../../../Resources/BingoConfig.json";
    // The root has to be set before BingoConfig is asked for, since the settings are read from it.
    content::Resources::SetRoot(shipped.parent_path());
    const BingoGame::BingoConfig* config = BingoGame::BingoTools::BingoConfig();
    // A different pattern count would make the ratio incomparable with earlier runs, so the
    // benchmark is skipped with an error instead of timing other work.
    if (config == nullptr || config->BingoInGridIds.size() != 12) {
        state.SkipWithError("the shipped board settings did not load");
        return;
    }
    std::vector<uint32_t> masks;
    for (const BingoGame::BingoInGridId& pattern : config->BingoInGridIds) {
        uint32_t mask = 0;
        for (int32_t cell : pattern.GridId) {
            // Each cell number becomes one bit, so a pattern of cells 1 and 3 gives 2 + 8 = 10.
            // Cell numbers must stay below 32 to fit the mask. The cards below use 1 to 25, which
            // leaves bit 0 unused.
            mask |= uint32_t{1} << cell;
        }
        masks.push_back(mask);
    }
    // Four cards half way through a round: a row, a diagonal, nothing, and a column with scattered cells.
    const std::vector<std::vector<int32_t>> cards = {{1, 6, 11, 16, 21, 3, 9, 14, 25},
                                                     {1, 7, 13, 19, 25, 2, 8, 22},
                                                     {4, 10, 12, 18, 23, 5},
                                                     {11, 12, 13, 14, 15, 1, 20, 24, 6, 17}};
    std::vector<uint32_t> marked;
    for (const std::vector<int32_t>& card : cards) {
        uint32_t bits = 0;
        for (int32_t cell : card) {
            bits |= uint32_t{1} << cell;
        }
        marked.push_back(bits);
    }

    // One clock reading covers 1000 repeats, so the cost of reading the clock hardly counts in the
    // result.
    constexpr int kBatch = 1000;
    double testSeconds = 0;
    double baselineSeconds = 0;
    bool testFirst = true;
    // Adds the batch's time to the running total for the counters and also returns it for the
    // iteration that is being timed.
    auto timed = [](auto&& work, double& total) {
        const auto start = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            work();
        }
        const std::chrono::duration<double> spent = Clock::now() - start;
        total += spent.count();
        return spent.count();
    };
    auto isBingo = [&cards] {
        for (const std::vector<int32_t>& card : cards) {
            // Keeps the optimizer from dropping a call whose result is not used.
            benchmark::DoNotOptimize(BingoGame::BingoTools::IsBingo(card));
        }
    };
    auto plain = [&marked, &masks] {
        for (uint32_t bits : marked) {
            // The indexes of the matching patterns are collected in a new vector, so the baseline
            // pays for building a result as well as for the mask tests.
            std::vector<int32_t> result;
            for (std::size_t i = 0; i < masks.size(); ++i) {
                // A pattern matches when none of its bits is missing: mask 10 matches bits 14,
                // since 14 & 10 is 10, but not bits 6, where 2 is left.
                if ((bits & masks[i]) == masks[i]) {
                    result.push_back(static_cast<int32_t>(i));
                }
            }
            benchmark::DoNotOptimize(result);
        }
    };
    for (auto _ : state) {
        double spent;
        if (testFirst) {
            spent = timed(isBingo, testSeconds);
            timed(plain, baselineSeconds);
        } else {
            timed(plain, baselineSeconds);
            spent = timed(isBingo, testSeconds);
        }
        // Swapping the order evens out what the first side does to caches and clock speed for the
        // second.
        testFirst = !testFirst;
        // Just the bingo test's share is reported as the iteration's time; the baseline appears in
        // the counters alone.
        state.SetIterationTime(spent);
    }
    // One call means all four cards. Ten iterations make 10,000 calls, so 0.02 seconds in total
    // would give 2000 ns per call.
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    state.counters["isbingo_ns"] = testSeconds * 1e9 / calls;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / calls;
    state.counters["ratio"] = baselineSeconds > 0 ? testSeconds / baselineSeconds : 0;

    // Content, root and engine state are shared by the whole process, so they are put back before
    // another benchmark runs.
    content::Resources::UnloadAll();
    content::Resources::SetRoot({});
    engine::Loop::Reset();
}
BENCHMARK(BM_IsBingoFourCards)->UseManualTime();

} // namespace
