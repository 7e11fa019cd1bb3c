/*
 * Tests the frame loop itself: what Start runs around the first scene, where scheduler phases and
 * frame hooks fall between the behaviour callbacks of one step, and what Reset counts as left
 * over. Callbacks, hooks and tasks write to the same journal, so one list of lines fixes their
 * order relative to each other. Frame and reset hooks outlast a test, so they are registered once
 * and gated by a shared flag.
 */
#include "EngineFixture.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class LoopTest : public EngineTest
{
};

TEST_F(LoopTest, Start_RunsHooksAroundTheFirstSceneOnce)
{
    SceneManager::AddBuiltInScene("Launch", [](Scene) { AddRecorder(GameObject::Create("launch"), "Launch"); });
    Loop::AddStartHook(StartHookTiming::AfterSceneLoad, [] { Journal().push_back("after 1"); });
    Loop::AddStartHook(StartHookTiming::BeforeSceneLoad, [] { Journal().push_back("before 1"); });
    // The failing hook stands between two that write, so the journal shows that the later one
    // still runs. Its exception is logged once, and the second Start adds nothing.
    Loop::AddStartHook(StartHookTiming::BeforeSceneLoad, [] { throw std::runtime_error("hook failed"); });
    Loop::AddStartHook(StartHookTiming::BeforeSceneLoad, [] { Journal().push_back("before 2"); });
    Loop::AddStartHook(StartHookTiming::AfterSceneLoad, [] { Journal().push_back("after 2"); });

    Loop::Start("Launch");
    Loop::Start("Launch");
    EXPECT_EQ(TakeJournal(), (Lines{"before 1", "before 2", "Launch.Awake", "Launch.OnEnable", "after 1", "after 2"}));
    EXPECT_EQ(CountLogs(LogType::Exception), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Launch");
}

tasks::Task<void> FailAfterOneFrame()
{
    co_await tasks::NextFrame();
    throw std::runtime_error("forgotten work failed");
}

TEST_F(LoopTest, ForgottenTaskFailure_ReachesTheEngineLog)
{
    SceneManager::AddBuiltInScene("Launch", nullptr);
    Loop::Start("Launch");
    // Nobody awaits the task, so its exception has only the log to go to. None is there yet,
    // because the task is still suspended at its first wait.
    FailAfterOneFrame().Forget();
    EXPECT_EQ(CountLogs(LogType::Exception), 0u);
    Loop::Step(0.016);
    Loop::Step(0.016);
    EXPECT_EQ(CountLogs(LogType::Exception), 1u);
}

TEST_F(LoopTest, Step_InterleavesBehavioursWithTheSchedulersPhases)
{
    GameObject* go = GameObject::Create("go");
    AddRecorder(go, "A");
    tasks::Scheduler::Main().Post([] { Journal().push_back("posted"); });
    // The name is taken by value, so the coroutine keeps its own copy after the call that started
    // it has returned.
    auto waitFor = [](tasks::Phase phase, std::string name) -> tasks::Task<void> {
        co_await tasks::Yield(phase);
        Journal().push_back(name);
    };
    auto fixed = waitFor(tasks::Phase::FixedUpdate, "phase FixedUpdate");
    auto late = waitFor(tasks::Phase::LateUpdate, "phase LateUpdate");
    auto end = waitFor(tasks::Phase::EndOfFrame, "phase EndOfFrame");
    TakeJournal();

    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"A.Start", "A.FixedUpdate", "phase FixedUpdate", "A.Update", "posted",
                                    "A.LateUpdate", "phase LateUpdate", "phase EndOfFrame"}));
}

// Frame hooks stay registered for the rest of the process, so these write only while a test says so.
bool& HooksListening()
{
    static bool listening = false;
    return listening;
}

// An object outside every scene, as a layer's built-in asset is.
class Held : public Object
{
};

Ref<Held>& HeldObject()
{
    static Ref<Held> held;
    return held;
}

TEST_F(LoopTest, FrameHooks_RunAfterUpdateAndBeforeRender_ResetHooksRunFirst)
{
    // Guards against adding the hooks twice when the test is repeated within one process.
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Registered in the reverse of their running order, so that the hook point and not the
        // registration decides the sequence.
        for (FrameHookPoint point : {FrameHookPoint::BeforeRender, FrameHookPoint::AfterUpdate}) {
            const std::string name = point == FrameHookPoint::AfterUpdate ? "after update" : "before render";
            Loop::AddFrameHook(point, [name] {
                if (HooksListening()) {
                    Journal().push_back(name);
                }
            });
        }
        // Runs before the leak count: an object it still holds is not reported.
        Loop::AddResetHook([] {
            if (HooksListening()) {
                Journal().push_back("reset");
                delete HeldObject().get();
            }
        });
    }
    HooksListening() = true;
    GameObject* go = GameObject::Create("go");
    AddRecorder(go, "A");
    auto late = [](tasks::Phase phase, std::string name) -> tasks::Task<void> {
        co_await tasks::Yield(phase);
        Journal().push_back(name);
    };
    auto end = late(tasks::Phase::EndOfFrame, "phase EndOfFrame");
    auto update = late(tasks::Phase::Update, "phase Update");
    TakeJournal();

    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"A.Start", "A.FixedUpdate", "A.Update", "phase Update", "after update",
                                    "A.LateUpdate", "before render", "phase EndOfFrame"}));
    Object::DestroyImmediate(go);
    HeldObject() = new Held();
    TakeJournal();
    // The held object lies outside every scene, and the reset hook deletes it before the count; a
    // count taken first would give 1.
    EXPECT_EQ(Loop::Reset(), 0u);
    EXPECT_EQ(TakeJournal(), (Lines{"reset"}));
    HooksListening() = false;
}

TEST_F(LoopTest, Reset_ReportsObjectsOutsideEveryScene)
{
    class Loose : public Object
    {
    };
    GameObject::Create("in a scene");
    Loose loose;
    // The object in the scene is not reported, only the loose one. It is still in scope here, yet
    // the live count must already be 0.
    EXPECT_EQ(Loop::Reset(), 1u);
    EXPECT_EQ(Object::LiveObjectCount(), 0u);
}

} // namespace
} // namespace engine::testing
