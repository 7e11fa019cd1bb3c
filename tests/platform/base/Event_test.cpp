/*
 * Exercises base::Event as an ordered list of delegates: subscribing, removing by equality,
 * raising, copying and dropping dead subscribers. A raise works on the subscriptions present when
 * it began, so handlers may change, clear or even destroy the event while it runs. The fixture's
 * handlers append their names to a shared trace, and the tests compare that trace with the
 * expected order.
 */
#include "platform/base/Event.h"

#include "platform/base/Delegate.h"
#include "platform/base/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records which subscribers ran. Handlers named with the same first letter ("a1", "a2") compare equal,
// so tests can tell which of two equal subscriptions a removal took.
class EventTest : public ::testing::Test
{
protected:
    base::Action<> Named(const std::string& name)
    {
        // The key is the address of the slot for the first letter, so Named("a") equals a
        // subscribed "a1" or "a2" while its callable still notes its own full name. The handler
        // captures the fixture and may run only while the fixture lives.
        return base::Action<>::WithKey(&m_keys[static_cast<unsigned char>(name[0])], [this, name] { Note(name); });
    }
    void Note(const std::string& name) { trace += trace.empty() ? name : " " + name; }
    std::string Raise(base::Event<>& event)
    {
        // Starts from an empty trace, so the returned text covers this raise alone.
        trace.clear();
        event();
        return trace;
    }

    std::string trace;

private:
    // Only the addresses of these slots matter; their contents are never read. There is one slot
    // for each value of an unsigned char.
    char m_keys[256] = {};
};

