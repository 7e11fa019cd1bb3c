/*
 * Runs coroutines that hop to a pool thread and back, and checks on which thread and in which
 * frame phase they go on. The test body is the main thread: it steps a FrameDriver, and a
 * coroutine on its way back resumes inside one of those steps. Workers progress in real time, so
 * the tests poll with StepUntil instead of counting frames.
 */
#include "platform/tasks/ThreadSwitchAwaiter.h"

#include "platform/tasks/RoutineRunner.h"
#include "platform/tasks/Task.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

using namespace tasks;
using tasks::testing::FrameDriver;
using tasks::testing::FrameProbe;

// Steps frames until `done` or a generous bound; the bound only keeps a broken build from hanging.
template <class Done> void StepUntil(FrameDriver& frames, Done done)
{
    // `done` is tested before each step, so a finished task costs no frame. Running out of steps
    // is silent, so callers check the outcome afterwards.
    for (int i = 0; i < 5000 && !done(); ++i) {
        frames.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(ThreadSwitchAwaiter, Hop_RunsOnAWorkerThenBackOnTheMainThreadInUpdate)
{
    FrameDriver frames;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> worker;
    std::optional<std::thread::id> back;
    std::optional<Phase> backInPhase;
    // A coroutine lambda's captures live in the closure, not in the frame, so `hop` has to outlive
    // the task.
    auto hop = [&]() -> Task<int> {
        co_await SwitchToThreadPool();
        worker = std::this_thread::get_id();
        co_await SwitchToMainThread();
        back = std::this_thread::get_id();
        backInPhase = frames.CurrentPhase();
        co_await SwitchToMainThread();
        co_return 3;
    };
    Task<int> task = hop();
    StepUntil(frames, [&] { return task.IsCompleted(); });

    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 3);
    ASSERT_TRUE(worker.has_value());
    EXPECT_NE(*worker, mainThread);
    EXPECT_EQ(back, mainThread);
    EXPECT_EQ(backInPhase, Phase::Update);
}

TEST(ThreadSwitchAwaiter, TaskEndingOnAWorker_ResumesItsAwaiterOnTheMainThread)
{
    FrameDriver frames;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> awaiterRanOn;
    auto away = []() -> Task<int> {
        // Ends on the worker with no switch back, so the return to the main thread has to come
        // from the `co_await` in `awaiter`.
        co_await SwitchToThreadPool();
        co_return 8;
    };
    auto awaiter = [&]() -> Task<int> {
        const int value = co_await away();
        awaiterRanOn = std::this_thread::get_id();
        co_return value;
    };
    Task<int> task = awaiter();
    StepUntil(frames, [&] { return task.IsCompleted(); });
    EXPECT_EQ(task.Result(), 8);
    EXPECT_EQ(awaiterRanOn, mainThread);
}

TEST(ThreadSwitchAwaiter, RoutineStoppedWhileOnAWorker_IsDestroyedOnlyOnceItIsBack)
{
    FrameDriver frames;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> onWorker{false};
    bool destroyed = false;
    bool resumedOnMain = false;
    std::optional<RoutineRunner> runner(std::in_place);
    runner->Start([&]() -> Task<void> {
        FrameProbe probe{&destroyed};
        co_await SwitchToThreadPool();
        onWorker = true;
        // Holds the worker inside the coroutine, so that the runner is destroyed while the frame
        // is running.
        released.wait();
        co_await SwitchToMainThread();
        resumedOnMain = true;
    });
    StepUntil(frames, [&] { return onWorker.load(); });
    ASSERT_TRUE(onWorker);

    runner.reset();
    EXPECT_FALSE(destroyed) << "its frame is in use on the worker";
    release.set_value();
    // The frame goes when its switch back is handled in a step; the code after that `co_await`
    // must not run.
    StepUntil(frames, [&] { return destroyed; });
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumedOnMain);
}

} // namespace
