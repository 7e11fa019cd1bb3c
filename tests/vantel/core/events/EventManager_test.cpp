/*
 * Checks the native event bus: call order, removal, argument lists, owners and what happens when
 * handlers change the bus during a send. Receivers write their names into a shared log, and the
 * tests compare that log with the expected sequence. A list behaves as an array with the oldest
 * handler at position 0; a send walks from the newest down to 0, and an unregistration searches
 * from the oldest up, which explains most expected results. The handlers sit in pooled wrappers,
 * so several tests also look at what goes back to GenericObjectPool. The bus is static and is
 * emptied around the tests that use the fixture.
 */
#include "vantel/core/events/EventManager.h"

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Lifetime.h"
#include "vantel/core/events/GenericObjectPool.h"
#include "vantel/core/events/InvokableAction.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QX::Vantel {
namespace {

// The underlying type is int32_t, so a value has the same bits as an integer but counts as a
// different argument type for the bus.
enum class BoxSource : int32_t
{
    Click = 0,
    Energy = 1
};

using Log = std::vector<std::string>;

// A receiving object that writes its name into a shared log; `then` runs inside its handlers, so a
// test can make a handler change the bus while a send is running.
struct Receiver : base::Trackable
{
    Receiver(Log& log, std::string name) : log(log), name(std::move(name)) {}

    void OnEvent()
    {
        // The name is logged before `then` runs, so a handler that throws or changes the bus still
        // leaves its entry.
        log.push_back(name);
        if (then)
            then();
    }
    void OnInt(int32_t value)
    {
        log.push_back(name + ":" + std::to_string(value));
        if (then)
            then();
    }
    // This and the next two handlers take argument lists that an int32_t send must not match.
    void OnPair(int32_t a, int32_t b) { log.push_back(name + ":" + std::to_string(a) + "," + std::to_string(b)); }
    void OnLong(int64_t value) { log.push_back(name + ":" + std::to_string(value)); }
    void OnBox(BoxSource source) { log.push_back(name + ":box" + std::to_string(static_cast<int32_t>(source))); }

    // A new action is built on each call. Unregistering with such a fresh one works because
    // actions compare by receiver and method, not by the action object.
    base::Action<> Plain() { return {this, &Receiver::OnEvent}; }
    base::Action<int32_t> Int() { return {this, &Receiver::OnInt}; }

