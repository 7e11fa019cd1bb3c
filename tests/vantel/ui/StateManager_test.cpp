/*
 * Checks the state manager's list directly: how registration, removal, look-up by type or lane and
 * StopAllState treat it, and in which order the consequences appear. Three records serve as
 * evidence: `events` for the add and remove notifications, and the inherited `journal` for actions
 * and `logs` for log lines. Some tests register states by hand through AddState, others let Run
 * register them. Since these records accumulate, tests that start states clear the ones they
 * compare just before the step under test.
 */
#include "vantel/ui/StateManager.h"

#include "StateFixture.h"
#include "vantel/ui/GameInState.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

class StateManagerTest : public StateTest
{
protected:
    void SetUp() override
    {
        // The base set-up must come first because it resets the manager instance; handlers
        // subscribed before that would not be on the instance the test uses.
        StateTest::SetUp();
        Manager().OnAddState.Subscribe([this](IState* state) { events.push_back({"add", state}); });
        Manager().OnRemoveState.Subscribe([this](IState* state) { events.push_back({"remove", state}); });
    }

    struct Raised
    {
        std::string kind;
        // Compared by address, so an expected entry matches only that very state object, not
        // another of the same type.
        IState* state;
        bool operator==(const Raised&) const = default;
    };
    std::vector<Raised> events;
};

TEST_F(StateManagerTest, AddAndRemove_KeepRegistrationOrderAndRaiseOnlyForChanges)
{
    const auto a = std::make_shared<MyThreadState>();
    const auto b = std::make_shared<GameInState>();
    EXPECT_EQ(Manager().RemoveState(a.get()), a.get()) << "nothing registered";
    EXPECT_EQ(Manager().AddState(a), a);
    Manager().AddState(b);
    // A second registration of the same state is kept as its own entry: the list is now a, b, a.
    // The removal below takes out the earliest match only, which leaves b, a.
    Manager().AddState(a);
    EXPECT_EQ(Manager().RemoveState(a.get()), a.get());
    const auto stranger = std::make_shared<MyThreadState>();
    // Removing a state that was not registered raises nothing, so `expected` has a single remove
    // entry.
    Manager().RemoveState(stranger.get());

    EXPECT_EQ(Manager().states(), (std::vector<std::shared_ptr<IState>>{b, a}));
    const std::vector<Raised> expected = {{"add", a.get()}, {"add", b.get()}, {"add", a.get()}, {"remove", a.get()}};
    EXPECT_EQ(events, expected);
    EXPECT_THROW(Manager().AddState(nullptr), base::ArgumentNullException);
}

TEST_F(StateManagerTest, GetState_FindsByTypeAndByLane)
{
    EXPECT_EQ(Manager().GetState(StateType::Null), nullptr);
    EXPECT_EQ(Manager().GetState(StateThread::Main), std::nullopt) << "no state at all: nothing, not a list";

    const auto game = std::make_shared<GameInState>();
    const auto first = std::make_shared<MyThreadState>(StateType::BingoPanel, false, StateThread::DeleyCall);
    // Even without a lane argument this state is found under Main and Thread; `first` adds
    // DeleyCall to those two. Both share one type so that the look-up by type has to choose.
    const auto second = std::make_shared<MyThreadState>(StateType::BingoPanel, false);
    Manager().AddState(game);
    Manager().AddState(first);
    Manager().AddState(second);

    struct Case
    {
        StateThread thread;
        std::vector<std::shared_ptr<IState>> carriers;
    };
    // With states registered, a lane that none of them carries gives an empty list, as for
    // NotClick; nullopt is the answer only while the manager is empty.
    const Case cases[] = {
        {StateThread::Main, {game, first, second}},
        {StateThread::Thread, {first, second}},
        {StateThread::DeleyCall, {first}},
        {StateThread::NotClick, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.thread));
        EXPECT_EQ(Manager().GetState(c.thread), std::optional(c.carriers));
    }
    // Two states match, and the one registered earlier is returned.
    EXPECT_EQ(Manager().GetState(StateType::BingoPanel), first);
    EXPECT_EQ(Manager().GetState(StateType::GameIn), game);
    EXPECT_EQ(Manager().GetState(StateType::CashBubblePanel), nullptr);
}