TEST_F(EventTest, SubscribeUnsubscribe_Sequences_RaiseInOrder)
{
    struct Case
    {
        // In "+a1 +b1 +a2 -a" the removal matches both a1 and a2 and takes a2, the later one, so
        // the trace is "a1 b1". A removal that matches nothing leaves the list and the count
        // unchanged.
        const char* ops; // "+a1" subscribes a1, "-a" unsubscribes one handler of key a
        const char* expected;
        std::size_t count;
    };
    const Case cases[] = {
        {"+a1 +b1 +c1", "a1 b1 c1", 3},
        {"+a1 +b1 +a2", "a1 b1 a2", 3}, // subscribed twice: runs twice
        {"+a1 +b1 +a2 -a", "a1 b1", 2}, // the most recent equal one goes
        {"+a1 +b1 +a2 -a -a", "b1", 1},
        {"+a1 +a2 +b1 -a", "a1 b1", 2},
        {"+a1 -b", "a1", 1}, // unknown: ignored
        {"-a", "", 0},
        {"+a1 -a +a2", "a2", 1},
        {"+a1 +b1 +c1 -b +b2", "a1 c1 b2", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        base::Event<> event;
        std::istringstream ops(c.ops);
        for (std::string op; ops >> op;) {
            if (op[0] == '+')
                event += Named(op.substr(1));
            else
                event -= Named(op.substr(1));
        }
        EXPECT_EQ(Raise(event), c.expected);
        EXPECT_EQ(event.Count(), c.count);
    }
}

TEST_F(EventTest, ChangeDuringRaise_TakesEffectNextRaise)
{
    struct Case
    {
        const char* name;
        const char* first;  // the raise during which the change happens
        const char* second; // the raise after it
    };
    const Case cases[] = {
        {"subscribe", "a1 b1", "a1 b1 c1"},
        {"unsubscribe a later one", "a1 b1", "a1"},
        {"unsubscribe itself", "a1 b1", "b1"},
        {"clear", "a1 b1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base::Event<> event;
        const std::string name = c.name;
        bool changed = false;
        // The address of changed serves as the key, which lets the handler build an equal delegate
        // to remove itself. It can't match a key from Named, as those point into m_keys.
        event += base::Action<>::WithKey(&changed, [&] {
            Note("a1");
            // The change is made once. Without this guard the second raise would subscribe c1
            // again, for example.
            if (changed)
                return;
            changed = true;
            if (name == "subscribe")
                event += Named("c1");
            else if (name == "unsubscribe a later one")
                event -= Named("b");
            else if (name == "unsubscribe itself")
                event -= base::Action<>::WithKey(&changed, [] {});
            else
                event.Clear();
        });
        event += Named("b1");
        // The first raise runs the old list to its end, even for a later handler that was just
        // removed; the second one shows the change.
        EXPECT_EQ(Raise(event), c.first);
        EXPECT_EQ(Raise(event), c.second);
    }
}

TEST_F(EventTest, ThrowingSubscriber_EndsRaiseAndPropagates)
{
    base::Event<> event;
    event += Named("a1");
    event += [] { throw std::runtime_error("boom"); };
    event += Named("c1");
    // The second round shows that a raise ended by an exception leaves the event usable with its
    // three subscriptions in place.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        trace.clear();
        EXPECT_THROW(event(), std::runtime_error);
        EXPECT_EQ(trace, "a1");
    }
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, DestroyedInsideItsRaise_RaiseFinishes)
{
    auto event = std::make_unique<base::Event<>>();
    *event += Named("a1");
    *event += [&] {
        // Destroys the event in the middle of its own raise. The subscription list and this very
        // closure must survive until the raise ends, because the next line still uses the captures
        // and c1 has yet to run.
        event.reset();
        Note("killer");
    };
    *event += Named("c1");
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(trace, "a1 killer c1");
}

TEST_F(EventTest, SubscriberGone_IsSkippedAndDropped)
{
    struct Listener : base::Trackable
    {
        int calls = 0;
        void OnRaise() { ++calls; }
    };
    auto gone = std::make_unique<Listener>();
    Listener stays;
    base::Event<> event;
    event += base::Action<>(gone.get(), &Listener::OnRaise);
    event += base::Action<>(&stays, &Listener::OnRaise);
    event();
    gone.reset();
    // The dead subscriber is skipped without touching its freed memory, and the one after it still
    // runs.
    event();
    EXPECT_EQ(stays.calls, 2);

    // The next change drops the dead subscription rather than keeping it for ever.
    event += Named("a1");
    // Two remain, stays and a1: the dead entry went when a1 was added.
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, Arguments_EachSubscriberGetsTheRaisedValues)
{
    base::Event<std::string, const std::string&, int> event;
    std::vector<std::string> seen;
    // A subscriber that takes its by-value argument away must not empty it for the next one.
    event += [&](std::string byValue, const std::string& byRef, int n) {
        seen.push_back(std::move(byValue) + "/" + byRef + "/" + std::to_string(n));
    };
    event += [&](std::string byValue, const std::string& byRef, int n) {
        seen.push_back(byValue + "/" + byRef + "/" + std::to_string(n));
    };
    const std::string shared = "shared";
    // The string is a temporary that the first subscriber moves out of its own parameter. Each
    // subscriber therefore needs its own copy, or the second entry in seen would lose its leading
    // text.
    event(std::string(40, 'v'), shared, 7);
    const std::string expected = std::string(40, 'v') + "/shared/7";
    EXPECT_EQ(seen, (std::vector<std::string>{expected, expected}));
}

TEST(Event, Copy_SharesUntilEitherChanges)
{
    int calls = 0;
    base::Event<> original;
    original += [&] { calls += 1; };
    // Copying takes over the subscriptions, but later changes stay on their own side. The original
    // adds 1 and the copy 1 + 10, so calls goes from 1 to 12; clearing the original leaves the
    // copy intact, and it brings the total to 23.
    base::Event<> copy = original;
    copy += [&] { calls += 10; };
    original();
    EXPECT_EQ(calls, 1);
    copy();
    EXPECT_EQ(calls, 12);
    original.Clear();
    copy();
    EXPECT_EQ(calls, 23);
}

TEST(Event, EmptyHandler_IsIgnored)
{
    base::Event<int> event;
    // An empty delegate would throw when called, so the event must not store it.
    event += base::Action<int>();
    event += nullptr;
    EXPECT_TRUE(event.Empty());
    EXPECT_NO_THROW(event(1));
}

} // namespace
