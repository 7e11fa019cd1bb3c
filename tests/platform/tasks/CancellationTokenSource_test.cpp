/*
 * Exercises cancellation from the source's side: callbacks that run, fail or are withdrawn, a
 * token without a source, links between sources, and timed cancellation. Callbacks are registered
 * on a source's token, and cancelling the source runs them inside that call. Each FrameDriver is
 * built before the sources that use it, so it outlives them and their timers.
 */
#include "platform/tasks/CancellationTokenSource.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/CancellationToken.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tasks;
using tasks::testing::FrameDriver;

TEST(CancellationTokenSource, Cancel_RunsCallbacksOnceInOrderHonouringDisposalsMadeMeanwhile)
{
    FrameDriver frames;
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> log;
    // Declared ahead of the callback that disposes of it, which captures it by reference; the real
    // registration is assigned below, before Cancel runs anything.
    CancellationTokenRegistration later;
    CancellationTokenRegistration first = token.Register([&] {
        log.push_back("first");
        later.Dispose();
    });
    CancellationTokenRegistration failing = token.Register([&] {
        log.push_back("failing");
        throw base::FormatException("callback broke");
    });
    later = token.Register([&] { log.push_back("later"); });
    CancellationTokenRegistration withdrawn = token.Register([&] { log.push_back("withdrawn"); });
    withdrawn.Dispose();
    CancellationTokenRegistration last = token.Register([&] { log.push_back("last"); });

    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    // The first callback disposes of later before its turn, and withdrawn was gone before the
    // cancel, so neither logs. The failing one throws, yet last still runs before the exception
    // leaves Cancel.
    EXPECT_THROW(source.Cancel(), base::FormatException) << "rethrown once every callback has run";
    EXPECT_EQ(log, (std::vector<std::string>{"first", "failing", "last"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), base::OperationCanceledException);

    // A second Cancel neither throws nor repeats the callbacks, whereas a callback registered on a
    // cancelled token runs at once.
    source.Cancel();
    CancellationTokenRegistration afterwards = token.Register([&] { log.push_back("afterwards"); });
    EXPECT_EQ(log, (std::vector<std::string>{"first", "failing", "last", "afterwards"}));
}

TEST(CancellationTokenSource, DefaultToken_NeverCancels)
{
    FrameDriver frames;
    CancellationToken none;
    bool ran = false;
    CancellationTokenRegistration registration = none.Register([&] { ran = true; });
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(ran);
}

TEST(CancellationTokenSource, LinkedSource_FollowsItsParentsOnly)
{
    FrameDriver frames;
    CancellationTokenSource first;
    CancellationTokenSource second;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({first.Token(), second.Token()});
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({linked.Token()});

    child.Cancel();
    EXPECT_FALSE(linked.IsCancellationRequested()) << "cancelling a linked source leaves its parents alone";

    second.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(first.IsCancellationRequested());

    // One cancelled parent is enough: second was cancelled above, so the new source starts out
    // cancelled.
    CancellationTokenSource already = CancellationTokenSource::CreateLinkedTokenSource({first.Token(), second.Token()});
    EXPECT_TRUE(already.IsCancellationRequested());
}

TEST(CancellationTokenSource, CancelAfter_FollowsItsClockAndTheLatestCall)
{
    struct Case
    {
        const char* name;
        DelayType clock;
        double timeScale;
        std::optional<int64_t> cancelledAtFrame; // frames of 0.25 s real time
    } cases[] = {
        {"scaled", DelayType::Scaled, 1.0, 4},
        {"scaled, paused", DelayType::Scaled, 0.0, std::nullopt},
        {"real time, paused", DelayType::Realtime, 0.0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        CancellationTokenSource source;
        source.CancelAfter(5.0, c.clock);
        // The later call replaces the 5 s limit: at 0.25 s a frame, 1 s is reached in frame 4
        // instead of frame 20. With a time scale of 0 the scaled clock stands still, so that case
        // does not cancel although 7.5 s of real time pass.
        source.CancelAfter(1.0, c.clock);
        std::optional<int64_t> cancelledAt;
        CancellationTokenRegistration registration = source.Token().Register([&] { cancelledAt = frames.Frame(); });
        frames.Steps(30, 0.25, c.timeScale);
        EXPECT_EQ(cancelledAt, c.cancelledAtFrame);
    }
}

TEST(CancellationTokenSource, DroppedSource_WithdrawsItsTimer)
{
    FrameDriver frames;
    {
        CancellationTokenSource source;
        source.CancelAfter(1.0);
        EXPECT_EQ(Scheduler::Main().WaitingCount(), 1u);
    }
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);
    // Eight frames make 2 s, so a timer left behind would come due here, after its source is gone.
    frames.Steps(8);
}

} // namespace
