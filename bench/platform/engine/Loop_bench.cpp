// A frame of 10,000 behaviours that override Update, against a plain loop of 10,000 virtual calls doing
// the same work, timed in the same run. Counter "ratio" is frame time / loop time (target: at most 3).
#include "platform/engine/Loop.h"

#include "bench/support/Alternation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kBehaviours = 10000;

int64_t g_sink = 0;

// The same body on both sides; the barrier keeps the compiler from folding the calls away.
inline void Tick()
{
    ++g_sink;
    benchmark::ClobberMemory();
}

class Ticker : public engine::MonoBehaviour
{
protected:
    void Update() override { Tick(); }
};

} // namespace

// The baseline's types have external linkage so that, as for behaviours, the compiler cannot see every
// override and turn the virtual call into a direct one.
struct BenchPlainBase
{
    virtual ~BenchPlainBase() = default;
    virtual void Update() = 0;
};

struct BenchPlainTicker : BenchPlainBase
{
    void Update() override { Tick(); }
};

namespace {

void BM_FrameOfUpdatesAgainstVirtualLoop(benchmark::State& state)
{
    engine::Loop::Reset();
    engine::RegisterTypes(engine::TypeRegistry::Main());
    engine::Debug::SetConsoleEnabled(false);
    // Spread over objects of ten behaviours, as a scene would be.
    for (int i = 0; i < kBehaviours / 10; ++i) {
        engine::GameObject* go = engine::GameObject::Create("ticker");
        for (int j = 0; j < 10; ++j) {
            go->AddComponent<Ticker>();
        }
    }
    engine::Loop::Step(0.02); // Start runs once, outside the measurement

    std::vector<std::unique_ptr<BenchPlainBase>> plain;
    for (int i = 0; i < kBehaviours; ++i) {
        plain.push_back(std::make_unique<BenchPlainTicker>());
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{};
    Clock::duration loopTime{};
    auto runFrame = [&] {
        const auto start = Clock::now();
        engine::Loop::Step(0.02);
        frameTime += Clock::now() - start;
    };
    auto runLoop = [&] {
        const auto start = Clock::now();
        for (const auto& p : plain) {
            BenchPlainBase* target = p.get();
            benchmark::DoNotOptimize(target);
            target->Update();
        }
        loopTime += Clock::now() - start;
    };
    bench::Alternation order;
    for (auto _ : state) {
        order.Run(runFrame, runLoop);
        benchmark::DoNotOptimize(g_sink);
    }
    const double frameNs = std::chrono::duration<double, std::nano>(frameTime).count();
    const double loopNs = std::chrono::duration<double, std::nano>(loopTime).count();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frameNs / iterations / 1000.0;
    state.counters["loop_us"] = loopNs / iterations / 1000.0;
    state.counters["ratio"] = loopNs > 0.0 ? frameNs / loopNs : 0.0;
    engine::Loop::Reset();
}
BENCHMARK(BM_FrameOfUpdatesAgainstVirtualLoop)->Unit(benchmark::kMicrosecond);

} // namespace
