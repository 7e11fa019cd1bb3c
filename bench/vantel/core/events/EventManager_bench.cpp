// The event bus against its baselines, each pair timed inside one benchmark so that they share the
// machine's state, in alternating order so that neither always meets the caches the other left.
//
// BM_Send_*: a send of one name to 1 and 10 handlers against a lookup of the same name in a
// std::unordered_map<std::string, std::vector<std::function<...>>> and a call of its functions, newest first,
// with the same arguments. Handlers are member functions of trackable receivers, as components register
// them; the baseline's functions bind the same member functions to the same receivers. The reported time
// is that of a batch of kBatch sends; counters: "send_ns" per send, "baseline_ns" per lookup and calls,
// "ratio" the first over the second, "allocs_per_send" the allocations a send made.
//
// BM_Send_ExpiredBelowLive: one send over kMany handlers whose receivers are gone, registered below kMany
// live ones, against one send over the kMany live ones alone. The reported time is that of the first;
// counters: "send_ms", "baseline_ms" and their "ratio".

#include "vantel/core/events/EventManager.h"

#include "bench/support/Alternation.h"
#include "platform/base/Delegate.h"
#include "platform/base/Lifetime.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::atomic<std::size_t> g_allocations{0};

} // namespace

// Every allocation of the program is counted, so that a benchmark can tell how many a loop made. Kept out
// of line, so that the compiler does not pair an inlined free with the standard operator new.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace QX::Vantel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBatch = 256;
constexpr int kMany = 16000;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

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
    using Baseline = std::unordered_map<std::string, std::vector<std::function<void(Args...)>>>;
    const int handlers = static_cast<int>(state.range(0));
    const std::string name = "GateCardAmountChange";
    std::int64_t sink = 0;
    std::vector<std::unique_ptr<Receiver>> receivers;
    Baseline baseline;
    EventManager::Dispose();
    for (int i = 0; i < handlers; ++i) {
        auto& receiver = *receivers.emplace_back(std::make_unique<Receiver>());
        receiver.sink = &sink;
        receiver.salt = i;
        EventManager::Register<Args...>(name, base::Action<Args...>(&receiver, Method<Args...>::kPointer));
        baseline[name].emplace_back(std::bind_front(Method<Args...>::kPointer, &receiver));
    }
    // Other names beside it, as in a running game.
    for (int i = 0; i < 64; ++i) {
        const std::string other = "OtherEvent" + std::to_string(i);
        EventManager::Register<Args...>(other, base::Action<Args...>(receivers[0].get(), Method<Args...>::kPointer));
        baseline[other].emplace_back(std::bind_front(Method<Args...>::kPointer, receivers[0].get()));
    }

    double sendSeconds = 0;
    double baselineSeconds = 0;
    std::size_t sendAllocations = 0;
    bench::Alternation order;
    for (auto _ : state) {
        double spent = 0;
        auto runSend = [&] {
            const std::size_t allocationsBefore = g_allocations.load(std::memory_order_relaxed);
            const auto start = Clock::now();
            for (int k = 0; k < kBatch; ++k)
                EventManager::Send<Args...>(name, static_cast<Args>(k)...);
            spent = Seconds(Clock::now() - start);
            sendAllocations += g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
            sendSeconds += spent;
        };
        auto runBaseline = [&] {
            const auto start = Clock::now();
            for (int k = 0; k < kBatch; ++k) {
                const auto found = baseline.find(name);
                if (found == baseline.end())
                    continue;
                for (auto handler = found->second.rbegin(); handler != found->second.rend(); ++handler)
                    (*handler)(static_cast<Args>(k)...);
            }
            baselineSeconds += Seconds(Clock::now() - start);
        };
        order.Run(runSend, runBaseline);
        state.SetIterationTime(spent);
    }
    benchmark::DoNotOptimize(sink);
    EventManager::Dispose();
    const double sends = static_cast<double>(state.iterations()) * kBatch;
    state.counters["send_ns"] = sendSeconds * 1e9 / sends;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / sends;
    state.counters["ratio"] = baselineSeconds > 0 ? sendSeconds / baselineSeconds : 0;
    state.counters["allocs_per_send"] = static_cast<double>(sendAllocations) / sends;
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

void BM_Send_ExpiredBelowLive(benchmark::State& state)
{
    std::int64_t sink = 0;
    std::vector<std::unique_ptr<Receiver>> live;
    for (int i = 0; i < kMany; ++i) {
        live.push_back(std::make_unique<Receiver>());
        live.back()->sink = &sink;
    }
    double sendSeconds = 0;
    double baselineSeconds = 0;
    bench::Alternation order;
    for (auto _ : state) {
        // Rebuilt every time: the send drops the expired handlers it meets.
        EventManager::Dispose();
        {
            std::vector<std::unique_ptr<Receiver>> gone;
            for (int i = 0; i < kMany; ++i) {
                gone.push_back(std::make_unique<Receiver>());
                EventManager::Register<>("Mixed", {gone.back().get(), &Receiver::On0});
            }
        } // their receivers go here
        for (const auto& receiver : live) {
            EventManager::Register<>("Mixed", {receiver.get(), &Receiver::On0});
            EventManager::Register<>("Live", {receiver.get(), &Receiver::On0});
        }
        double spent = 0;
        order.Run(
            [&] {
                const auto start = Clock::now();
                EventManager::Send<>("Mixed");
                spent = Seconds(Clock::now() - start);
                sendSeconds += spent;
            },
            [&] {
                const auto start = Clock::now();
                EventManager::Send<>("Live");
                baselineSeconds += Seconds(Clock::now() - start);
            });
        state.SetIterationTime(spent);
    }
    benchmark::DoNotOptimize(sink);
    EventManager::Dispose();
    const double sends = static_cast<double>(state.iterations());
    state.counters["send_ms"] = sendSeconds * 1e3 / sends;
    state.counters["baseline_ms"] = baselineSeconds * 1e3 / sends;
    state.counters["ratio"] = baselineSeconds > 0 ? sendSeconds / baselineSeconds : 0;
}

BENCHMARK(BM_Send_ExpiredBelowLive)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QX::Vantel
