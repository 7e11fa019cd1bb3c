// Sending an event against its baseline, direct calls of the same handler delegates in the same
// newest-first order, both timed inside one benchmark so that they share the machine's state. Handlers
// are member functions of trackable receivers, as components register them. The reported time is that
// of a batch of kBatch sends; the counters give "send_ns" per send, "baseline_ns" per baseline loop and
// "ratio", send time over baseline time.

#include "vantel/core/events/EventManager.h"

#include "platform/base/Delegate.h"
#include "platform/base/Lifetime.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace QX::Vantel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBatch = 256;

struct Receiver : base::Trackable
{
    std::int64_t* sink = nullptr;
    int salt = 0;
    void On0() { *sink += salt; }
    void On2(int a, int b) { *sink += (a ^ salt) + b; }
    void On6(int a, int b, int c, int d, int e, int f) { *sink += (a ^ salt) + b + c + d + e + f; }
};

template <typename... Args> struct Method;
template <> struct Method<>
{
    static constexpr auto kPointer = &Receiver::On0;
};
template <> struct Method<int, int>
{
    static constexpr auto kPointer = &Receiver::On2;
};
template <> struct Method<int, int, int, int, int, int>
{
    static constexpr auto kPointer = &Receiver::On6;
};

template <typename... Args> void SendAgainstBaseline(benchmark::State& state)
{
    const int handlers = static_cast<int>(state.range(0));
    const char* const name = "GateCardAmountChange";
    std::int64_t sink = 0;
    std::vector<std::unique_ptr<Receiver>> receivers;
    std::vector<base::Action<Args...>> baseline;
    EventManager::Dispose();
    for (int i = 0; i < handlers; ++i) {
        auto& receiver = *receivers.emplace_back(std::make_unique<Receiver>());
        receiver.sink = &sink;
        receiver.salt = i;
        const base::Action<Args...> handler(&receiver, Method<Args...>::kPointer);
        EventManager::Register<Args...>(name, handler);
        baseline.insert(baseline.begin(), handler);
    }

    double sendSeconds = 0;
    double baselineSeconds = 0;
    bool sendFirst = true;
    for (auto _ : state) {
        auto runSend = [&] {
            const auto start = Clock::now();
            for (int k = 0; k < kBatch; ++k)
                EventManager::Send<Args...>(name, static_cast<Args>(k)...);
            const std::chrono::duration<double> spent = Clock::now() - start;
            sendSeconds += spent.count();
            return spent.count();
        };
        auto runBaseline = [&] {
            const auto start = Clock::now();
            for (int k = 0; k < kBatch; ++k) {
                for (const auto& handler : baseline)
                    handler(static_cast<Args>(k)...);
            }
            const std::chrono::duration<double> spent = Clock::now() - start;
            baselineSeconds += spent.count();
        };
        // Alternate which side runs first, so neither always meets a warmer cache.
        double spent;
        if (sendFirst) {
            spent = runSend();
            runBaseline();
        } else {
            runBaseline();
            spent = runSend();
        }
        sendFirst = !sendFirst;
        state.SetIterationTime(spent);
    }
    benchmark::DoNotOptimize(sink);
    EventManager::Dispose();
    const double loops = static_cast<double>(state.iterations()) * kBatch;
    state.counters["send_ns"] = sendSeconds * 1e9 / loops;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / loops;
    state.counters["ratio"] = baselineSeconds > 0 ? sendSeconds / baselineSeconds : 0;
}

void BM_Send_NoArguments(benchmark::State& state)
{
    SendAgainstBaseline<>(state);
}
void BM_Send_TwoArguments(benchmark::State& state)
{
    SendAgainstBaseline<int, int>(state);
}
void BM_Send_SixArguments(benchmark::State& state)
{
    SendAgainstBaseline<int, int, int, int, int, int>(state);
}

BENCHMARK(BM_Send_NoArguments)->Arg(1)->Arg(10)->UseManualTime();
BENCHMARK(BM_Send_TwoArguments)->Arg(1)->Arg(10)->UseManualTime();
BENCHMARK(BM_Send_SixArguments)->Arg(1)->Arg(10)->UseManualTime();

} // namespace
} // namespace QX::Vantel
