// The large-number text of integers against std::to_chars of the same values (the plain digits it is cut
// from), both timed inside one benchmark so that they share the machine's state. The reported time is that
// of one pass over the values; the "ratio" counter is our time over the baseline's, "ours_ns" and
// "baseline_ns" the times per value.

#include "vantel/utils/MathUtils.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using QX::Vantel::Utils::MathUtils;

// Gold balances and prices of the kind shown on screen.
constexpr std::array<std::int32_t, 12> kValues = {0,      250,     999,   1000,     1234,      56789,
                                                  999999, 1500000, -2500, 73000000, 999999999, 2147483647};

void BM_ToLargeNum(benchmark::State& state)
{
    double oursSeconds = 0;
    double baselineSeconds = 0;
    bool oursFirst = true;
    auto runOurs = [&] {
        const auto start = Clock::now();
        for (const std::int32_t v : kValues) {
            std::string text = MathUtils::ToLargeNum(v);
            benchmark::DoNotOptimize(text.data());
        }
        const std::chrono::duration<double> spent = Clock::now() - start;
        oursSeconds += spent.count();
        return spent.count();
    };
    auto runBaseline = [&] {
        const auto start = Clock::now();
        for (const std::int32_t v : kValues) {
            char buffer[16];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
            std::string text(buffer, result.ptr);
            benchmark::DoNotOptimize(text.data());
        }
        const std::chrono::duration<double> spent = Clock::now() - start;
        baselineSeconds += spent.count();
    };
    for (auto _ : state) {
        // Alternate which side runs first, so neither always meets a warmer cache.
        double spent;
        if (oursFirst) {
            spent = runOurs();
            runBaseline();
        } else {
            runBaseline();
            spent = runOurs();
        }
        oursFirst = !oursFirst;
        state.SetIterationTime(spent);
    }
    const double values = static_cast<double>(state.iterations()) * kValues.size();
    state.counters["ratio"] = baselineSeconds > 0 ? oursSeconds / baselineSeconds : 0;
    state.counters["ours_ns"] = oursSeconds * 1e9 / values;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / values;
}

BENCHMARK(BM_ToLargeNum)->UseManualTime();

} // namespace
