// The list text and the digit strip against hand-written baselines over the same inputs: a to_chars join
// for ArrayToString, and a byte loop keeping ASCII digits for the regular-expression strip. Both sides are
// timed inside one benchmark so that they share the machine's state; the reported time is that of a batch
// of kBatch calls, the "ratio" counter is our time over the baseline's, "ours_ns" and "baseline_ns" the
// times per call.

#include "vantel/utils/StringUtils.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using QX::Vantel::StringUtils;

constexpr int kBatch = 64;

template <typename Ours, typename Baseline> void AgainstBaseline(benchmark::State& state, Ours ours, Baseline baseline)
{
    double oursSeconds = 0;
    double baselineSeconds = 0;
    bool oursFirst = true;
    auto timed = [](auto&& work, double& total) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            std::string text = work();
            benchmark::DoNotOptimize(text.data());
        }
        const std::chrono::duration<double> spent = Clock::now() - start;
        total += spent.count();
        return spent.count();
    };
    for (auto _ : state) {
        // Alternate which side runs first, so neither always meets a warmer cache.
        double spent;
        if (oursFirst) {
            spent = timed(ours, oursSeconds);
            timed(baseline, baselineSeconds);
        } else {
            timed(baseline, baselineSeconds);
            spent = timed(ours, oursSeconds);
        }
        oursFirst = !oursFirst;
        state.SetIterationTime(spent);
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    state.counters["ratio"] = baselineSeconds > 0 ? oursSeconds / baselineSeconds : 0;
    state.counters["ours_ns"] = oursSeconds * 1e9 / calls;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / calls;
}

// A stored card order: 25 cell numbers of a bingo card.
std::vector<std::int32_t> CardOrder()
{
    std::vector<std::int32_t> order;
    for (std::int32_t i = 0; i < 25; ++i)
        order.push_back((i * 37 + 11) % 75 + 1);
    return order;
}

void BM_ArrayToString(benchmark::State& state)
{
    const std::vector<std::int32_t> order = CardOrder();
    AgainstBaseline(
        state, [&] { return StringUtils::ArrayToString(order, ","); },
        [&] {
            std::string out = "[";
            char buffer[16];
            for (const std::int32_t value : order) {
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
                out.append(buffer, result.ptr);
                out += ',';
            }
            out.back() = ']';
            return out;
        });
}

void BM_StripNonDigit(benchmark::State& state)
{
    const std::string text = "Order #A-2024/11 paid 1,234.50 USD on 2024-11-30 at 14:05";
    AgainstBaseline(
        state, [&] { return StringUtils::StripNonDigit(text); },
        [&] {
            std::string out;
            for (const char c : text) {
                if (c >= '0' && c <= '9')
                    out += c;
            }
            return out;
        });
}

BENCHMARK(BM_ArrayToString)->UseManualTime();
BENCHMARK(BM_StripNonDigit)->UseManualTime();

} // namespace
