// Raising an Event against its baseline, a plain loop of std::function calls over the same callables,
// both timed inside one benchmark so that they share the machine's state. The reported time is that of a
// batch of kBatch raises; the counters give "raise_ns" per raise, "baseline_ns" per baseline loop, and
// "ratio", raise time over baseline time (expected at most 2).

#include "platform/base/Event.h"

#include "platform/base/Delegate.h"
#include "platform/base/Lifetime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBatch = 256;

struct Listener : base::Trackable
{
    std::int64_t* sink = nullptr;
    int salt = 0;
    void OnRaise(int x) { *sink += x ^ salt; }
};

template <typename Setup> void RaiseAgainstBaseline(benchmark::State& state, Setup setup)
{
    const int subscribers = static_cast<int>(state.range(0));
    std::int64_t sink = 0;
    base::Event<int> event;
    std::vector<std::function<void(int)>> baseline;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < subscribers; ++i)
        setup(i, sink, event, baseline, listeners);

    double eventSeconds = 0;
    double baselineSeconds = 0;
    bool eventFirst = true;
    for (auto _ : state) {
        auto runEvent = [&] {
            const auto start = Clock::now();
            for (int k = 0; k < kBatch; ++k)
                event(k);
            const std::chrono::duration<double> spent = Clock::now() - start;
            eventSeconds += spent.count();
            return spent.count();
        };
        auto runBaseline = [&] {
            const auto start = Clock::now();
            for (int k = 0; k < kBatch; ++k) {
                for (const auto& f : baseline)
                    f(k);
            }
            const std::chrono::duration<double> spent = Clock::now() - start;
            baselineSeconds += spent.count();
        };
        // Alternate which side runs first, so neither always meets a warmer cache.
        double spent;
        if (eventFirst) {
            spent = runEvent();
            runBaseline();
        } else {
            runBaseline();
            spent = runEvent();
        }
        eventFirst = !eventFirst;
        state.SetIterationTime(spent);
    }
    benchmark::DoNotOptimize(sink);
    const double loops = static_cast<double>(state.iterations()) * kBatch;
    state.counters["raise_ns"] = eventSeconds * 1e9 / loops;
    state.counters["ratio"] = baselineSeconds > 0 ? eventSeconds / baselineSeconds : 0;
    state.counters["baseline_ns"] = baselineSeconds * 1e9 / loops;
}

// Subscribers are lambdas, as most handlers are.
void BM_EventRaise_Lambdas(benchmark::State& state)
{
    RaiseAgainstBaseline(state, [](int i, std::int64_t& sink, auto& event, auto& baseline, auto&) {
        auto handler = [&sink, i](int x) { sink += x ^ i; };
        event += handler;
        baseline.emplace_back(handler);
    });
}

// Subscribers are member functions of trackable objects, so each call also checks the object's liveness.
void BM_EventRaise_TrackedMembers(benchmark::State& state)
{
    RaiseAgainstBaseline(state, [](int i, std::int64_t& sink, auto& event, auto& baseline, auto& listeners) {
        auto& listener = *listeners.emplace_back(std::make_unique<Listener>());
        listener.sink = &sink;
        listener.salt = i;
        event += base::Action<int>(&listener, &Listener::OnRaise);
        baseline.emplace_back([target = &listener](int x) { target->OnRaise(x); });
    });
}

BENCHMARK(BM_EventRaise_Lambdas)->Arg(1)->Arg(10)->Arg(100)->UseManualTime();
BENCHMARK(BM_EventRaise_TrackedMembers)->Arg(1)->Arg(10)->Arg(100)->UseManualTime();

} // namespace
