/*
 * Drives states that share one manager and checks the order in which their run and stop actions
 * are called. Run registers a state and starts it unless a registered state of a lower type, or an
 * earlier one of the same type, holds it back; Stop removes it and starts what may now go. The
 * fixture collects a journal of actions, log lines and unobserved failures, and lets a test end a
 * run action by the state's name. Later tests cover failed and cancelled actions and what keeps a
 * state alive.
 */
#include "vantel/ui/MyThreadState.h"

#include "StateFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

// A state to create before the steps of a case; with autoStop it stops itself once its run action
// ends.
struct EffectDef
{
    const char* name;
    StateType type;
    bool autoStop;
};

// One call on a named state. Run and Stop are called on the state directly, while Complete ends
// its run action, after which only an auto-stop state stops by itself.
struct Step
{
    enum Kind
    {
        Run,
        Stop,
        Complete
    };
    Kind kind;
    const char* name;
};

// journal and registered are the results expected after all the steps: the actions in the order
// called, and the states the manager still holds, in order of registration.
struct QueueCase
{
    const char* title;
    std::vector<EffectDef> states;
    std::vector<Step> steps;
    std::vector<std::string> journal;
    std::vector<std::string> registered;
};

using enum StateType;

// A successor starts during the Stop of the state before it, so its run precedes that stop in the
// journal. In the fourth case S waits for T1; when T1 stops, T2 goes first because its type is
// lower than that of S, although it was registered later, and S starts only when T2 stops. Null
// states neither wait nor release anything.
const QueueCase kQueueCases[] = {
    {"two effects of one type run one after the other; the second starts inside the first's Stop",
     {{"A", ThreadEffect, false}, {"B", ThreadEffect, false}},
     {{Step::Run, "A"}, {Step::Run, "B"}, {Step::Stop, "A"}},
     {"run A", "run B", "stop A"},
     {"B"}},
    {"a lower type starts at once beside a running higher one",
     {{"C", CashBubblePanel, false}, {"S", SlotPanel, false}},
     {{Step::Run, "C"}, {Step::Run, "S"}},
     {"run C", "run S"},
     {"C", "S"}},
    {"a higher type waits for the lower one registered before it",
     {{"S", SlotPanel, false}, {"C", CashBubblePanel, false}},
     {{Step::Run, "S"}, {Step::Run, "C"}, {Step::Stop, "S"}},
     {"run S", "run C", "stop S"},
     {"C"}},
    {"a waiting state keeps waiting for a lower type run after it",
     {{"T1", ThreadEffect, false}, {"S", SlotPanel, false}, {"T2", ThreadEffect, false}},
     {{Step::Run, "T1"}, {Step::Run, "S"}, {Step::Run, "T2"}, {Step::Stop, "T1"}, {Step::Stop, "T2"}},
     {"run T1", "run T2", "stop T1", "run S", "stop T2"},
     {"S"}},
    {"a Null state runs at once, and its removal changes nothing",
     {{"T1", ThreadEffect, false}, {"T2", ThreadEffect, false}, {"N", Null, false}},
     {{Step::Run, "T1"}, {Step::Run, "T2"}, {Step::Run, "N"}, {Step::Stop, "N"}},
     {"run T1", "run N", "stop N"},
     {"T1", "T2"}},
    {"a Null auto-stop state starts whatever is registered and removes itself when its action completes",
     {{"T1", ThreadEffect, false}, {"N", Null, true}},
     {{Step::Run, "T1"}, {Step::Run, "N"}, {Step::Complete, "N"}},
     {"run T1", "run N", "stop N"},
     {"T1"}},
    {"a state that waited and ran does not run again on later removals, and stops itself once",
     {{"T1", ThreadEffect, false}, {"T2", ThreadEffect, true}, {"N", Null, false}},
     {{Step::Run, "T1"},
      {Step::Run, "T2"},
      {Step::Stop, "T1"},
      {Step::Run, "N"},
      {Step::Stop, "N"},
      {Step::Complete, "T2"}},
     {"run T1", "run T2", "stop T1", "run N", "stop N", "stop T2"},
     {}},
    {"an auto-stop effect that completes hands the queue to the next one",
     {{"A", BoxPanel, true}, {"B", BoxPanel, true}, {"C", SlotPanel, true}},
     {{Step::Run, "C"}, {Step::Run, "A"}, {Step::Run, "B"}, {Step::Complete, "A"}, {Step::Complete, "B"}},
     {"run C", "run A", "run B", "stop A", "stop B"},
     {"C"}},
};

