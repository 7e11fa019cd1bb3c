// Resuming 10,000 tasks that wait on NextFrame in one frame, timed in the same iterations as its
// baseline, a plain loop invoking 10,000 std::function callbacks. The reported time is the task frame;
// the counter "ratio" is task time over baseline time.

#include "platform/tasks/FrameTime.h"
#include "platform/tasks/Phase.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr int kWaiters = 10000;

// The loop has no end, so a task stops only when it is destroyed. The coroutine keeps a reference
// to the counter, which therefore has to outlive it.
tasks::Task<void> EveryFrame(int64_t& resumed)
{
    for (;;) {
        co_await tasks::NextFrame();
        ++resumed;
    }
}

void BM_ResumeTenThousandNextFrameWaiters(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    // The main scheduler is shared, so it is reset before and after the run to keep waiters from
    // elsewhere out of the measurement and to leave none behind.
    tasks::Scheduler& scheduler = tasks::Scheduler::Main();
    scheduler.Reset();

    int64_t resumed = 0;
    std::vector<tasks::Task<void>> waiters;
    waiters.reserve(kWaiters);
    for (int i = 0; i < kWaiters; ++i) {
        waiters.push_back(EveryFrame(resumed));
    }
    int64_t called = 0;
    std::vector<std::function<void()>> callbacks(kWaiters, [&called] { ++called; });

    tasks::FrameTime now;
    // The frame number has to advance before BeginFrame, so that every pass is a new frame to the
    // scheduler. Running the Update phase then resumes the waiters.
    auto frame = [&] {
        now.frameCount += 1;
        scheduler.BeginFrame(now);
        scheduler.RunPhase(tasks::Phase::Update);
    };
    frame(); // lets the scheduler's lists reach their size

    Clock::duration taskTime{};
    Clock::duration loopTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        // One clock reading ends the task side and starts the callback side, so no time falls
        // between the two.
        const auto middle = Clock::now();
        for (auto& callback : callbacks) {
            callback();
        }
        const auto end = Clock::now();
        benchmark::DoNotOptimize(called);
        taskTime += middle - start;
        loopTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }

    const double frames = static_cast<double>(state.iterations());
    state.counters["task_ns_per_frame"] = std::chrono::duration<double, std::nano>(taskTime).count() / frames;
    state.counters["loop_ns_per_frame"] = std::chrono::duration<double, std::nano>(loopTime).count() / frames;
    state.counters["ratio"] =
        std::chrono::duration<double>(taskTime).count() / std::chrono::duration<double>(loopTime).count();
    // The extra one is the untimed frame before the loop. After 200 iterations the count must be
    // 201 * 10,000 = 2,010,000, and any other number means the timed frames did not do the work
    // they are credited with.
    if (resumed != (static_cast<int64_t>(state.iterations()) + 1) * kWaiters) {
        state.SkipWithError("not every task resumed once per frame");
    }
    // The tasks are let go while the counter they refer to still exists, and before the scheduler
    // is reset.
    waiters.clear();
    scheduler.Reset();
}

BENCHMARK(BM_ResumeTenThousandNextFrameWaiters)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