TEST_F(StateManagerTest, StopAllState_StopsFromTheLastIndexAndLogsIndexAndType)
{
    Effect("T", StateType::ThreadEffect, false)->Run();
    Effect("C", StateType::CashBubblePanel, false, StateThread::DeleyCall, StateThread::NotClick)->Run();
    // Drops the lines that the two Run calls logged, so only those of StopAllState are compared.
    logs.clear();
    Manager().StopAllState();
    // C is still waiting behind T, so there is no "run C" and no flag event, yet its stop action
    // is called all the same.
    EXPECT_EQ(journal, (std::vector<std::string>{"run T", "stop C", "stop T"}));
    EXPECT_EQ(logs, (std::vector<std::string>{"1CashBubblePanel", "ThreadState:CashBubblePanel.OnStop", "0ThreadEffect",
                                              "ThreadState:ThreadEffect.OnStop"}));
    EXPECT_TRUE(Manager().states().empty());
}

// A waits behind T1, and B behind T1 too; once T1 is gone B runs and A still waits, with A registered
// before B. Stopping B inside StopAllState lets A start before it is stopped in turn; an A that completes
// at once and stops itself leaves the walk an index past the end of the list, which it skips.
TEST_F(StateManagerTest, StopAllState_WaitingStateStartsBeforeItsTurnAndMayEmptyTheList)
{
    for (const bool autoStop : {false, true}) {
        SCOPED_TRACE(autoStop);
        const auto t1 = Effect("T1", StateType::ThreadEffect, false);
        const auto a = std::make_shared<MyThreadState>(StateType::SlotPanel, autoStop);
        a->OnRun = [this] {
            journal.push_back("run A");
            return tasks::CompletedTask();
        };
        a->OnStop = [this] { journal.push_back("stop A"); };
        const auto b = Effect("B", StateType::ThreadEffect, false);
        t1->Run();
        a->Run();
        b->Run();
        // Leaves A at index 0 and B at index 1, so the walk begins with B.
        t1->Stop();
        journal.clear();
        logs.clear();

        Manager().StopAllState();
        if (autoStop) {
            // B's stop starts A, which completes and stops itself before B's own stop action runs.
            // The list is then empty, so no line for index 0 is logged.
            EXPECT_EQ(journal, (std::vector<std::string>{"run A", "stop A", "stop B"}));
            EXPECT_EQ(logs, (std::vector<std::string>{"1ThreadEffect", "ThreadState:ThreadEffect.OnStop",
                                                      "ThreadState:SlotPanel.OnRun", "ThreadState:SlotPanel.OnStop"}));
        } else {
            // Here A stays registered after completing, so the walk finds it at index 0 and logs
            // "0SlotPanel" before stopping it.
            EXPECT_EQ(journal, (std::vector<std::string>{"run A", "stop B", "stop A"}));
            EXPECT_EQ(logs, (std::vector<std::string>{"1ThreadEffect", "ThreadState:ThreadEffect.OnStop",
                                                      "ThreadState:SlotPanel.OnRun", "0SlotPanel",
                                                      "ThreadState:SlotPanel.OnStop"}));
        }
        EXPECT_TRUE(Manager().states().empty());
        // The second pass reuses the names T1 and B; this cancels their open run actions so that
        // it starts with fresh ones.
        Clear();
    }
}

// A removal handler that stops another state: both removals are raised, each to every subscriber.
TEST_F(StateManagerTest, HandlerStopsAnotherState_BothRemovalsReachEverySubscriber)
{
    const auto first = std::make_shared<MyThreadState>(StateType::Null, false);
    const auto second = std::make_shared<MyThreadState>(StateType::Null, false);
    first->Run();
    second->Run();
    // Captures the local by reference, so `first` has to be stopped before the test body ends.
    first->OnStop = [&second] { second->Stop(); };
    events.clear();
    first->Stop();
    // The removal of `first` is recorded ahead of the one its stop action causes.
    const std::vector<Raised> expected = {{"remove", first.get()}, {"remove", second.get()}};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(Manager().states().empty());
}

} // namespace
} // namespace QX::Vantel::UI::testing
