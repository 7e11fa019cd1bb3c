/*
 * Publishes messages to coroutine receivers and checks when each one starts, ends, fails or is
 * stopped. PublishAsync runs the receivers up to their first wait and returns one task that stands
 * for them all; the test's FrameDriver then steps frames to resume those that wait. A string log,
 * or flags set from inside the receivers, records how far each one came. Objects captured by
 * reference are declared before the subscriptions that use them.
 */
#include "platform/rx/AsyncMessageBroker.h"

#include "platform/base/Exceptions.h"
#include "platform/rx/Disposable.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tasks::Task;
using tasks::testing::FrameDriver;
using tasks::testing::FrameProbe;

struct Reward
{
    std::string name;
};

// A receiver that notes when it starts and, after `frames` frames, when it ends.
std::function<Task<void>(const Reward&)> Waiting(std::string tag, int frames, std::vector<std::string>& log)
{
    // Tag and frames are copied because the receiver outlives this call, while log is a reference
    // and must outlive the receiver. A coroutine lambda reads its captures from the lambda object,
    // so the broker has to keep that object until the task ends.
    return [tag, frames, &log](const Reward& reward) -> Task<void> {
        log.push_back(tag + " start " + reward.name);
        if (frames > 0) {
            co_await tasks::DelayFrame(frames);
        }
        // The message is read again after the wait, through a reference, so the published value
        // has to live until this line has run.
        log.push_back(tag + " end " + reward.name);
    };
}

TEST(AsyncMessageBroker, PublishAsync_StartsEveryReceiverAtOnce_EndsWhenTheLastOneDoes)
{
    FrameDriver frames;
    rx::AsyncMessageBroker broker;
    std::vector<std::string> log;
    rx::Disposable slow = broker.Subscribe<Reward>(Waiting("slow", 3, log));
    rx::Disposable quick = broker.Subscribe<Reward>(Waiting("quick", 0, log));
    rx::Disposable other = broker.Subscribe<int>([&](const int&) -> Task<void> {
        log.push_back("int");
        co_return;
    });

    Task<void> published = broker.PublishAsync(Reward{std::string("gold")});
    // Slow stops at its wait, quick has none and ends within the same call, and the int receiver
    // is not called for a Reward.
    EXPECT_EQ(log, (std::vector<std::string>{"slow start gold", "quick start gold", "quick end gold"}));
    // Two steps are too few for slow's three-frame delay; the two after them are enough.
    frames.Steps(2);
    EXPECT_FALSE(published.IsCompleted());
    frames.Steps(2);
    ASSERT_TRUE(published.IsSucceeded());
    EXPECT_EQ(log.back(), "slow end gold") << "the message copy lived until the last receiver ended";

    Task<void> none = broker.PublishAsync(std::string("nobody listens"));
    EXPECT_TRUE(none.IsSucceeded());
}

TEST(AsyncMessageBroker, FailingReceiver_PublishWaitsForTheOthersThenFails)
{
    FrameDriver frames;
    rx::AsyncMessageBroker broker;
    std::vector<std::string> log;
    // This receiver is subscribed first but fails a frame later than the next one, which sets
    // order of subscription against order of failure.
    rx::Disposable failing = broker.Subscribe<Reward>([](const Reward&) -> Task<void> {
        co_await tasks::NextFrame();
        throw std::runtime_error("receiver failed");
    });
    // One that fails before answering a task at all.
    rx::Disposable throwing =
        broker.Subscribe<Reward>([](const Reward&) -> Task<void> { throw std::logic_error("no task"); });
    rx::Disposable slow = broker.Subscribe<Reward>(Waiting("slow", 3, log));

    Task<void> published = broker.PublishAsync(Reward{"gem"});
    EXPECT_EQ(log, (std::vector<std::string>{"slow start gem"})) << "a failure does not keep the others from starting";
    frames.Steps(2);
    EXPECT_FALSE(published.IsCompleted()) << "waits for the slow receiver";
    frames.Steps(2);
    ASSERT_TRUE(published.IsFaulted());
    EXPECT_EQ(log.back(), "slow end gem");
    // The logic_error comes during PublishAsync and the runtime_error a frame later, so the
    // earlier failure in time wins, not the earlier subscription.
    EXPECT_THROW(published.Result(), std::logic_error) << "the first receiver to fail";
    EXPECT_FALSE(failing.IsDisposed());
    // The second failure is not rethrown to the caller, yet it is not reported as unobserved
    // either.
    EXPECT_TRUE(frames.Unobserved().empty());
}

TEST(AsyncMessageBroker, ReceiverDisposedWhileRunning_FinishesWithItsCapturesIntact)
{
    FrameDriver frames;
    rx::AsyncMessageBroker broker;
    rx::Disposable handle;
    std::string seen;
    auto text = std::make_shared<std::string>("captured");
    handle = broker.Subscribe<Reward>([&handle, &seen, text](const Reward&) -> Task<void> {
        handle.Dispose();
        co_await tasks::NextFrame();
        seen = *text;
    });
    // From here the receiver's own capture is the last owner of the text. Reading it after the
    // wait works only if disposing the handle leaves the running receiver's captures alone.
    text.reset();
    Task<void> published = broker.PublishAsync(Reward{});
    EXPECT_TRUE(handle.IsDisposed());
    frames.Steps(2);
    EXPECT_TRUE(published.IsSucceeded());
    EXPECT_EQ(seen, "captured");

    Task<void> again = broker.PublishAsync(Reward{});
    EXPECT_TRUE(again.IsSucceeded()) << "nobody is subscribed any more";
}

TEST(AsyncMessageBroker, DroppedPublish_StopsTheReceiversStillRunning)
{
    FrameDriver frames;
    rx::AsyncMessageBroker broker;
    bool destroyed = false;
    bool resumed = false;
    rx::Disposable handle = broker.Subscribe<Reward>([&](const Reward&) -> Task<void> {
        // The probe is a local of the coroutine, so its flag tells that the suspended coroutine
        // was torn down, although its body never ran on.
        FrameProbe probe{&destroyed};
        co_await tasks::DelayFrame(2);
        resumed = true;
    });
    {
        Task<void> published = broker.PublishAsync(Reward{});
    }
    // Three steps outlast the two-frame delay, so a receiver still alive would have set resumed by
    // now.
    frames.Steps(3);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    // Dropping the task ends this one run, not the subscription.
    EXPECT_FALSE(handle.IsDisposed());
}

TEST(AsyncMessageBroker, Subscribe_EmptyReceiver_IsRefused)
{
    rx::AsyncMessageBroker broker;
    EXPECT_THROW(broker.Subscribe<Reward>(std::function<Task<void>(const Reward&)>()), base::ArgumentNullException);
}

} // namespace
