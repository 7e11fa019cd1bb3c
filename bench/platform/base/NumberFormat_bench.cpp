// Formatting a double with "G" and with "0.##" against std::to_chars of the same values (general form with
// 15 digits, and fixed form with 2 decimals), both timed inside one benchmark so that they share the
// machine's state. The reported time is that of one pass over the values; the "ratio" counter is our time
// over the baseline's, "ours_ns" and "baseline_ns" the times per value.

#include "platform/base/NumberFormat.h"

#include "platform/base/Culture.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

// Values of the kind shown on screen: balances, prices, ratios, timers, and a few large or tiny ones.
constexpr std::array<double, 16> kValues = {
    0.0,     1.0,  12.5, 1234.5678,   99.99,    0.1,           1.0 / 3.0, 2500000.0,
    -42.125, 1e15, 1e-7, 123456789.0, 0.000123, 3.14159265358, 65535.0,   -0.75,
};

template <typename Ours, typename Baseline> void AgainstBaseline(benchmark::State& state, Ours ours, Baseline baseline)
{
    double oursSeconds = 0;
    double baselineSeconds = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        auto runOurs = [&] {
            const auto start = Clock::now();
            for (double v : kValues) {
                std::string text = ours(v);
                benchmark::DoNotOptimize(text.data());
            }
            const std::chrono::duration<double> spent = Clock::now() - start;
            oursSeconds += spent.count();
            return spent.count();
        };
        auto runBaseline = [&] {
            const auto start = Clock::now();
            for (double v : kValues) {
                char buffer[64];
                auto result = baseline(buffer, buffer + sizeof buffer, v);
                benchmark::DoNotOptimize(buffer);
                benchmark::DoNotOptimize(result.ptr);
            }
            const std::chrono::duration<double> spent = Clock::now() - start;
            baselineSeconds += spent.count();
        };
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

void BM_ToString_General(benchmark::State& state)
{
    const base::Culture& culture = base::Culture::EnUS();
    AgainstBaseline(
        state, [&](double v) { return base::ToString(v, culture); },
        [](char* first, char* last, double v) {
            return std::to_chars(first, last, v, std::chars_format::general, 15);
        });
}

void BM_ToString_CustomTwoDecimals(benchmark::State& state)
{
    const base::Culture& culture = base::Culture::EnUS();
    AgainstBaseline(
        state, [&](double v) { return base::ToString(v, std::string_view("0.##"), culture); },
        [](char* first, char* last, double v) { return std::to_chars(first, last, v, std::chars_format::fixed, 2); });
}

BENCHMARK(BM_ToString_General)->UseManualTime();
BENCHMARK(BM_ToString_CustomTwoDecimals)->UseManualTime();

} // namespace
