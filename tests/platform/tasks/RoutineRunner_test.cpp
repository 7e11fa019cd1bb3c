/*
 * Checks how a RoutineRunner owns the coroutines started on it: it keeps them alive, stops them
 * singly or together, and reports those that fail. Start runs a routine up to its first wait, and
 * FrameDriver's steps resume it from there. Counters and FrameProbe flags held outside the
 * coroutines show whether a routine resumed again and when its frame was destroyed.
 */
#include "platform/tasks/RoutineRunner.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tasks;
using tasks::testing::FrameDriver;
using tasks::testing::FrameProbe;

Task<void> Counting(int& resumed, bool& destroyed)
{
    FrameProbe probe{&destroyed};
    for (;;) {
        co_await NextFrame();
        ++resumed;
    }
}

TEST(RoutineRunner, CallableRoutine_KeepsItsCapturesWhileItRuns)
{
    FrameDriver frames;
    RoutineRunner runner;
    std::vector<std::string> log;
    {
        // A lambda coroutine's captures live in the closure, not in the coroutine frame. Both the
        // temporary lambda and this local are gone when the block ends, before the first
        // resumption, so the runner has to keep the closure as well as the task.
        auto name = std::make_shared<std::string>("captured");
        runner.Start([name, &log]() -> Task<void> {
            for (int i = 0; i < 3; ++i) {
                co_await NextFrame();
                log.push_back(*name + std::to_string(i));
            }
        });
    }
    EXPECT_EQ(runner.RunningCount(), 1u);
    frames.Steps(4);
    EXPECT_EQ(log, (std::vector<std::string>{"captured0", "captured1", "captured2"}));
    EXPECT_EQ(runner.RunningCount(), 0u) << "ended routines are swept";
}

TEST(RoutineRunner, StoppedRoutine_NeverResumes)
{
    struct Case
    {
        const char* name;
        void (*stop)(std::optional<RoutineRunner>&, RoutineRunner::Handle);
    } cases[] = {
        {"Stop", [](std::optional<RoutineRunner>& runner, RoutineRunner::Handle h) { EXPECT_TRUE(runner->Stop(h)); }},
        {"StopAll", [](std::optional<RoutineRunner>& runner, RoutineRunner::Handle) { runner->StopAll(); }},
        {"destruction", [](std::optional<RoutineRunner>& runner, RoutineRunner::Handle) { runner.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        std::optional<RoutineRunner> runner(std::in_place);
        int first = 0;
        int second = 0;
        bool firstDestroyed = false;
        bool secondDestroyed = false;
        RoutineRunner::Handle handle = runner->Start(Counting(first, firstDestroyed));
        runner->Start(Counting(second, secondDestroyed));
        frames.Step();
        EXPECT_TRUE(runner->IsRunning(handle));

        c.stop(runner, handle);
        EXPECT_TRUE(firstDestroyed);
        frames.Steps(2);
        EXPECT_EQ(first, 1);
        if (runner) {
            EXPECT_FALSE(runner->IsRunning(handle));
            EXPECT_FALSE(runner->Stop(handle));
        }
        // Stop ends the first routine alone, so second reaches 3 over the three frames; StopAll
        // and destruction leave it at 1. The null test comes first because the destruction case
        // has no runner left to ask.
        const bool secondStopped = runner == std::nullopt || runner->RunningCount() == 0;
        EXPECT_EQ(second == 1, secondStopped);
        EXPECT_EQ(secondDestroyed, secondStopped);
    }
}

TEST(RoutineRunner, RoutineStoppingItself_RunsOnToItsNextWaitOnly)
{
    FrameDriver frames;
    RoutineRunner runner;
    std::vector<std::string> log;
    bool destroyed = false;
    // Captured by reference and assigned when Start returns. The routine's first wait secures that
    // order: without it, Stop would be given the handle before it was set.
    RoutineRunner::Handle self;
    self = runner.Start([&]() -> Task<void> {
        FrameProbe probe{&destroyed};
        co_await NextFrame();
        log.push_back("stopping");
        runner.Stop(self);
        log.push_back("still running");
        co_await NextFrame();
        log.push_back("resumed after stop");
    });
    frames.Step();
    // The routine's own code is on the stack when it calls Stop, so it runs on to its next wait
    // and is not resumed from there.
    EXPECT_EQ(log, (std::vector<std::string>{"stopping", "still running"}));
    frames.Steps(2);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(destroyed) << "its frame goes once no routine is running";
}

TEST(RoutineRunner, StopAllFromANestedTask_StopsEveryRoutineSafely)
{
    FrameDriver frames;
    RoutineRunner runner;
    int other = 0;
    bool otherDestroyed = false;
    bool innerDestroyed = false;
    bool resumedAfterStop = false;
    auto inner = [](RoutineRunner& runner, bool& destroyed, bool& resumedAfterStop) -> Task<void> {
        FrameProbe probe{&destroyed};
        co_await NextFrame();
        // This runs two coroutines deep, so the calling frame and the outer one awaiting it both
        // belong to a routine being stopped.
        runner.StopAll();
        co_await NextFrame();
        resumedAfterStop = true;
    };
    runner.Start([&]() -> Task<void> { co_await inner(runner, innerDestroyed, resumedAfterStop); });
    runner.Start(Counting(other, otherDestroyed));
    frames.Steps(3);
    EXPECT_FALSE(resumedAfterStop);
    EXPECT_TRUE(innerDestroyed);
    EXPECT_TRUE(otherDestroyed);
    // Both routines wait for frame 1, so the count is 0 or 1 depending on which resumes first.
    EXPECT_LE(other, 1);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST(RoutineRunner, FailingRoutine_IsReportedAndCancelledOneIsNot)
{
    FrameDriver frames;
    RoutineRunner runner;
    runner.Start([]() -> Task<void> {
        co_await NextFrame();
        throw base::FormatException("routine broke");
    });
    runner.Start([]() -> Task<void> {
        co_await NextFrame();
        throw base::OperationCanceledException();
    });
    runner.Start([]() -> Task<void> {
        // The unreachable co_return below is what makes this lambda a coroutine, so that the
        // exception ends up in its task; without it the throw would leave the lambda's call
        // directly.
        throw base::FormatException("broke at once");
        co_return;
    });
    EXPECT_EQ(frames.UnobservedMessages(), std::vector<std::string>{"broke at once"});
    frames.Step();
    EXPECT_EQ(frames.UnobservedMessages(), (std::vector<std::string>{"broke at once", "routine broke"}));
}

} // namespace
