// Generating a four-card random round (cards column by column with the kept numbers, the mark plan, the calls
// with the planned hits) against its baseline, drawing the same 132 numbers (4 x 25 card numbers and 32 calls)
// from 1-75 without any rule: both are timed inside one benchmark, alternating which runs first. Counters give
// "random_ns" and "baseline_ns" per round and "ratio", the first over the second.

#include "game/bingo/CallAndCardData_Random.h"

#include "bench/support/Alternation.h"
#include "game/bingo/RegisterTypes.h"
#include "platform/content/Resources.h"
#include "platform/engine/Loop.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/math/Random.h"
#include "vantel/core/RegisterTypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void BM_RandomRoundFourCards(benchmark::State& state)
{
    engine::Loop::Reset();
    QX::Vantel::RegisterTypes(engine::TypeRegistry::Main());
    BingoGame::RegisterTypes(engine::TypeRegistry::Main());
    const std::filesystem::path shipped = std::filesystem::path(__FILE__).parent_path() / "../../../Resources";
    content::Resources::SetRoot(shipped);
    BingoGame::RandomCall table;
    table.callNumberRange = {24, 28};
    table.ReduceNumberRange = std::vector<BingoGame::IntPair>(5, BingoGame::IntPair{2, 4});
    try {
        BingoGame::CallAndCardHandle probe =
            BingoGame::CreateCallAndCard<BingoGame::CallAndCardData_Random>(BingoGame::CardNumber::four, table);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    engine::Random::InitState(3);

    constexpr int kBatch = 200;
    double randomSeconds = 0;
    double baselineSeconds = 0;
    auto timed = [](auto&& work, double& total) {
        const auto start = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            work();
        }
        const std::chrono::duration<double> spent = Clock::now() - start;
        total += spent.count();
        return spent.count();
    };
    auto round = [&table] {
        BingoGame::CallAndCardHandle set =
            BingoGame::CreateCallAndCard<BingoGame::CallAndCardData_Random>(BingoGame::CardNumber::four, table);
        benchmark::DoNotOptimize(set->GetCallNumbers());
    };
    auto plain = [] {
        std::vector<std::vector<int32_t>> cards(4);
        for (std::vector<int32_t>& card : cards) {
            for (int i = 0; i < 25; ++i) {
                card.push_back(engine::Random::Range(1, 76));
            }
        }
        std::vector<int32_t> calls;
        for (int i = 0; i < 32; ++i) {
            calls.push_back(engine::Random::Range(1, 76));
        }
        benchmark::DoNotOptimize(cards);
        benchmark::DoNotOptimize(calls);
    };
    bench::Alternation alternation;
    for (auto _ : state) {
        double spent = 0;
        alternation.Run([&] { spent = timed(round, randomSeconds); }, [&] { timed(plain, baselineSeconds); });
        state.SetIterationTime(spent);
    }
    const double rounds = static_cast<double>(state.iterations()) * kBatch;
    state.counters["random_ns"] = randomSeconds * 1e9 / rounds;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / rounds;
    state.counters["ratio"] = baselineSeconds > 0 ? randomSeconds / baselineSeconds : 0;

    content::Resources::UnloadAll();
    content::Resources::SetRoot({});
    engine::Loop::Reset();
}
BENCHMARK(BM_RandomRoundFourCards)->UseManualTime();

} // namespace
