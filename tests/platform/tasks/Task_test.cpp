/*
 * Follows a Task from its immediate start to its end: what a holder, an awaiter and the
 * unobserved-failure handler see of a result, a failure or a cancellation, and what becomes of a
 * pending task that is dropped or loses its owner. The coroutines wait either for frames, which
 * FrameDriver steps, or for a completion source, which resumes them inline. Ticker's counter and
 * flag tell a task that has merely stopped from one whose frame is gone.
 */
#include "platform/tasks/Task.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Lifetime.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tasks;
using tasks::testing::FrameDriver;
using tasks::testing::FrameProbe;

// Plays the object a task is attached to. Destroy expires it while the object itself stays in
// scope, so a test chooses the moment at which its tasks lose their owner.
struct Owner : base::Trackable
{
    void Destroy() { Expire(); }
};

Task<int> Add(int a, int b)
{
    co_return a + b;
}

Task<int> SumChain()
{
    const int first = co_await Add(1, 2);
    Task<int> second = Add(first, 3);
    // With first = 1 + 2 = 3, second gives 6 and the sum is 16. None of these tasks suspends, so
    // the whole chain ends inside the call.
    co_return co_await second + co_await FromResult(10);
}

Task<int> PlusOneAfter(TaskCompletionSource<int>& source)
{
    co_return co_await source + 1;
}

// Resumed once per frame; counts how far it got and tells when its frame is gone.
Task<void> Ticker(int& resumed, bool& destroyed)
{
    FrameProbe probe{&destroyed};
    for (;;) {
        co_await NextFrame();
        ++resumed;
    }
}

// What an awaiter of `inner` sees.
Task<std::string> Describe(Task<void> inner)
{
    // Cancellation is caught ahead of other exceptions so that it is not described as a failure.
    try {
        co_await std::move(inner);
    } catch (const base::OperationCanceledException&) {
        co_return "cancelled";
    } catch (const std::exception& e) {
        co_return std::string("failed: ") + e.what();
    }
    co_return "succeeded";
}

TEST(Task, SynchronousChain_CompletesInsideTheCaller)
{
    FrameDriver frames;
    Task<int> sum = SumChain();
    ASSERT_TRUE(sum.IsSucceeded());
    EXPECT_EQ(sum.Result(), 16);
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);
}

TEST(Task, AwaitOfPendingSource_ResumesWhenItCompletes)
{
    FrameDriver frames;
    TaskCompletionSource<int> source;
    Task<int> task = PlusOneAfter(source);
    EXPECT_FALSE(task.IsCompleted());
    // Asking a pending task for its result throws; it does not wait.
    EXPECT_THROW(task.Result(), base::InvalidOperationException);
    source.SetResult(41);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 42);
}

TEST(Task, EndingOfTheBody_DecidesStatusAndWhatTheAwaiterAndForgetSee)
{
    struct Case
    {
        const char* name;
        std::function<void()> end; // how the body ends after its wait
        TaskStatus status;
        const char* awaiterSees;
        bool reportedWhenForgotten;
    } cases[] = {
        {"returns", [] {}, TaskStatus::Succeeded, "succeeded", false},
        {"throws", [] { throw base::FormatException("bad text"); }, TaskStatus::Faulted, "failed: bad text", true},
        {"is cancelled", [] { throw base::OperationCanceledException(); }, TaskStatus::Canceled, "cancelled", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        auto body = [](TaskCompletionSource<>& gate, std::function<void()> end) -> Task<void> {
            co_await gate;
            end();
        };

        TaskCompletionSource<> gate;
        Task<void> held = body(gate, c.end);
        Task<std::string> awaiter = Describe(body(gate, c.end));
        // The same body runs three times on one gate, held, awaited and forgotten, and SetResult
        // ends all three inline.
        body(gate, c.end).Forget();
        gate.SetResult();

        EXPECT_EQ(held.Status(), c.status);
        EXPECT_EQ(awaiter.Result(), c.awaiterSees);
        // Describe received the awaited failure and the held task still carries its own, so the
        // forgotten run alone is reported: 1, not 3.
        EXPECT_EQ(frames.Unobserved().size(), c.reportedWhenForgotten ? 1u : 0u);
        (void)held.Exception();
    }
}

TEST(Task, DroppedFailedTask_IsReportedUnlessItsFailureWasRead)
{
    FrameDriver frames;
    {
        Task<void> unread = FromException(std::make_exception_ptr(base::FormatException("unread")));
        Task<void> read = FromException(std::make_exception_ptr(base::FormatException("read")));
        // Reading the exception marks the failure as observed, so this task goes unreported when
        // the block ends, as does the cancelled one.
        EXPECT_TRUE(read.Exception() != nullptr);
        Task<void> cancelled = FromCanceled();
    }
    EXPECT_EQ(frames.UnobservedMessages(), std::vector<std::string>{"unread"});
}

TEST(Task, DroppingAPendingTask_DestroysItsFrameAndItNeverResumes)
{
    FrameDriver frames;
    int resumed = 0;
    bool destroyed = false;
    {
        Task<void> ticker = Ticker(resumed, destroyed);
        frames.Step();
        EXPECT_EQ(resumed, 1);
    }
    EXPECT_TRUE(destroyed);
    frames.Steps(3);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);
}

