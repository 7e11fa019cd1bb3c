/*
 * Exercises the awaitable actions (timed, frame, click and condition waits, a move and a sound)
 * and the factory that pools them. A test starts a run, steps the engine loop by hand until the
 * action has its identifier, then steps frames of chosen length so that the moment of ending can
 * be checked. The pool and the mouse input are static state shared between tests, so the fixture
 * clears both before and after each one. Idle counts then tell whether a finished, cancelled or
 * failed run went back to the pool.
 */
#include "tests/vantel/core/CoreFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/ui/Input.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/engine/EnvironmentScope.h"
#include "vantel/core/actions/Acrion_WaitFrame.h"
#include "vantel/core/actions/ActionBase.h"
#include "vantel/core/actions/ActionFactory.h"
#include "vantel/core/actions/Action_NavMoveTo.h"
#include "vantel/core/actions/Action_PlaySound.h"
#include "vantel/core/actions/Action_WaitTime.h"
#include "vantel/core/actions/Action_WaitUtilClick.h"
#include "vantel/core/actions/Action_WaitUtill.h"
#include "vantel/core/actions/Action_WaitforCondition.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>

namespace QX::Vantel::testing {
namespace {

class ActionsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ActionFactory::Clear();
        ui::Input::Reset();
    }
    void TearDown() override
    {
        // The pool and the input are cleared while the core is still set up, the reverse of the
        // order in SetUp.
        ActionFactory::Clear();
        ui::Input::Reset();
        CoreTest::TearDown();
    }