class QueueTest : public StateTest
{
};

TEST_F(QueueTest, StatesStartInTheOrderOfTheirTypeAndRegistration)
{
    for (const QueueCase& c : kQueueCases) {
        SCOPED_TRACE(c.title);
        for (const EffectDef& def : c.states) {
            Effect(def.name, def.type, def.autoStop);
        }
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Run:
                State(step.name)->Run();
                break;
            case Step::Stop:
                State(step.name)->Stop();
                break;
            case Step::Complete:
                Complete(step.name);
                break;
            }
        }
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(Registered(), c.registered);
        EXPECT_TRUE(failures.empty());
        Clear();
    }
}

// The second state logs only its Run line while it waits. The first one's OnStop line comes before
// the second one's OnRun line, although the journal has the actions the other way round: the line
// is written before the next state starts, and the stop action is called after.
TEST_F(QueueTest, RunAndStop_LogTheirLinesAroundTheActions)
{
    const auto waiting = Effect("W", SlotPanel, true);
    const auto first = Effect("F", ThreadEffect, false);
    first->Run();
    waiting->Run();
    first->Stop();
    Complete("W");
    const std::vector<std::string> expected = {"ThreadState:ThreadEffect.Run", "ThreadState:ThreadEffect.OnRun",
                                               "ThreadState:SlotPanel.Run",    "ThreadState:ThreadEffect.OnStop",
                                               "ThreadState:SlotPanel.OnRun",  "ThreadState:SlotPanel.OnStop"};
    EXPECT_EQ(logs, expected);
}

// Without a run action a state serves as a flag: it stays registered until Stop although nothing
// runs. The lanes given to the constructor are added after Main and Thread, which the default
// state has too.
TEST_F(QueueTest, NoRunAction_HoldsTheLanesWithoutTheOnRunLine)
{
    const auto flag = std::make_shared<MyThreadState>(Null, false, StateThread::DeleyCall, StateThread::NotClick);
    EXPECT_EQ(flag->stateThreads(), (std::vector<StateThread>{StateThread::Main, StateThread::Thread,
                                                              StateThread::DeleyCall, StateThread::NotClick}));
    flag->Run();
    EXPECT_EQ(logs, std::vector<std::string>{"ThreadState:Null.Run"});
    EXPECT_EQ(Manager().states().size(), 1u);
    flag->Stop();
    EXPECT_TRUE(Manager().states().empty());
}

TEST_F(QueueTest, DefaultState_IsAThreadEffectWithoutAutoStop)
{
    const MyThreadState state;
    EXPECT_EQ(state.stateType(), ThreadEffect);
    EXPECT_FALSE(state.autoStop());
    EXPECT_EQ(state.stateThreads(), (std::vector<StateThread>{StateThread::Main, StateThread::Thread}));
}

// What becomes of a state whose run action ends otherwise than by completing: the failure goes to the
// unobserved-failure handler, an auto-stop state still stops itself (and lets the next one start), and its
// run action stays set, so that running the state again runs it again.
enum class End
{
    Completes,
    Fails,
    IsCancelled
};

// failures, journal and registered describe the first run; rerun is the journal of a second run of
// A with no other state registered.
struct EndCase
{
    const char* title;
    End end;
    bool autoStop;
    std::size_t failures;
    std::vector<std::string> journal;
    std::vector<std::string> registered;
    std::vector<std::string> rerun;
};

