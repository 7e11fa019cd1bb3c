/*
 * Checks that a completion source ends once and hands its outcome to the tasks made from it and to
 * the coroutines awaiting it. Note turns what a waiter receives into a log line. Completing the
 * source resumes its waiters before the completing call returns, so no frames are stepped here.
 */
#include "platform/tasks/TaskCompletionSource.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Task.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tasks;
using tasks::testing::FrameDriver;

// The source and the name are taken by value, so the frame owns both across the wait. Copies of a
// source share one state, which is why completing the caller's copy resumes this coroutine. The
// log is a reference and must outlive the task.
Task<void> Note(TaskCompletionSource<int> source, std::string name, std::vector<std::string>& log)
{
    try {
        const int value = co_await source;
        log.push_back(name + " got " + std::to_string(value));
    } catch (const base::OperationCanceledException&) {
        log.push_back(name + " cancelled");
    } catch (const std::exception& e) {
        log.push_back(name + " failed: " + e.what());
    }
}

TEST(TaskCompletionSource, Completion_ResumesWaitersInlineInTheOrderTheyBeganWaiting)
{
    FrameDriver frames;
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<void> first = Note(source, "first", log);
    Task<void> dropped = Note(source, "dropped", log);
    Task<void> second = Note(source, "second", log);
    // Dropping the task destroys its suspended frame and takes it out of the middle of the
    // waiters, leaving the order of the other two unchanged.
    dropped = Task<void>();

    source.SetResult(7);
    log.push_back("SetResult returned");
    EXPECT_EQ(log, (std::vector<std::string>{"first got 7", "second got 7", "SetResult returned"}));
}

TEST(TaskCompletionSource, Outcome_ReachesTasksAndWaitersAndIsFinal)
{
    struct Case
    {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> complete;
        TaskStatus status;
        const char* waiterSees;
    } cases[] = {
        {"result", [](TaskCompletionSource<int>& s) { s.SetResult(3); }, TaskStatus::Succeeded, "w got 3"},
        {"failure",
         [](TaskCompletionSource<int>& s) { s.SetException(std::make_exception_ptr(base::IOException("disk"))); },
         TaskStatus::Faulted, "w failed: disk"},
        {"cancellation", [](TaskCompletionSource<int>& s) { s.SetCanceled(); }, TaskStatus::Canceled, "w cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        TaskCompletionSource<int> source;
        std::vector<std::string> log;
        Task<int> task = source.GetTask();
        Task<void> waiter = Note(source, "w", log);
        c.complete(source);

        EXPECT_EQ(task.Status(), c.status);
        EXPECT_EQ(source.Status(), c.status);
        EXPECT_EQ(log, std::vector<std::string>{c.waiterSees});
        // The first outcome stands, whichever it was: the Try forms answer false and the plain
        // setter throws.
        EXPECT_FALSE(source.TrySetResult(9));
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_THROW(source.SetResult(9), base::InvalidOperationException);

        Task<int> late = source.GetTask();
        EXPECT_EQ(late.Status(), c.status) << "a task made after completion is already done";
        if (c.status == TaskStatus::Succeeded) {
            EXPECT_EQ(late.Result(), 3);
        }
        (void)task.Exception();
        (void)late.Exception();
    }
}

TEST(TaskCompletionSource, WaiterDroppingTheLastSource_IsSafe)
{
    FrameDriver frames;
    auto holder = std::make_unique<TaskCompletionSource<>>();
    auto waiter = [](std::unique_ptr<TaskCompletionSource<>>& holder) -> Task<void> {
        co_await holder->GetTask();
        // Runs from inside SetResult and deletes the very source whose SetResult is still on the
        // stack, so the completing code must not touch the source once it has resumed a waiter.
        holder.reset();
    };
    Task<void> task = waiter(holder);
    holder->SetResult();
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(holder, nullptr);
}

} // namespace
