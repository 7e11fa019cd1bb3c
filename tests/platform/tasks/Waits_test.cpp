/*
 * Steps frames by hand and checks when each wait lets its task go on, and how it ends on
 * cancellation or a throwing predicate. A task runs at once up to its first suspension, so calling
 * WaitAndNote registers the wait in the current frame; later steps resume it and Resumption keeps
 * the moment. Frames count from 0, so after `Steps(2)` the test stands in frame 2.
 */
#include "platform/tasks/Waits.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace tasks;
using namespace std::chrono_literals;
using tasks::testing::FrameDriver;

// Runs `wait` and notes the frame and phase at which the task went on.
struct Resumption
{
    // Stays empty when the wait is cancelled or fails, since the exception leaves WaitAndNote
    // before the notes are taken.
    std::optional<int64_t> frame;
    std::optional<Phase> phase;
};

// Keeps references to `frames` and `noted`, so both must outlive the task; the awaiter itself is
// held by value in the coroutine frame.
Task<void> WaitAndNote(FrameDriver& frames, SchedulerAwaiter wait, Resumption& noted)
{
    co_await wait;
    noted.frame = frames.Frame();
    noted.phase = frames.CurrentPhase();
}

TEST(Waits, Delay_CountsOnItsClockFromTheFrameItStartsIn)
{
    struct Case
    {
        const char* name;
        // A factory, because the delay has to be created after the driver has reached the starting
        // frame.
        std::function<SchedulerAwaiter()> wait;
        double timeScale;
        // The starting frame plus the frames that cover the delay: 1.0 s takes 4 frames of 0.25 s,
        // hence 6; at double speed a frame counts 0.5 s, hence 4; 0.2 s is covered by a single
        // frame, hence 3. With nullopt the wait must outlast the 20 frames stepped.
        std::optional<int64_t> resumedAtFrame; // frames are 0.25 s of real time; the wait starts in frame 2
    } cases[] = {
        {"scaled", [] { return Delay(1.0); }, 1.0, 6},
        {"scaled, double speed", [] { return Delay(1.0); }, 2.0, 4},
        {"scaled, paused", [] { return Delay(1.0); }, 0.0, std::nullopt},
        {"unscaled, paused", [] { return Delay(1.0, DelayType::Unscaled); }, 0.0, 6},
        {"real time, paused", [] { return Delay(1.0, DelayType::Realtime); }, 0.0, 6},
        {"milliseconds", [] { return Delay(500ms); }, 1.0, 4},
        {"just under a frame", [] { return Delay(0.2); }, 1.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        // Leaving frame 0 first shows up a delay that counts from time zero instead of from now.
        frames.Steps(2, 0.25, c.timeScale);
        Resumption noted;
        Task<void> task = WaitAndNote(frames, c.wait(), noted);
        frames.Steps(20, 0.25, c.timeScale);
        EXPECT_EQ(noted.frame, c.resumedAtFrame);
        if (c.resumedAtFrame) {
            EXPECT_EQ(noted.phase, Phase::Update);
        }
    }
}

TEST(Waits, ZeroWaits_DoNotSuspend)
{
    FrameDriver frames;
    for (auto make : std::initializer_list<std::function<SchedulerAwaiter()>>{
             [] { return Delay(0.0); }, [] { return Delay(-1.0, DelayType::Realtime); },
             [] { return DelayFrame(0); }}) {
        Resumption noted;
        Task<void> task = WaitAndNote(frames, make(), noted);
        // No frame has been stepped, so the task ran to its end inside the call.
        EXPECT_TRUE(task.IsSucceeded());
    }
    // The throw comes from creating the delay, not from awaiting it. NaN compares false with every
    // number, so a plain test for zero or less would let it through.
    EXPECT_THROW((void)Delay(std::nan("")), base::ArgumentOutOfRangeException);
}

TEST(Waits, Conditions_AreCheckedOncePerUpdateFromTheNextOne)
{
    struct Case
    {
        const char* name;
        bool until;
    } cases[] = {{"wait until", true}, {"wait while", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        // Starts at the value that keeps the wait going: false for WaitUntil, true for WaitWhile.
        bool flag = !c.until;
        int checks = 0;
        // Captures by reference, so copies of the predicate still share `checks` and `flag` with
        // the test.
        auto predicate = [&] {
            ++checks;
            return flag;
        };
        Resumption noted;
        Task<void> task = WaitAndNote(frames, c.until ? WaitUntil(predicate) : WaitWhile(predicate), noted);
        EXPECT_EQ(checks, 0);
        frames.Steps(3);
        EXPECT_EQ(checks, 3);
        flag = c.until;
        frames.Steps(3);
        // Only frame 4 adds a check: it ends the wait, and the two frames after it must not call
        // the predicate again.
        EXPECT_EQ(checks, 4);
        EXPECT_EQ(noted.frame, 4);
        EXPECT_EQ(noted.phase, Phase::Update);
    }
}

TEST(Waits, ThrowingPredicate_FailsTheWait)
{
    FrameDriver frames;
    Resumption noted;
    Task<void> task =
        WaitAndNote(frames, WaitUntil([]() -> bool { throw base::FormatException("predicate broke"); }), noted);
    // The exception must not escape from the step; it is thrown into the waiting coroutine and
    // ends up in its task.
    frames.Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), base::FormatException);
}