// A completed action is not called on the second run, so an auto-stop state stops at once and a
// held one does nothing. After a failure or a cancellation the action is called again.
// Cancellation is not counted as a failure.
const EndCase kEndCases[] = {
    {"completes, auto-stop", End::Completes, true, 0, {"run A", "run B", "stop A"}, {"B"}, {"stop A"}},
    {"completes, held", End::Completes, false, 0, {"run A"}, {"A", "B"}, {}},
    {"fails, auto-stop", End::Fails, true, 1, {"run A", "run B", "stop A"}, {"B"}, {"run A"}},
    {"fails, held", End::Fails, false, 1, {"run A"}, {"A", "B"}, {"run A"}},
    {"cancelled, auto-stop", End::IsCancelled, true, 0, {"run A", "run B", "stop A"}, {"B"}, {"run A"}},
};

TEST_F(QueueTest, RunActionThatEnds_StopsAutoStopStatesAndKeepsAnUnfinishedAction)
{
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.title);
        const auto a = Effect("A", ThreadEffect, c.autoStop);
        const auto b = Effect("B", ThreadEffect, false);
        a->Run();
        b->Run();
        switch (c.end) {
        case End::Completes:
            Complete("A");
            break;
        case End::Fails:
            Fail("A");
            break;
        case End::IsCancelled:
            Cancel("A");
            break;
        }
        EXPECT_EQ(failures.size(), c.failures);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(Registered(), c.registered);

        // Run A again on its own: its action runs again only when it did not complete.
        Manager().StopAllState();
        journal.clear();
        a->Run();
        EXPECT_EQ(journal, c.rerun);
        Clear();
    }
}

TEST_F(QueueTest, RunActionThatThrowsAtOnce_IsReportedAndTheAutoStopStateStops)
{
    auto state = std::make_shared<MyThreadState>(ThreadEffect, true);
    // Throws before there is a task at all. The explicit return type is needed because a body that
    // only throws would otherwise deduce void.
    state->OnRun = []() -> tasks::Task<void> { throw base::InvalidOperationException("no task"); };
    state->OnStop = [this] { journal.push_back("stop"); };
    state->Run();
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(journal, std::vector<std::string>{"stop"});
    EXPECT_TRUE(Manager().states().empty());
}

TEST_F(QueueTest, OwnerDropsARunningAutoStopState_ItLivesOnUntilItStopsItself)
{
    std::weak_ptr<MyThreadState> watch;
    {
        const auto state = Effect("A", ThreadEffect, true);
        watch = state;
        state->Run();
    }
    // The fixture's and the manager's hold.
    EXPECT_FALSE(watch.expired());
    Complete("A");
    EXPECT_EQ(journal, (std::vector<std::string>{"run A", "stop A"}));
    EXPECT_TRUE(Manager().states().empty());
}

// The manager is the only holder once the block ends. SetResult resumes the routine inside the
// call, the routine stops the state, and the stop takes it out of the manager. The routine has to
// hold the state itself until it returns, or the rest of it would work on a destroyed object.
TEST_F(QueueTest, LastHolderIsTheManager_StopInsideTheRoutineKeepsTheStateUntilItReturns)
{
    std::weak_ptr<MyThreadState> watch;
    tasks::TaskCompletionSource<void> gate;
    int stops = 0;
    {
        auto state = std::make_shared<MyThreadState>(SlotPanel, true);
        state->OnRun = [gate] { return gate.GetTask(); };
        state->OnStop = [&stops] { ++stops; };
        watch = state;
        state->Run();
    }
    gate.SetResult();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(watch.expired()) << "nothing holds a stopped state whose routine is done";
}

// Run needs a shared pointer to the state, which one on the stack cannot give. It must throw
// before registering, or the manager would be left with an entry for it.
TEST_F(QueueTest, StateHeldByNoSharedPointer_CannotRun)
{
    MyThreadState state;
    EXPECT_THROW(state.Run(), base::InvalidOperationException);
    EXPECT_TRUE(Manager().states().empty());
}

} // namespace
} // namespace QX::Vantel::UI::testing
