// One frame of 5,000 running float tweens (eased, endless yoyo loops, each writing through its setter),
// against a plain loop that computes the same eased interpolations into a flat array, timed in the same
// run. Counter "ratio" is tween-pass time / plain-loop time: the price of the library's timing, callbacks
// and type-erased setters over the bare arithmetic.
#include "platform/tween/Tweens.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kTweens = 5000;
constexpr double kFrame = 1.0 / 64.0;

void BM_TweenPassAgainstPlainLoop(benchmark::State& state)
{
    engine::Loop::Reset();
    engine::Debug::SetConsoleEnabled(false);

    std::vector<float> driven(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* slot = &driven[static_cast<std::size_t>(i)];
        const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
        tween::Tweens::To<float>([slot] { return *slot; }, [slot](float v) { *slot = v; }, static_cast<float>(i % 100),
                                 duration)
            .SetEase(tween::Ease::OutQuad)
            .SetLoops(-1, tween::LoopType::Yoyo);
    }
    engine::Loop::Step(kFrame); // the frame's delta, read by every pass below
    tween::TweenManager& manager = tween::TweenManager::Instance();

    // The same interpolations by hand: elapsed time per tween, yoyo, ease, lerp.
    std::vector<double> elapsed(kTweens, 0.0);
    std::vector<float> plain(kTweens, 0.0f);

    using Clock = std::chrono::steady_clock;
    Clock::duration tweenTime{};
    Clock::duration loopTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        manager.Step();
        benchmark::DoNotOptimize(driven.data());
        const auto t1 = Clock::now();
        for (int i = 0; i < kTweens; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const double duration = 0.5 + static_cast<double>(i % 7) * 0.25;
            elapsed[index] += kFrame;
            const double loops = std::floor(elapsed[index] / duration);
            float fraction = static_cast<float>((elapsed[index] - loops * duration) / duration);
            if (static_cast<int64_t>(loops) % 2 == 1) {
                fraction = 1.0f - fraction;
            }
            const float eased = tween::Easing::Evaluate(tween::Ease::OutQuad, fraction);
            plain[index] = static_cast<float>(i % 100) * eased;
        }
        benchmark::DoNotOptimize(plain.data());
        const auto t2 = Clock::now();
        tweenTime += t1 - t0;
        loopTime += t2 - t1;
    }
    if (manager.Count() != static_cast<std::size_t>(kTweens)) {
        state.SkipWithError("tweens were lost");
    }
    const double tweenSeconds = std::chrono::duration<double>(tweenTime).count();
    const double loopSeconds = std::chrono::duration<double>(loopTime).count();
    state.counters["tweens"] = kTweens;
    state.counters["tween_us_per_frame"] = tweenSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["plain_us_per_frame"] = loopSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = loopSeconds > 0.0 ? tweenSeconds / loopSeconds : 0.0;
    engine::Loop::Reset();
}
BENCHMARK(BM_TweenPassAgainstPlainLoop)->Unit(benchmark::kMicrosecond);

} // namespace
