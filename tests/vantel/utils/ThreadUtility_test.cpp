/*
 * Checks two threading helpers: one reports whether another thread holds a mutex, the other waits
 * for a task until it ends or a token is cancelled. The lock test uses a real second thread, while
 * the wait tests stay on one thread and drive the main scheduler frame by frame with made-up
 * times, so they need no sleeping.
 */
#include "vantel/utils/ThreadUtility.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/FrameTime.h"
#include "platform/tasks/Phase.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Utils::Threading {
namespace {

TEST(ThreadUtilityTest, IsThreadLocked_OnlyAnotherThreadsHoldCounts)
{
    std::recursive_mutex lock;
    EXPECT_FALSE(ThreadUtility::IsThreadLocked(lock));
    {
        // A recursive mutex can be entered again by its holder, so the caller's own hold is no
        // obstacle and isn't reported.
        const std::lock_guard own(lock);
        EXPECT_FALSE(ThreadUtility::IsThreadLocked(lock));
    }
    std::atomic<bool> held = false;
    std::atomic<bool> release = false;
    std::thread holder([&] {
        const std::lock_guard other(lock);
        // Set only once the lock is taken; the main thread spins on it, so its check can't run too
        // early.
        held = true;
        while (!release)
            std::this_thread::yield();
    });
    while (!held)
        std::this_thread::yield();
    // A non-fatal check on purpose: returning here would skip the release and the join, and
    // destroying a joinable thread ends the process.
    EXPECT_TRUE(ThreadUtility::IsThreadLocked(lock));
    release = true;
    holder.join();
    EXPECT_FALSE(ThreadUtility::IsThreadLocked(lock));
}

// Frames of 5 ms real time, so each 10 ms poll takes two frames.
class CancellableWaitTest : public testing::Test
{
protected:
    // The main scheduler is shared by the whole process, so it is reset before and after each test
    // to keep unfinished waits from leaking into the next.
    CancellableWaitTest() { tasks::Scheduler::Main().Reset(); }
    ~CancellableWaitTest() override { tasks::Scheduler::Main().Reset(); }

    // Time carries on from one call to the next, since m_time is kept between them.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_time.frameCount += 1;
            m_time.deltaTime = m_time.unscaledDeltaTime = 0.005;
            m_time.time += 0.005;
            m_time.unscaledTime += 0.005;
            m_time.realtimeSinceStartup += 0.005;
            tasks::Scheduler::Main().BeginFrame(m_time);
            tasks::Scheduler::Main().RunPhase(tasks::Phase::Update);
        }
    }

private:
    tasks::FrameTime m_time;
};

TEST_F(CancellableWaitTest, FinishesOnceTheTaskEndsWithoutItsFailure)
{
    tasks::TaskCompletionSource<int> source;
    tasks::Task<int> work = source.GetTask();
    // The cast selects the untyped form, which reports only that the task has ended. The failure
    // stays with the task and is thrown when its result is read.
    tasks::Task<void> wait = ThreadUtility::CancellableWait(static_cast<const tasks::TaskBase&>(work), {});
    // 30 ms, or three polls, with the task still open.
    Frames(6);
    EXPECT_FALSE(wait.IsCompleted());
    source.SetException(std::make_exception_ptr(std::runtime_error("work failed")));
    Frames(2);
    EXPECT_TRUE(wait.IsSucceeded());
    EXPECT_THROW(work.Result(), std::runtime_error);
}

TEST_F(CancellableWaitTest, TypedFormGivesTheResultOrTheFailure)
{
    tasks::TaskCompletionSource<int> source;
    tasks::Task<int> work = source.GetTask();
    tasks::Task<int> wait = ThreadUtility::CancellableWait(work, {});
    source.SetResult(42);
    Frames(2);
    ASSERT_TRUE(wait.IsSucceeded());
    EXPECT_EQ(wait.Result(), 42);

    tasks::TaskCompletionSource<int> failing;
    tasks::Task<int> bad = failing.GetTask();
    tasks::Task<int> badWait = ThreadUtility::CancellableWait(bad, {});
    failing.SetException(std::make_exception_ptr(std::runtime_error("no")));
    Frames(2);
    EXPECT_TRUE(badWait.IsFaulted());
    EXPECT_THROW(badWait.Result(), std::runtime_error);
}

// Cancelling ends the wait alone; the task behind it stays pending and can still be completed
// afterwards.
TEST_F(CancellableWaitTest, CancelledTokenEndsTheWaitAsCancelled)
{
    tasks::TaskCompletionSource<int> source;
    tasks::Task<int> work = source.GetTask();
    tasks::CancellationTokenSource cancel;
    tasks::Task<int> wait = ThreadUtility::CancellableWait(work, cancel.Token());
    Frames(4);
    cancel.Cancel();
    Frames(2);
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(work.IsCompleted());
    source.SetResult(1);
}

} // namespace
} // namespace Utils::Threading