TEST(Waits, CancelledToken_EndsAnyWaitAsCancelledAndWithdrawsIt)
{
    struct Case
    {
        const char* name;
        std::function<SchedulerAwaiter(CancellationToken)> wait;
    } cases[] = {
        {"delay", [](CancellationToken token) { return Delay(10.0, DelayType::Scaled, token); }},
        {"frames", [](CancellationToken token) { return DelayFrame(100, token); }},
        {"next frame", [](CancellationToken token) { return NextFrame(token); }},
        {"yield", [](CancellationToken token) { return Yield(Phase::EndOfFrame, token); }},
        {"condition", [](CancellationToken token) { return WaitUntil([] { return false; }, token); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        CancellationTokenSource source;
        Resumption noted;
        Task<void> task = WaitAndNote(frames, c.wait(source.Token()), noted);
        // Shows that the wait really is pending, so that the zero after the cancellation means
        // something.
        EXPECT_EQ(Scheduler::Main().WaitingCount(), 1u);

        source.Cancel();
        EXPECT_TRUE(task.IsCanceled()) << "cancellation resumes the wait inline";
        EXPECT_FALSE(task.IsFaulted());
        // A wait left in the scheduler would resume a coroutine that has already ended.
        EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);

        Task<void> late = WaitAndNote(frames, c.wait(source.Token()), noted);
        EXPECT_TRUE(late.IsCanceled()) << "an already cancelled token does not wait";
        // Both tasks share `noted`, so this covers the pending wait and the late one.
        EXPECT_FALSE(noted.frame.has_value());
    }
}

TEST(Waits, CancelFromInsideAnotherTasksContinuation_EndsTheWaitThere)
{
    FrameDriver frames;
    CancellationTokenSource source;
    TaskCompletionSource<> trigger;
    std::string log;
    auto victim = [](CancellationToken token, std::string& log) -> Task<void> {
        try {
            co_await Delay(10.0, DelayType::Scaled, token);
            log += "resumed;";
        } catch (const base::OperationCanceledException&) {
            log += "cancelled;";
        }
    };
    // Takes the source by value: cancelling through the copy must reach the token taken from the
    // original.
    auto canceller = [](TaskCompletionSource<>& trigger, CancellationTokenSource source,
                        std::string& log) -> Task<void> {
        co_await trigger;
        log += "cancelling;";
        source.Cancel();
        log += "cancelled it;";
    };
    Task<void> waiting = victim(source.Token(), log);
    Task<void> cancelling = canceller(trigger, source, log);
    trigger.SetResult();
    // The calls nest: SetResult runs the canceller, Cancel runs the victim's catch block, and only
    // then does the canceller write its last entry. No frame is stepped.
    EXPECT_EQ(log, "cancelling;cancelled;cancelled it;");
    // The victim caught the cancellation, so its task ends normally and not as cancelled.
    EXPECT_TRUE(waiting.IsSucceeded());
    EXPECT_TRUE(cancelling.IsSucceeded());
}

} // namespace
