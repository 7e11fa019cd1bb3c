/*
 * Exercises synchronous publishing, where receivers run inside Publish, in the order they
 * subscribed and chosen by the exact type of the message. Receivers append to a list or raise a
 * counter, and the tests compare that with what should have been called. Much of the work concerns
 * changes made while a publish is under way: a receiver may dispose itself or others, subscribe
 * more, throw, or destroy the broker. The rest covers what ends a subscription from outside: its
 * handle, an owner, a group or the end of the broker.
 */
#include "platform/rx/MessageBroker.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Lifetime.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Score
{
    int value = 0;
};

// Derives from Score to show that a receiver of the base type is not given derived messages.
struct BonusScore : Score
{
};

// Expire is called through this method so that a test can end the owner while the object itself
// still exists.
struct Owner : base::Trackable
{
    void Destroy() { Expire(); }
};

TEST(MessageBroker, Publish_ByType_ReachesOnlyReceiversOfExactlyThatTypeInOrder)
{
    rx::MessageBroker broker;
    std::vector<std::string> seen;
    rx::Disposable first =
        broker.Receive<Score>([&](const Score& s) { seen.push_back("a" + std::to_string(s.value)); });
    rx::Disposable second =
        broker.Receive<Score>([&](const Score& s) { seen.push_back("b" + std::to_string(s.value)); });
    rx::Disposable text = broker.Receive<std::string>([&](const std::string& s) { seen.push_back(s); });

    broker.Publish(Score{1});
    broker.Publish(std::string("hi"));
    // Neither this message nor the int after it has a receiver of its own type, so both add
    // nothing and raise no error.
    broker.Publish(BonusScore{});
    broker.Publish(7);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "hi"}));

    second.Dispose();
    // A repeated Dispose has no effect, and the first receiver is left in place.
    second.Dispose();
    broker.Publish(Score{2});
    EXPECT_EQ(seen.back(), "a2");
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(second.IsDisposed());
    EXPECT_FALSE(first.IsDisposed());
}