TEST(Task, HeldTaskDestroyedWhileAwaited_AwaiterSeesCancellation)
{
    FrameDriver frames;
    int resumed = 0;
    bool destroyed = false;
    auto awaitHeld = [](Task<void>& held) -> Task<std::string> {
        try {
            // Awaiting an lvalue leaves the task with the caller, who can therefore destroy it
            // during the wait.
            co_await held;
        } catch (const base::OperationCanceledException&) {
            co_return "cancelled";
        }
        co_return "finished";
    };
    Task<void> held = Ticker(resumed, destroyed);
    Task<std::string> waiter = awaitHeld(held);
    Task<std::string> second = awaitHeld(held);
    // The second await is refused with an exception other than a cancellation, since awaitHeld
    // would have caught that and succeeded. The first waiter stays attached.
    EXPECT_TRUE(second.IsFaulted()) << "one awaiter at a time";
    (void)second.Exception();

    // Destroying the awaited task resumes its awaiter with OperationCanceledException at once; no
    // frame has to be stepped.
    held = Task<void>();
    ASSERT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(waiter.Result(), "cancelled");
    EXPECT_TRUE(destroyed);
}

TEST(Task, ForgottenTaskWhoseOwnerIsGone_NeverResumesAndItsFrameIsDestroyed)
{
    FrameDriver frames;
    int resumed = 0;
    bool destroyed = false;
    Owner owner;
    Ticker(resumed, destroyed).AttachTo(owner).Forget();
    frames.Step();
    EXPECT_EQ(resumed, 1);

    owner.Destroy();
    frames.Steps(3);
    EXPECT_EQ(resumed, 1);
    // Nothing holds a forgotten task, so its frame goes once it is stopped, unlike a task that an
    // awaiter still holds.
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(frames.Unobserved().empty()) << "a task stopped with its owner is not a failure";
}

TEST(Task, AwaitedTaskWhoseOwnerIsGone_EndsCancelledForItsAwaiter)
{
    FrameDriver frames;
    int resumed = 0;
    bool destroyed = false;
    Owner owner;
    Task<std::string> outer = Describe(Ticker(resumed, destroyed).AttachTo(owner));
    frames.Step();
    EXPECT_EQ(resumed, 1);

    owner.Destroy();
    // One step after the owner's end is enough for the awaiter to learn of it, and Ticker's body
    // is not entered again.
    frames.Step();
    EXPECT_EQ(resumed, 1);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), "cancelled");
    EXPECT_FALSE(destroyed) << "the awaiter still holds the stopped task";
    outer = Task<std::string>();
    EXPECT_TRUE(destroyed);
}

TEST(Task, OwnerOfAnAncestor_StopsTheWholeChain)
{
    FrameDriver frames;
    int resumed = 0;
    bool destroyed = false;
    bool outerResumed = false;
    auto outer = [](int& resumed, bool& destroyed, bool& outerResumed) -> Task<void> {
        co_await Ticker(resumed, destroyed);
        outerResumed = true;
    };
    Owner owner;
    // The owner is attached to the outer task, while the inner one is what waits for frames, so
    // the stop has to reach Ticker through the task awaiting it.
    outer(resumed, destroyed, outerResumed).AttachTo(owner).Forget();
    frames.Step();
    owner.Destroy();
    frames.Steps(2);
    EXPECT_EQ(resumed, 1) << "the inner task has no owner of its own, yet belongs to the outer one";
    EXPECT_FALSE(outerResumed);
    EXPECT_TRUE(destroyed);
}

} // namespace