    // Steps empty frames until the run has its identifier (made on a worker thread), so the kind's own
    // wait has begun; fails the test if it never comes.
    static void StepUntilStarted(const ActionBase& action, const std::optional<std::string>& before = {})
    {
        // Zero-length frames let the worker's result be picked up without moving virtual time, so
        // a timed wait still has its full length ahead of it. `before` is the identifier left by
        // an earlier run; empty means the action has not run yet. The loop gives up after 2000
        // tries, each with a sleep of at least 1 ms.
        for (int i = 0; i < 2000 && action.ID() == before; ++i) {
            engine::Loop::Step(0.0);
            if (action.ID() == before)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only this helper; the calling test goes on to its next line.
        ASSERT_NE(action.ID(), before) << "the run never got its identifier";
    }
    // The pool is keyed by exact type, so the count for one kind says nothing about its base or
    // sibling kinds.
    template <class T> static std::size_t Idle() { return ActionFactory::IdleCount(typeid(T)); }
};

TEST_F(ActionsTest, WaitForSeconds_RunToItsEnd_EndsOnScaledTimeAndReturnsToThePool)
{
    std::shared_ptr<ActionBase> action = ActionFactory::WaitForSeconds(1.0f);
    tasks::Task<void> run = action->ExecuteAsync(tasks::CancellationTokenSource());
    StepUntilStarted(*action);
    EXPECT_TRUE(action->IsRunning());
    // At half speed two 0.25 s frames give 0.25 s of scaled time, and two more at full speed bring
    // it to 0.75 s, so the 1 s wait must still be open. The next frame reaches 1.0 exactly,
    // because these fractions have no binary rounding error.
    engine::Time::SetTimeScale(0.5f);
    engine::Loop::Step(0.25);
    engine::Loop::Step(0.25); // a quarter of a second of scaled time
    engine::Time::SetTimeScale(1.0f);
    engine::Loop::Step(0.25);
    engine::Loop::Step(0.25);
    EXPECT_FALSE(run.IsCompleted());
    // A running action is outside the pool, so nobody else can be handed it before it ends.
    EXPECT_EQ(Idle<Action_WaitTime>(), 0u);

    engine::Loop::Step(0.25);
    ASSERT_TRUE(run.IsSucceeded());
    EXPECT_FALSE(action->IsRunning());
    EXPECT_EQ(Idle<Action_WaitTime>(), 1u);

    // The same object comes out again with its new time; a caller's late Dispose cannot pool it twice.
    action->Dispose();
    EXPECT_EQ(Idle<Action_WaitTime>(), 1u);
    std::shared_ptr<ActionBase> again = ActionFactory::WaitForSeconds(2.0f);
    EXPECT_EQ(again, action);
    EXPECT_EQ(std::static_pointer_cast<Action_WaitTime>(again)->WaitTime, 2.0f);
    // The only idle object was just taken out as `again`, so the factory has to make a new one
    // here.
    EXPECT_NE(ActionFactory::WaitForSeconds(1.0f), action);
}

TEST_F(ActionsTest, WaitForSeconds_Cancelled_EndsAtOnceAndStaysWithItsCaller)
{
    std::shared_ptr<ActionBase> action = ActionFactory::WaitForSeconds(1.0f);
    tasks::Task<void> run = action->ExecuteAsync(tasks::CancellationTokenSource());
    StepUntilStarted(*action);
    engine::Loop::Step(0.25);

    action->Cancel();
    // No frame is stepped between the cancel and this check, so the run has to complete inside
    // Cancel itself.
    EXPECT_TRUE(run.IsCanceled());
    // Its own wait runs on to its end unobserved: nothing is pooled, nothing reported.
    for (int i = 0; i < 8; ++i)
        engine::Loop::Step(0.25);
    // The eight frames add 2 s, well past the 0.75 s the wait had left, so its own end has come
    // and gone without pooling the action.
    EXPECT_EQ(Idle<Action_WaitTime>(), 0u);
    EXPECT_TRUE(Messages(engine::LogType::Exception).empty());

    // The caller gives it back by disposing of it, once.
    action->Dispose();
    action->Dispose();
    EXPECT_EQ(Idle<Action_WaitTime>(), 1u);
}

TEST_F(ActionsTest, Factory_TakesTheLastIdleOfTheExactTypeAndPoolsEachOnce)
{
    auto first = ActionFactory::GetAction<Action_WaitTime>();
    auto second = ActionFactory::GetAction<Action_WaitTime>();
    EXPECT_NE(first, second);
    ActionFactory::RecycleAction(first);
    ActionFactory::RecycleAction(second);
    // Recycling an object that is already idle must change nothing; otherwise two later callers
    // could be handed the same action.
    ActionFactory::RecycleAction(second);
    EXPECT_EQ(Idle<Action_WaitTime>(), 2u);
    EXPECT_EQ(Idle<Acrion_WaitFrame>(), 0u);

    // Two idle Action_WaitTime objects are waiting, yet a request for another kind must not take
    // one of them. The two requests after it get `second` before `first`, since the last one
    // recycled is the first one out.
    EXPECT_NE(std::static_pointer_cast<ActionBase>(ActionFactory::GetAction<Acrion_WaitFrame>()), second);
    EXPECT_EQ(ActionFactory::GetAction<Action_WaitTime>(), second);
    EXPECT_EQ(ActionFactory::GetAction<Action_WaitTime>(), first);
    EXPECT_EQ(Idle<Action_WaitTime>(), 0u);
}

TEST_F(ActionsTest, Identity_NeverRunEqual_AfterRunsDifferByIdentifier)
{
    auto a = std::make_shared<Action_NavMoveTo>();
    auto b = std::make_shared<Action_NavMoveTo>();
    // Equality and hash rest on the identifier alone. Before any run neither object has one, so
    // two distinct objects compare equal and hash to 0.
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(a->GetHashCode(), 0u);
    EXPECT_EQ(a->Owner(), nullptr);

    tasks::Task<void> runA = a->ExecuteAsync();
    tasks::Task<void> runB = b->ExecuteAsync();
    StepUntilStarted(*a);
    StepUntilStarted(*b);
    EXPECT_TRUE(runA.IsSucceeded());
    EXPECT_FALSE(*a == *b);
    ASSERT_EQ(a->ID()->size(), ActionBase::kIdLength);
    // No character outside the alphabet is found, so each character of the identifier comes from
    // it.
    EXPECT_EQ(a->ID()->find_first_not_of(ActionBase::kIdAlphabet), std::string::npos);
    EXPECT_EQ(a->GetHashCode(), std::hash<std::string>{}(*a->ID()));

    // Each run takes a new identifier.
    const std::optional<std::string> previous = a->ID();
    tasks::Task<void> rerun = a->ExecuteAsync();
    // The old identifier has to be passed here. Without it the helper would accept the one left
    // from the first run and return before the new one is made.
    StepUntilStarted(*a, previous);
    EXPECT_NE(a->ID(), previous);
}

TEST_F(ActionsTest, WaitUtilClick_CancelIsIgnoredButTheSourceEndsIt)
{
    auto action = ActionFactory::GetAction<Action_WaitUtilClick>();
    tasks::CancellationTokenSource source;
    tasks::Task<void> run = action->ExecuteAsync(source);
    StepUntilStarted(*action);
    // A wait whose end cannot be foreseen reports -1 instead of a length.
    EXPECT_EQ(action->Duration(), -1.0f);

    action->Cancel();
    engine::Loop::Step(0.1);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FALSE(source.IsCancellationRequested());

    // Cancelling the source ends the run within the call, where the action's own Cancel left both
    // the run and the source untouched. The two frames after it show that a cancelled run does not
    // reach the pool later either.
    source.Cancel();
    EXPECT_TRUE(run.IsCanceled());
    engine::Loop::Step(0.1);
    engine::Loop::Step(0.1);
    EXPECT_EQ(Idle<Action_WaitUtilClick>(), 0u);
}

TEST_F(ActionsTest, WaitUtilClick_Press_EndsTheRunOnThatFrame)
{
    auto action = ActionFactory::GetAction<Action_WaitUtilClick>();
    tasks::Task<void> run = action->ExecuteAsync();
    StepUntilStarted(*action);
    engine::Loop::Step(0.1);
    EXPECT_FALSE(run.IsCompleted());

    // The press is only queued here; it takes effect when the next frame is stepped.
    ui::Input::QueueMouseButton(0, true);
    engine::Loop::Step(0.1); // the frame in which the button goes down
    engine::Loop::Step(0.1);
    EXPECT_TRUE(run.IsSucceeded());
    EXPECT_EQ(Idle<Action_WaitUtilClick>(), 1u);
}

TEST_F(ActionsTest, Conditions_TestedOncePerUpdate_EndAtTheirTestOrFailWithoutPredicate)
{
    struct Case
    {
        const char* name;
        // The predicate keeps a reference to `tests`, so the vector has to outlive the run made
        // from it.
        std::function<std::shared_ptr<ActionBase>(std::vector<int64_t>& tests)> make;
        std::size_t testsToEnd; // 0: the run fails
    };
    // Each predicate notes the frame it is tested in.
    const Case cases[] = {
        {"while, false from the start",
         [](std::vector<int64_t>& tests) {
             // This kind waits while its predicate holds, so a first answer of false ends it after
             // a single test.
             return std::make_shared<Action_WaitforCondition>([&tests] {
                 tests.push_back(engine::Time::frameCount());
                 return false;
             });
         },
         1},
        {"while, true twice",
         [](std::vector<int64_t>& tests) {
             return std::make_shared<Action_WaitforCondition>([&tests] {
                 tests.push_back(engine::Time::frameCount());
                 // The frame is noted before the comparison, so the sizes seen are 1, 2 and 3:
                 // true, true, then false, which ends the wait at the third test.
                 return tests.size() < 3;
             });
         },
         3},
        {"while, no predicate", [](std::vector<int64_t>&) { return std::make_shared<Action_WaitforCondition>(); }, 0},
        {"until, true at the second test",
         [](std::vector<int64_t>& tests) {
             return ActionFactory::WaitForUtil([&tests] {
                 tests.push_back(engine::Time::frameCount());
                 // This kind waits until its predicate holds: size 1 gives false, size 2 gives
                 // true, so the second test ends it.
                 return tests.size() >= 2;
             });
         },
         2},
        {"until, no predicate", [](std::vector<int64_t>&) { return ActionFactory::WaitForUtil({}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int64_t> tests;
        std::shared_ptr<ActionBase> action = c.make(tests);
        // The factory may hand out an action that an earlier case has used, so whatever identifier
        // it carries now counts as the old one.
        const std::optional<std::string> before = action->ID();
        tasks::Task<void> run = action->ExecuteAsync();
        StepUntilStarted(*action, before);
        if (c.testsToEnd == 0) {
            EXPECT_TRUE(run.IsFaulted());
            // A missing predicate is not refused when the action is made; the exception is stored
            // in the run and comes out when its result is asked for.
            EXPECT_THROW(run.Result(), base::ArgumentNullException);
            continue;
        }
        // Stepping stops with the run, and the limit of ten frames keeps a wait that never ends
        // from hanging the test.
        for (int frame = 0; frame < 10 && !run.IsCompleted(); ++frame)
            engine::Loop::Step(0.1);
        EXPECT_TRUE(run.IsSucceeded());
        ASSERT_EQ(tests.size(), c.testsToEnd);
        // Consecutive frame numbers, such as n, n+1, n+2, prove one test per frame: a doubled test
        // would repeat a number and a skipped frame would leave a gap.
        for (std::size_t i = 1; i < tests.size(); ++i)
            EXPECT_EQ(tests[i], tests[i - 1] + 1);
    }
}

TEST_F(ActionsTest, WaitFrame_ThreeFrames_EndsOnTheThirdAndEstimatesItsDuration)
{
    auto action = ActionFactory::GetAction<Acrion_WaitFrame>();
    action->FrameToWait = 3;
    // One frame of 1/60 s gives the estimate a frame time to work with: 3 × 1/60 s = 0.05 s.
    engine::Loop::Step(1.0 / 60.0);
    EXPECT_NEAR(action->Duration(), 0.05f, 1e-4f);

    tasks::Task<void> run = action->ExecuteAsync();
    StepUntilStarted(*action);
    // Frames stepped while the identifier was being made do not count. From here two frames must
    // leave the run open and the third must end it.
    engine::Loop::Step(1.0 / 60.0);
    engine::Loop::Step(1.0 / 60.0);
    EXPECT_FALSE(run.IsCompleted());
    engine::Loop::Step(1.0 / 60.0);
    EXPECT_TRUE(run.IsSucceeded());
}

class PlaySoundTest : public ActionsTest
{
protected:
    void SetUp() override
    {
        // No machine has this driver: sounds stay silent and the sound hardware is left alone.
        if (std::getenv("SDL_AUDIODRIVER") == nullptr)
            m_environment.Set("SDL_AUDIODRIVER", "bingo-no-sound-device");
        // The driver variable is settled before the base set-up runs, and a driver already chosen
        // in the environment is kept.
        ActionsTest::SetUp();
        engine::RegisterAudioTypes(engine::TypeRegistry::Main());
        const engine::testing::Bytes wav = engine::testing::Wav({});
        PutContent({{"Sounds/Click.wav", std::string(wav.begin(), wav.end())}});
    }

    // Runs a new sound action to its end in zero-length frames and keeps it in m_action for later
    // checks. The run is returned even if it is still open after 2000 tries, so callers must check
    // its state.
    tasks::Task<void> Play(std::optional<std::string> sound)
    {
        m_action = std::make_shared<Action_PlaySound>(std::move(sound));
        tasks::Task<void> run = m_action->ExecuteAsync();
        for (int i = 0; i < 2000 && !run.IsCompleted(); ++i) {
            engine::Loop::Step(0.0);
            if (!run.IsCompleted())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return run;
    }

    engine::test::EnvironmentScope m_environment;
    std::shared_ptr<Action_PlaySound> m_action;
};

TEST_F(PlaySoundTest, Play_ActiveSource_PlaysOnceAndEndsWithoutWaiting)
{
    engine::GameObject* speaker = engine::GameObject::Create("Speaker");
    auto* source = speaker->AddComponent<engine::AudioSource>();
    tasks::Task<void> run = Play("Sounds/Click.wav");
    ASSERT_TRUE(run.IsSucceeded());
    // The run has already succeeded while the source is still playing, so the action does not wait
    // for the clip to end.
    EXPECT_TRUE(source->isPlaying());

    std::shared_ptr<Action_PlaySound> copy = m_action->Clone();
    EXPECT_NE(copy, m_action);
    EXPECT_EQ(copy->Sound, m_action->Sound);
    // The clone is a separate object but takes over the sound and the identifier of the finished
    // run.
    EXPECT_EQ(copy->ID(), m_action->ID());
}

TEST_F(PlaySoundTest, Play_NoSourceNoSoundOrMissingClip_Fails)
{
    engine::GameObject* idle = engine::GameObject::Create("Idle");
    // A disabled source stays in the scene for all the cases; the first one shows that its mere
    // presence is not enough to play a sound.
    idle->AddComponent<engine::AudioSource>()->SetEnabled(false);
    struct Case
    {
        const char* name;
        std::optional<std::string> sound;
    };
    const Case cases[] = {
        {"no active source", "Sounds/Click.wav"}, {"no sound", std::nullopt}, {"missing clip", "Sounds/None.wav"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tasks::Task<void> run = Play(c.sound);
        EXPECT_TRUE(run.IsFaulted());
        // A failed run must leave nothing in the pool, just like a cancelled one.
        EXPECT_EQ(Idle<Action_PlaySound>(), 0u);
    }
}

} // namespace
} // namespace QX::Vantel::testing