    Log& log;
    std::string name;
    // Empty by default, in which case the handler just logs.
    std::function<void()> then;
};

class EventManagerTest : public testing::Test
{
protected:
    // Emptying before the test as well keeps it independent of handlers left by other fixtures.
    void SetUp() override { EventManager::Dispose(); }
    void TearDown() override { EventManager::Dispose(); }

public:
    // Public so that the table cases' functions, which take the fixture, reach the receivers.
    Log m_log;
    // The receivers keep a reference to m_log, which is declared above them and so is constructed
    // earlier and destroyed later.
    Receiver m_a{m_log, "A"};
    Receiver m_b{m_log, "B"};
    Receiver m_c{m_log, "C"};
};

TEST_F(EventManagerTest, Send_HandlersRegistered_CallsNewestFirstWithArguments)
{
    EventManager::Register<int32_t>("GateCardAmountChange", m_a.Int());
    EventManager::Register<int32_t>("GateCardAmountChange", m_b.Int());
    EventManager::Register<int32_t>("GateCardAmountChange", m_c.Int());

    EventManager::Send<int32_t>("GateCardAmountChange", 7);

    EXPECT_EQ(m_log, (Log{"C:7", "B:7", "A:7"}));
}

TEST_F(EventManagerTest, Send_NothingRegisteredForIt_DoesNothing)
{
    // A is registered globally and B for itself as owner. The sends below miss in three ways: a
    // name nobody uses, an owner without handlers, and a known owner with another name. The second
    // also shows that an owner's send does not fall back to the global handlers.
    EventManager::Register<>("OnPlayGameOver", m_a.Plain());
    EventManager::Register<>(&m_b, "OnPlayGameOver", m_b.Plain());

    EventManager::Send<>("GoldAmountChange");
    EventManager::Send<>(&m_c, "OnPlayGameOver");
    EventManager::Send<>(&m_b, "GoldAmountChange");

    EXPECT_TRUE(m_log.empty());
}

TEST_F(EventManagerTest, Register_SameHandlerTwice_RunsTwiceAndUnRegisterRemovesTheOlder)
{
    EventManager::Register<>("ClickCallNumber", m_a.Plain());
    EventManager::Register<>("ClickCallNumber", m_b.Plain());
    EventManager::Register<>("ClickCallNumber", m_a.Plain());
    EventManager::Send<>("ClickCallNumber");
    EXPECT_EQ(m_log, (Log{"A", "B", "A"}));

    m_log.clear();
    // The list is A, B, A from oldest to newest. The search starts at the oldest, so position 0
    // goes and B, A remain, called as A, B.
    EventManager::UnRegister<>("ClickCallNumber", m_a.Plain());
    EventManager::Send<>("ClickCallNumber");
    EXPECT_EQ(m_log, (Log{"A", "B"})); // the newer registration of A stays on top

    m_log.clear();
    EventManager::UnRegister<>("ClickCallNumber", m_c.Plain()); // never registered: nothing changes
    EventManager::UnRegister<>("NoSuchName", m_a.Plain());
    EventManager::Send<>("ClickCallNumber");
    EXPECT_EQ(m_log, (Log{"A", "B"}));
}

TEST_F(EventManagerTest, UnRegister_LastHandler_LaterSendDoesNothingAndRegisterStartsAgain)
{
    // Removing the last handler leaves the name without a list, and a later registration has to
    // start one again.
    EventManager::Register<>("", m_a.Plain()); // the empty text is an ordinary name
    EventManager::UnRegister<>("", m_a.Plain());
    EventManager::Send<>("");
    EXPECT_TRUE(m_log.empty());

    EventManager::Register<>("", m_b.Plain());
    EventManager::Send<>("");
    EXPECT_EQ(m_log, (Log{"B"}));
}

// What a handler changes while a send runs: the send's starting position is fixed, the length is
// checked before each call.
TEST_F(EventManagerTest, Send_HandlerChangesTheListDuringSend_FollowsPositions)
{
    struct Case
    {
        const char* name;
        std::function<void(EventManagerTest&)> duringB;
        Log first;
        Log second;
    };
    // Positions are A 0, B 1, C 2, and B acts at position 1, so the send goes on at 0. If B
    // removes itself, A is still at 0. If B adds a handler, it lands at 3, above the walk, and
    // waits for the next send. If B removes A, B itself slides to 0 and is called again; its
    // second attempt to remove A finds nothing.
    const Case cases[] = {
        {"B unregisters itself",
         [](EventManagerTest& t) { EventManager::UnRegister<>("Ev", t.m_b.Plain()); },
         {"C", "B", "A"},
         {"C", "A"}},
        {"B registers a new handler",
         [](EventManagerTest& t) { EventManager::Register<>("Ev", t.m_c.Plain()); },
         {"C", "B", "A"},
         {"C", "C", "B", "A"}},
        {"B unregisters A below it, so B is met again",
         [](EventManagerTest& t) { EventManager::UnRegister<>("Ev", t.m_a.Plain()); },
         {"C", "B", "B"},
         {"C", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::Dispose();
        m_log.clear();
        // The row is captured by reference, which holds because `then` is cleared before the loop
        // moves on.
        m_b.then = [this, &c] { c.duringB(*this); };
        EventManager::Register<>("Ev", m_a.Plain());
        EventManager::Register<>("Ev", m_b.Plain());
        EventManager::Register<>("Ev", m_c.Plain());

        EventManager::Send<>("Ev");
        EXPECT_EQ(m_log, c.first);
        // The second send must show the list as the first one left it, without further changes.
        m_b.then = nullptr;
        m_log.clear();
        EventManager::Send<>("Ev");
        EXPECT_EQ(m_log, c.second);
    }
}

TEST_F(EventManagerTest, Send_HandlerRemovesEntriesBelowPastItsPosition_ThrowsIndexOutOfRange)
{
    EventManager::Register<>("Ev", m_a.Plain());
    EventManager::Register<>("Ev", m_b.Plain());
    EventManager::Register<>("Ev", m_c.Plain());
    // C runs at position 2 and leaves a list of length 1. The send goes on at position 1, which is
    // outside the list, so it throws and does not skip ahead to the remaining entry.
    m_c.then = [this] {
        EventManager::UnRegister<>("Ev", m_a.Plain());
        EventManager::UnRegister<>("Ev", m_b.Plain());
    };

    try {
        EventManager::Send<>("Ev");
        FAIL() << "expected IndexOutOfRangeException";
    } catch (const base::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Index was outside the bounds of the array.");
    }
    EXPECT_EQ(m_log, (Log{"C"}));
}

TEST_F(EventManagerTest, Send_HandlerSendsTheSameName_InnerSendFinishesFirst)
{
    EventManager::Register<>("Ev", m_a.Plain());
    EventManager::Register<>("Ev", m_b.Plain());
    bool sent = false;
    m_b.then = [&sent] {
        // exchange returns the old flag, so the nested send happens once; without it B would send
        // without end. B logs, the inner send logs B and A, then the outer one goes on to A.
        if (!std::exchange(sent, true))
            EventManager::Send<>("Ev");
    };

    EventManager::Send<>("Ev");

    EXPECT_EQ(m_log, (Log{"B", "B", "A", "A"}));
}

TEST_F(EventManagerTest, Send_HandlerDisposesTheBus_SendFinishesItsListAndNextSendDoesNothing)
{
    EventManager::Register<>("Ev", m_a.Plain());
    EventManager::Register<>("Ev", m_b.Plain());
    // The running send keeps its own hold on the list, so A is still called after the bus has been
    // emptied; a new send looks the name up and finds nothing.
    m_b.then = [] { EventManager::Dispose(); };

    EventManager::Send<>("Ev");
    EXPECT_EQ(m_log, (Log{"B", "A"}));

    m_log.clear();
    EventManager::Send<>("Ev");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(EventManagerTest, Send_HandlerReplacesItselfWhileRunning_ItsStateStaysValid)
{
    // The running handler's wrapper goes back to the pool and a registration follows at once; the
    // handler must not be overwritten while it runs (its captured text would be freed under it).
    const int key = 0;
    std::string seen;
    // The text is longer than the buffer that common string implementations keep inside the
    // object, so the captured copy owns heap memory and an early destruction would matter.
    const std::string capture(64, 'x');
    EventManager::Register<int32_t>("Ev", base::Action<int32_t>::WithKey(&key, [&, capture](int32_t) {
                                        // Lambdas cannot be compared, so the address of `key`
                                        // serves as identity. The action given to UnRegister has
                                        // an empty body and still matches.
                                        EventManager::UnRegister<int32_t>(
                                            "Ev", base::Action<int32_t>::WithKey(&key, [](int32_t) {}));
                                        EventManager::Register<int32_t>("Ev", m_a.Int());
                                        seen = capture;
                                    }));

    EventManager::Send<int32_t>("Ev", 1);
    EventManager::Send<int32_t>("Ev", 2);

    EXPECT_EQ(seen, capture);
    // The new handler takes position 0, which the first send has already reached, so it gets 2 but
    // not 1.
    EXPECT_EQ(m_log, (Log{"A:2"}));
}

TEST_F(EventManagerTest, Send_HandlerThrows_StopsTheSendAndReachesTheSender)
{
    EventManager::Register<>("Ev", m_a.Plain());
    EventManager::Register<>("Ev", m_b.Plain());
    EventManager::Register<>("Ev", m_c.Plain());
    m_b.then = [] { throw std::runtime_error("handler failed"); };

    // The exception reaches the sender with its own type; A, below B, is not called.
    EXPECT_THROW(EventManager::Send<>("Ev"), std::runtime_error);
    EXPECT_EQ(m_log, (Log{"C", "B"}));
}

// Registrations of another argument list than the operation's: the operation stops at that entry.
TEST_F(EventManagerTest, Send_ArgumentListDiffers_ThrowsAtThatEntry)
{
    struct Case
    {
        const char* name;
        std::function<void(EventManagerTest&)> registerOthers; // registered below (older than) A
        std::function<void(EventManagerTest&)> registerNewest; // registered above A
        Log called;
    };
    // The types must match exactly: int32_t is neither widened to int64_t nor turned into the
    // enumeration. With the odd entry on top, the send throws before it calls A. With the odd
    // entry at the bottom, A gets 5 first and the throw comes afterwards, which is why that row
    // expects "A:5".
    const Case cases[] = {
        {"newest takes two integers",
         [](EventManagerTest&) {},
         [](EventManagerTest& t) {
             EventManager::Register<int32_t, int32_t>("Ev", {&t.m_b, &Receiver::OnPair});
         },
         {}},
        {"oldest takes two integers",
         [](EventManagerTest& t) {
             EventManager::Register<int32_t, int32_t>("Ev", {&t.m_b, &Receiver::OnPair});
         },
         [](EventManagerTest&) {},
         {"A:5"}},
        {"newest takes a wider integer",
         [](EventManagerTest&) {},
         [](EventManagerTest& t) {
             EventManager::Register<int64_t>("Ev", {&t.m_b, &Receiver::OnLong});
         },
         {}},
        {"newest takes an enumeration",
         [](EventManagerTest&) {},
         [](EventManagerTest& t) {
             EventManager::Register<BoxSource>("Ev", {&t.m_b, &Receiver::OnBox});
         },
         {}},
        {"newest takes nothing",
         [](EventManagerTest&) {},
         [](EventManagerTest& t) { EventManager::Register<>("Ev", t.m_b.Plain()); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::Dispose();
        m_log.clear();
        // The order of these three registrations decides the positions, and so which entry the
        // send meets first.
        c.registerOthers(*this);
        EventManager::Register<int32_t>("Ev", m_a.Int());
        c.registerNewest(*this);

        try {
            EventManager::Send<int32_t>("Ev", 5);
            ADD_FAILURE() << "expected InvalidCastException";
        } catch (const base::InvalidCastException& e) {
            EXPECT_STREQ(e.what(), "Specified cast is not valid.");
        }
        EXPECT_EQ(m_log, c.called);
    }
}

TEST_F(EventManagerTest, UnRegister_ArgumentListDiffers_ThrowsAndRemovesNothing)
{
    EventManager::Register<int32_t, int32_t>("Ev", {&m_b, &Receiver::OnPair});
    EventManager::Register<int32_t>("Ev", m_a.Int());

    // The search starts at the oldest entry, which takes two integers, and throws there before it
    // gets to A, although A's handler would match.
    EXPECT_THROW(EventManager::UnRegister<int32_t>("Ev", m_a.Int()), base::InvalidCastException);

    // Both entries are still in place: A is called at position 1, then the pair handler at 0
    // causes the throw.
    EXPECT_THROW(EventManager::Send<int32_t>("Ev", 1), base::InvalidCastException);
    EXPECT_EQ(m_log, (Log{"A:1"}));
}

TEST_F(EventManagerTest, Send_NullHandlerRegistered_ThrowsNullReferenceWhenReached)
{
    // Registration accepts an empty handler; the error comes when a send gets to it, here after A
    // at position 1 has run.
    EventManager::Register<int32_t>("Ev", nullptr);
    EventManager::Register<int32_t>("Ev", m_a.Int());

    EXPECT_THROW(EventManager::Send<int32_t>("Ev", 3), base::NullReferenceException);
    EXPECT_EQ(m_log, (Log{"A:3"}));

    m_log.clear();
    // An empty handler can be removed by passing an empty one, after which the send completes.
    EventManager::UnRegister<int32_t>("Ev", nullptr);
    EventManager::Send<int32_t>("Ev", 4);
    EXPECT_EQ(m_log, (Log{"A:4"}));
}

TEST_F(EventManagerTest, OwnerForms_NullOwner_ThrowArgumentNull)
{
    // The three operations share one message, in which 'key' stands for the missing owner.
    const std::function<void()> operations[] = {
        [this] { EventManager::Register<>(nullptr, "Ev", m_a.Plain()); },
        [] { EventManager::Send<>(nullptr, "Ev"); },
        [this] { EventManager::UnRegister<>(nullptr, "Ev", m_a.Plain()); },
    };
    for (std::size_t i = 0; i < std::size(operations); ++i) {
        SCOPED_TRACE(i);
        try {
            operations[i]();
            ADD_FAILURE() << "expected ArgumentNullException";
        } catch (const base::ArgumentNullException& e) {
            EXPECT_STREQ(e.what(), "Value cannot be null. (Parameter 'key')");
        }
    }
}

TEST_F(EventManagerTest, OwnerForms_SendForOneOwner_CallsOnlyThatOwnersHandlers)
{
    // Both integers hold 0, so telling the owners apart has to depend on their addresses, not
    // their values.
    const int owner = 0;
    const int other = 0;
    EventManager::Register<int32_t>(&owner, "Ev", m_a.Int());
    EventManager::Register<int32_t>(&owner, "Ev", m_b.Int());
    EventManager::Register<int32_t>(&other, "Ev", m_c.Int());
    EventManager::Register<int32_t>("Ev", m_c.Int());

    EventManager::Send<int32_t>(&owner, "Ev", 1);
    // C is absent although it is registered for `other` and globally, since neither belongs to
    // this owner.
    EXPECT_EQ(m_log, (Log{"B:1", "A:1"}));

    m_log.clear();
    EventManager::Send<int32_t>("Ev", 2);
    EXPECT_EQ(m_log, (Log{"C:2"}));

    m_log.clear();
    EventManager::UnRegister<int32_t>(&owner, "Ev", m_b.Int());
    EventManager::UnRegister<int32_t>(&owner, "Ev", m_c.Int()); // only registered globally and for other
    EventManager::Send<int32_t>(&owner, "Ev", 3);
    EventManager::Send<int32_t>(&other, "Ev", 4);
    // Removing C for `owner` finds no match there and leaves C's registration for `other`
    // untouched.
    EXPECT_EQ(m_log, (Log{"A:3", "C:4"}));

    m_log.clear();
    EventManager::UnRegister<int32_t>(&owner, "Ev", m_a.Int());
    EventManager::Send<int32_t>(&owner, "Ev", 5);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(EventManagerTest, Send_ReceiverDestroyed_HandlerIsNeverCalledAndIsDropped)
{
    using Wrapper = InvokableAction<int32_t>;
    auto gone = std::make_unique<Receiver>(m_log, "Gone");
    // These copies outlive the receiver and serve below to recognise the wrappers that held them.
    const base::Action<int32_t> goneHandler = gone->Int();
    // Bound ties a free lambda to the receiver's lifetime, so this covers expiry without a member
    // function.
    const base::Action<int32_t> bound = base::Action<int32_t>::Bound(*gone, [this](int32_t) { m_log.push_back("x"); });
    EventManager::Register<int32_t>("Ev", m_a.Int());
    EventManager::Register<int32_t>("Ev", goneHandler);
    EventManager::Register<int32_t>("Ev", bound);
    EventManager::Register<int32_t>("Ev", m_b.Int());
    // The receiver goes without unregistering; its two entries at positions 1 and 2 stay until a
    // send meets them.
    gone.reset();

    EventManager::Send<int32_t>("Ev", 1);
    EXPECT_EQ(m_log, (Log{"B:1", "A:1"}));

    // Both dropped wrappers went back to the pool, the older one last.
    const std::shared_ptr<Wrapper> spare = GenericObjectPool::Get<Wrapper>();
    // The send meets `bound` at 2 before `goneHandler` at 1, and the pool hands out what came back
    // last, so they appear in reverse. Holding `spare` keeps this wrapper out of the pool during
    // the second Get.
    EXPECT_TRUE(spare->IsAction(goneHandler));
    const std::shared_ptr<Wrapper> next = GenericObjectPool::Get<Wrapper>();
    EXPECT_TRUE(next->IsAction(bound));

    m_log.clear();
    EventManager::Send<int32_t>("Ev", 2);
    EXPECT_EQ(m_log, (Log{"B:2", "A:2"}));
}

// Expired handlers among live ones leave where the send meets them while the handlers between them change
// the list: positions move as if each had been removed on its own.
TEST_F(EventManagerTest, Send_ExpiredAmongLiveWhileHandlersChangeTheList_FollowsPositions)
{
    // The start is A 0, Older 1, B 2, Newer 3, C 4. C runs, Newer is dropped at 3, and B at 2 adds
    // D on top and removes A. That leaves Older 0, B 1, C 2, D 3, so the walk goes on at 1, meets
    // B again, and drops Older at 0.
    auto older = std::make_unique<Receiver>(m_log, "Older");
    auto newer = std::make_unique<Receiver>(m_log, "Newer");
    Receiver d(m_log, "D");
    EventManager::Register<>("Ev", m_a.Plain());
    EventManager::Register<>("Ev", older->Plain());
    EventManager::Register<>("Ev", m_b.Plain());
    EventManager::Register<>("Ev", newer->Plain());
    EventManager::Register<>("Ev", m_c.Plain());
    older.reset();
    newer.reset();
    bool changed = false;
    m_b.then = [&] {
        // B is called twice in this send, and the change must be made just once.
        if (std::exchange(changed, true))
            return;
        EventManager::Register<>("Ev", d.Plain());
        EventManager::UnRegister<>("Ev", m_a.Plain());
    };

    EventManager::Send<>("Ev");
    EXPECT_EQ(m_log, (Log{"C", "B", "B"})); // A's removal below B brings B down to the next position

    m_log.clear();
    EventManager::Send<>("Ev");
    // B, C and D remain from oldest to newest, so the log also shows that both expired entries are
    // gone.
    EXPECT_EQ(m_log, (Log{"D", "C", "B"}));
}

// Lists are remembered by the address of the name text a sender passes; the text decides all the same.
TEST_F(EventManagerTest, Send_NameTextChangesInPlace_ReachesThatNamesHandlers)
{
    const std::string prefixes[] = {"Ev", std::string(40, 'x')}; // a short name and one too long to remember
    for (const std::string& prefix : prefixes) {
        SCOPED_TRACE(prefix);
        EventManager::Dispose();
        m_log.clear();
        // The name is a temporary string, so the registration must still be found by its text once
        // that string is gone.
        EventManager::Register<>(prefix + "A", m_a.Plain());
        EventManager::Register<>(prefix + "B", m_b.Plain());
        // The following sends reuse this one buffer. Changing its last character keeps address and
        // length, so a list remembered by address alone would be the wrong one.
        std::string name = prefix + "A";

        EventManager::Send<>(name);
        name.back() = 'B';
        EventManager::Send<>(name);
        name.back() = 'C';
        // This miss must not be remembered either, since C is registered next and the send after
        // that has to reach it.
        EventManager::Send<>(name); // no handlers yet
        EventManager::Register<>(prefix + "C", m_c.Plain());
        EventManager::Send<>(name);
        EventManager::UnRegister<>(prefix + "C", m_c.Plain());
        EventManager::Send<>(name); // none left
        // The view starts at the same address but is one character shorter; nothing is registered
        // under the bare prefix, so nothing is called.
        EventManager::Send<>(std::string_view(name).substr(0, name.size() - 1));

        EXPECT_EQ(m_log, (Log{"A", "B", "C"}));
    }
}

TEST_F(EventManagerTest, Send_OnlyRegistrationsOfALaterArgumentListRemain_CallsThem)
{
    EventManager::Register<int32_t, int32_t>("Ev", {&m_b, &Receiver::OnPair});
    EventManager::Register<int32_t>("Ev", m_a.Int());
    // The pair entry is the oldest, so the search matches it before it could meet the entry with
    // another argument list.
    EventManager::UnRegister<int32_t, int32_t>("Ev", {&m_b, &Receiver::OnPair});

    EventManager::Send<int32_t>("Ev", 2);
    EXPECT_EQ(m_log, (Log{"A:2"}));
    // The name is still known but now holds an int32_t handler, so the pair send fails as well.
    // The extra parentheses keep the macro from splitting the call at the comma between the
    // template arguments.
    EXPECT_THROW((EventManager::Send<int32_t, int32_t>("Ev", 1, 2)), base::InvalidCastException);
}

TEST_F(EventManagerTest, Register_SpareWrapperInPool_IsReusedAndReturnedOnUnRegister)
{
    using Wrapper = InvokableAction<int32_t>;
    auto spare = std::make_shared<Wrapper>();
    // The raw pointer observes the wrapper after ownership has moved on; it stays valid because
    // the pool or the bus holds the object.
    Wrapper* const raw = spare.get();
    GenericObjectPool::Return(std::move(spare));

    EventManager::Register<int32_t>("Ev", m_a.Int());
    EXPECT_TRUE(raw->IsAction(m_a.Int()));

    EventManager::UnRegister<int32_t>("Ev", m_a.Int());
    EventManager::Register<int32_t>("Other", m_b.Int());
    // Pooling is by wrapper type, not by event name, so a wrapper freed under "Ev" can serve
    // "Other".
    EXPECT_TRUE(raw->IsAction(m_b.Int())); // the same wrapper, now holding the new handler
    EventManager::Send<int32_t>("Other", 9);
    EXPECT_EQ(m_log, (Log{"B:9"}));
}

TEST(GenericObjectPoolTest, Get_SparesOfThatType_HandsOutNewestUnlessInUse)
{
    // The type is local to this test, so its pool starts empty. IsInUse is what the pool asks
    // before it hands a spare out.
    struct Item
    {
        int value = 0;
        bool busy = false;
        bool IsInUse() const { return busy; }
    };
    EXPECT_EQ(GenericObjectPool::Get<Item>()->value, 0); // no stack yet: a new one

    auto older = std::make_shared<Item>(Item{1});
    auto newer = std::make_shared<Item>(Item{2, true});
    Item* const newest = newer.get();
    GenericObjectPool::Return(std::move(older));
    GenericObjectPool::Return(std::move(newer));
    // A busy spare on top does not make the pool look further down: `older` is free, yet a new
    // item is made and both spares stay.
    EXPECT_EQ(GenericObjectPool::Get<Item>()->value, 0); // the newest is in use: a fresh one

    newest->busy = false;
    // The temporary pointer keeps the item alive until the comparison is done; it is not returned,
    // so the next Get finds `older`.
    EXPECT_EQ(GenericObjectPool::Get<Item>().get(), newest);
    EXPECT_EQ(GenericObjectPool::Get<Item>()->value, 1); // handed out as it went back, not reset
    // Both spares are gone by now, so Get makes a new item again.
    EXPECT_EQ(GenericObjectPool::Get<Item>()->value, 0);
}

} // namespace
} // namespace QX::Vantel
