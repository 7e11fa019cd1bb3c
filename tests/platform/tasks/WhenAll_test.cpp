/*
 * Combines tasks of known length and checks when the combined task ends and with what outcome:
 * WhenAll collects results in list order, WhenAny gives the index of the first to end, and Timeout
 * puts a limit on a single task. The helper tasks start counting frames as soon as they are
 * created, so the steps that follow decide the order in which they end.
 */
#include "platform/tasks/WhenAll.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Timeout.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using namespace tasks;
using tasks::testing::FrameDriver;
using tasks::testing::FrameProbe;

// Waits `frames` frames, then gives `value`, or fails with `failure` when one is given.
Task<int> After(int frames, int value, std::string failure = {})
{
    co_await DelayFrame(frames);
    if (!failure.empty()) {
        throw base::InvalidOperationException(failure);
    }
    co_return value;
}

// Has no end of its own, so `destroyed` turns true only when the suspended frame is destroyed.
// Both references must outlive the task.
Task<void> Counting(int& resumed, bool& destroyed)
{
    FrameProbe probe{&destroyed};
    for (;;) {
        co_await NextFrame();
        ++resumed;
    }
}

// Rethrows the stored exception to get at its text. The task must have failed, as rethrowing a
// null exception pointer is undefined.
std::string FailureOf(const TaskBase& task)
{
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(WhenAll, Results_ComeInListOrderWhateverOrderTheTasksEnd)
{
    FrameDriver frames;
    std::vector<Task<int>> list;
    // The tasks end in the order 10, 20, 30, which differs from the list order 30, 10, 20 that the
    // result must keep.
    list.push_back(After(3, 30));
    list.push_back(FromResult(10));
    list.push_back(After(1, 20));
    Task<std::vector<int>> all = WhenAll(std::move(list));
    // Arguments of different kinds give a tuple. The delay is passed as a bare awaiter and has no
    // value, so std::monostate fills its place and the positions still match the arguments.
    auto pack = WhenAll(After(2, 1), Delay(0.5), FromResult(std::string("text")));

    frames.Steps(2);
    EXPECT_FALSE(all.IsCompleted());
    frames.Step();
    ASSERT_TRUE(all.IsSucceeded());
    EXPECT_EQ(all.Result(), (std::vector<int>{30, 10, 20}));
    ASSERT_TRUE(pack.IsSucceeded());
    EXPECT_EQ(pack.Result(), std::make_tuple(1, std::monostate{}, std::string("text")));

    // With nothing to wait for, the task is complete without a step.
    Task<void> none = WhenAll(std::vector<Task<void>>{});
    EXPECT_TRUE(none.IsSucceeded());
}

TEST(WhenAll, FirstTaskToFail_DecidesTheFailureOnceAllHaveEnded)
{
    FrameDriver frames;
    std::vector<Task<int>> list;
    // The later failure comes first in the list, so picking by list order would give the wrong
    // message.
    list.push_back(After(3, 0, "late failure"));
    list.push_back(After(1, 0, "early failure"));
    list.push_back(After(5, 0));
    Task<std::vector<int>> all = WhenAll(std::move(list));

    // Both failures are in by frame 3, but the last task runs until frame 5.
    frames.Steps(4);
    EXPECT_FALSE(all.IsCompleted()) << "waits for every task";
    frames.Step();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(FailureOf(all), "early failure");
    // Covers "late failure" too, which the combined task does not pass on.
    EXPECT_TRUE(frames.Unobserved().empty()) << "the failures were observed by WhenAll";
}

TEST(WhenAll, CancelledTask_CancelsTheWhole)
{
    FrameDriver frames;
    Task<void> all = WhenAll(FromCanceled(), Delay(0.25).AsTask());
    // One step ends the delay as well, so no task is left to wait for.
    frames.Step();
    EXPECT_TRUE(all.IsCanceled());
}

TEST(WhenAny, Index_OfTheFirstTaskToEnd)
{
    FrameDriver frames;
    std::vector<Task<int>> list;
    list.push_back(After(4, 0));
    list.push_back(After(2, 0));
    list.push_back(After(3, 0));
    Task<std::size_t> any = WhenAny(std::move(list));
    // The delay ends in the first step, far ahead of the nine frames, so the index is 1.
    Task<std::size_t> pack = WhenAny(After(9, 0), Delay(0.25));
    frames.Step();
    ASSERT_TRUE(pack.IsSucceeded());
    EXPECT_EQ(pack.Result(), 1u);
    EXPECT_FALSE(any.IsCompleted());
    frames.Step();
    ASSERT_TRUE(any.IsSucceeded());
    EXPECT_EQ(any.Result(), 1u);

    // Created after two steps and counted from there, so one more step ends its first task. That
    // task's failure becomes the failure of the whole instead of an index.
    Task<std::size_t> failing = WhenAny(After(1, 0, "first ended badly"), After(5, 0));
    frames.Step();
    EXPECT_EQ(FailureOf(failing), "first ended badly");

    // No task can be the first of none; the error is kept in the returned task and thrown by
    // Result, not by WhenAny itself.
    Task<std::size_t> empty = WhenAny(std::vector<Task<void>>{});
    EXPECT_THROW(empty.Result(), base::ArgumentException);
}

TEST(WhenAny, OtherTasks_StopWhenTheResultIsDropped)
{
    FrameDriver frames;
    int resumed = 0;
    bool destroyed = false;
    // Held in an optional so that the test can drop the result at a chosen moment.
    std::optional<Task<std::size_t>> any(WhenAny(Counting(resumed, destroyed), Delay(0.5)));
    frames.Steps(3);
    ASSERT_TRUE(any->IsSucceeded());
    EXPECT_EQ(resumed, 3) << "the loser runs on while the result is held";
    any.reset();
    // Dropping the result destroys the loser's frame at once, without waiting for a step.
    EXPECT_TRUE(destroyed);
    frames.Step();
    EXPECT_EQ(resumed, 3);
}

TEST(Timeout, GuardedTask_EndsInTimeOrIsAborted)
{
    struct Case
    {
        const char* name;
        int taskFrames;
        // At 0.25 s a frame, 1.0 s is 4 frames: a task of 2 frames makes it and one of 8 does not.
        // With the time scale at 0 a scaled limit stands still, so even the 8 frames finish, while
        // a real-time limit still runs out.
        double limitSeconds;
        DelayType clock;
        double timeScale;
        bool timesOut;
    } cases[] = {
        {"in time", 2, 1.0, DelayType::Scaled, 1.0, false},
        {"too slow", 8, 1.0, DelayType::Scaled, 1.0, true},
        {"too slow, but scaled time is paused", 8, 1.0, DelayType::Scaled, 0.0, false},
        {"too slow in real time while paused", 8, 1.0, DelayType::Realtime, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        int resumed = 0;
        bool finished = false;
        bool destroyed = false;
        auto guarded = [](int frames, int& resumed, bool& finished, bool& destroyed) -> Task<int> {
            FrameProbe probe{&destroyed};
            for (int i = 0; i < frames; ++i) {
                co_await NextFrame();
                ++resumed;
            }
            finished = true;
            co_return 5;
        };
        Task<int> limited = Timeout(guarded(c.taskFrames, resumed, finished, destroyed), c.limitSeconds, c.clock);
        // Twelve frames outlast the longest task, so each case has ended one way or the other.
        frames.Steps(12, 0.25, c.timeScale);

        ASSERT_TRUE(limited.IsCompleted());
        if (c.timesOut) {
            EXPECT_THROW(limited.Result(), base::TimeoutException);
            // The task is still resumed in frame 4, before the limit ends it in that same frame.
            EXPECT_EQ(resumed, 4) << "aborted in the frame the time ran out, and never resumed after";
            EXPECT_FALSE(finished);
            // `limited` is still held here, so the timeout itself destroyed the guarded task.
            EXPECT_TRUE(destroyed);
        } else {
            EXPECT_EQ(limited.Result(), 5);
        }
    }
}

} // namespace