TEST(MessageBroker, ChangesDuringPublish_Table_SeenFromTheNextReceiverOn)
{
    // Three receivers A, B, C; A acts during the first publish, then a second publish follows.
    struct Case
    {
        const char* name;
        std::function<void(rx::MessageBroker&, std::vector<rx::Disposable>&, std::vector<std::string>&)> act;
        // Holds the calls of both publishes in one list. When A disposes itself, the first publish
        // still gives A, B, C and the second gives B, C.
        std::vector<std::string> expected;
    } cases[] = {
        {"A disposes itself",
         [](rx::MessageBroker&, std::vector<rx::Disposable>& handles, std::vector<std::string>&) {
             handles[0].Dispose();
         },
         {"A", "B", "C", "B", "C"}},
        {"A disposes C, not reached yet",
         [](rx::MessageBroker&, std::vector<rx::Disposable>& handles, std::vector<std::string>&) {
             // C is skipped even in the publish already running, so each of the two publishes
             // yields only A, B.
             handles[2].Dispose();
         },
         {"A", "B", "A", "B"}},
        {"A subscribes D, which waits for the next publish",
         [](rx::MessageBroker& broker, std::vector<rx::Disposable>& handles, std::vector<std::string>& seen) {
             // D joins while the first publish is running and is left out of it, so the list reads
             // A, B, C and then A, B, C, D.
             handles.push_back(broker.Receive<Score>([&seen](const Score&) { seen.push_back("D"); }));
         },
         {"A", "B", "C", "A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rx::MessageBroker broker;
        std::vector<std::string> seen;
        std::vector<rx::Disposable> handles;
        // Limits A's action to the first publish; otherwise the second would act again, for
        // instance by subscribing another D.
        bool acted = false;
        handles.push_back(broker.Receive<Score>([&](const Score&) {
            seen.push_back("A");
            if (!acted) {
                acted = true;
                c.act(broker, handles, seen);
            }
        }));
        handles.push_back(broker.Receive<Score>([&](const Score&) { seen.push_back("B"); }));
        handles.push_back(broker.Receive<Score>([&](const Score&) { seen.push_back("C"); }));
        broker.Publish(Score{});
        broker.Publish(Score{});
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(MessageBroker, DisposeInsideItsOwnHandler_KeepsTheCapturesUntilTheHandlerReturns)
{
    rx::MessageBroker broker;
    rx::Disposable handle;
    std::string seen;
    auto text = std::make_shared<std::string>("still here");
    handle = broker.Receive<Score>([&handle, &seen, text](const Score&) {
        // Dispose is called while this very lambda runs. If it destroyed the lambda, the next line
        // would read captures that are gone.
        handle.Dispose();
        seen = *text;
    });
    // Leaves the receiver's copy as the only owner of the text, so the test would notice captures
    // released too early.
    text.reset();
    broker.Publish(Score{});
    EXPECT_EQ(seen, "still here");
    EXPECT_TRUE(handle.IsDisposed());
}

TEST(MessageBroker, Owners_GoneOwnerOrGroup_EndTheSubscription)
{
    rx::MessageBroker broker;
    int calls = 0;
    Owner owner;
    rx::Disposable owned = broker.Receive<Score>([&](const Score&) { ++calls; });
    owned.AddTo(owner);
    broker.Publish(Score{});
    owner.Destroy();
    broker.Publish(Score{});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(owned.IsDisposed());

    Owner gone;
    gone.Destroy();
    rx::Disposable late = broker.Receive<Score>([&](const Score&) { ++calls; });
    late.AddTo(gone);
    EXPECT_TRUE(late.IsDisposed()) << "an owner already gone ends it at once";

    rx::CompositeDisposable group;
    // The returned handle is a temporary; the group alone is left to end this subscription.
    broker.Receive<Score>([&](const Score&) { ++calls; }).AddTo(group);
    broker.Publish(Score{});
    group.Dispose();
    broker.Publish(Score{});
    // One call came from the owned receiver before its owner went and one from the group's
    // receiver before the group was disposed. The late receiver never ran.
    EXPECT_EQ(calls, 2);
}

TEST(MessageBroker, FailingReceiver_StopsThatPublishAndStaysSubscribed)
{
    rx::MessageBroker broker;
    std::vector<std::string> seen;
    bool fail = true;
    rx::Disposable failing = broker.Receive<Score>([&](const Score&) {
        seen.push_back("failing");
        if (fail) {
            throw std::runtime_error("receiver failed");
        }
    });
    rx::Disposable after = broker.Receive<Score>([&](const Score&) { seen.push_back("after"); });
    // The exception passes through Publish to the caller, so the second receiver is not reached
    // this time. The next publish calls both, which gives failing, failing, after.
    EXPECT_THROW(broker.Publish(Score{}), std::runtime_error);
    fail = false;
    broker.Publish(Score{});
    EXPECT_EQ(seen, (std::vector<std::string>{"failing", "failing", "after"}));
    EXPECT_FALSE(failing.IsDisposed());
}

TEST(MessageBroker, Lifetime_HandlesOutliveTheBrokerAndEmptyHandlersAreRefused)
{
    rx::Disposable handle;
    int calls = 0;
    {
        rx::MessageBroker broker;
        handle = broker.Receive<Score>([&](const Score&) { ++calls; });
        // An empty function is refused when subscribing, not later when a message arrives.
        EXPECT_THROW(broker.Receive<Score>(std::function<void(const Score&)>()), base::ArgumentNullException);
    }
    EXPECT_TRUE(handle.IsDisposed()) << "the broker disposes its receivers when it goes";
    // The handle has outlived its broker, so this call must be harmless and must not reach into
    // the destroyed object.
    handle.Dispose();

    // A receiver that destroys its broker: the receivers after it are not called.
    auto broker = std::make_unique<rx::MessageBroker>();
    // The lambda resets the pointer that owns the broker while Publish is still on the stack.
    // Publish therefore must not use the broker's own members once a receiver has returned, and
    // has to stop before the next one.
    broker->Receive<Score>([&](const Score&) { broker.reset(); });
    broker->Receive<Score>([&](const Score&) { ++calls; });
    broker->Publish(Score{});
    EXPECT_EQ(broker, nullptr);
    EXPECT_EQ(calls, 0);
}

} // namespace
