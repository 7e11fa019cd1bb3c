/*
 * Drives the engine frame by frame around one shared LoopState. Start runs its hooks around the
 * first scene load, and Run repeats Step at a steady pace until the state is marked ended. Step
 * moves time on first, because the phases after it read that time, and leaves quitting and the
 * release of memory to its last lines. Start hooks, frame hooks and scheduler phases run inside
 * catches, so an exception is logged and the frame goes on. Reset clears the state, after which
 * Start can run again.
 */
#include "platform/engine/Loop.h"

#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DestroyQueue.h"
#include "platform/engine/FrameDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/UnobservedHandler.h"

#include <chrono>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

struct LoopState
{
    std::vector<std::function<void()>> beforeSceneLoad;
    std::vector<std::function<void()>> afterSceneLoad;
    bool started = false;
    bool ended = false;
    bool hooked = false;
    // Number of holds now taken; above zero, Run's waits end early when work is posted.
    int pacingHolds = 0;
};

LoopState& State()
{
    // Built on first use, so hooks can be added while other static objects are still being
    // constructed.
    static LoopState state;
    return state;
}

struct FrameHook
{
    FrameHookPoint point;
    std::function<void()> step;
};

// Outside LoopState: the hooks are code registered once, not state that Reset clears.
std::vector<FrameHook>& FrameHooks()
{
    static std::vector<FrameHook> hooks;
    return hooks;
}

std::vector<std::function<void()>>& ResetHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void RunHooks(const std::vector<std::function<void()>>& hooks)
{
    // The list is walked in place, so a hook must not add another with the same timing. A
    // BeforeSceneLoad hook may add an AfterSceneLoad one, which still runs.
    for (const auto& hook : hooks) {
        try {
            hook();
        } catch (...) {
            FrameDispatcher::LogFailure(std::current_exception());
        }
    }
}

// Runs a scheduler phase; a failure there (which the scheduler reports itself) must not end the frame.
void RunPhase(tasks::Phase phase)
{
    try {
        tasks::Scheduler::Main().RunPhase(phase);
    } catch (...) {
        FrameDispatcher::LogFailure(std::current_exception());
    }
}

constexpr int kDefaultFrameRate = 60;

} // namespace

void Loop::AddStartHook(StartHookTiming timing, std::function<void()> hook)
{
    auto& hooks = timing == StartHookTiming::BeforeSceneLoad ? State().beforeSceneLoad : State().afterSceneLoad;
    hooks.push_back(std::move(hook));
}

void Loop::Start(std::string_view firstScene)
{
    LoopState& state = State();
    if (state.started) {
        return;
    }
    // Set before any hook runs, so a hook that calls Start again returns at once instead of
    // loading the scene twice.
    state.started = true;
    Application::InitializeMainThread();
    // Work started without waiting reports its failure here: into the engine log, never lost.
    tasks::SetUnobservedHandler([](std::exception_ptr failure) { Debug::LogException(failure); });
    HookApplicationEvents();
    RunHooks(state.beforeSceneLoad);
    SceneManager::LoadScene(firstScene, LoadSceneMode::Single);
    RunHooks(state.afterSceneLoad);
}

void Loop::AddFrameHook(FrameHookPoint point, std::function<void()> step)
{
    FrameHooks().push_back({point, std::move(step)});
}

void Loop::AddResetHook(std::function<void()> reset)
{
    ResetHooks().push_back(std::move(reset));
}

void Loop::RunFrameHooks(FrameHookPoint point)
{
    // By index: a step may register another hook, which runs from the next frame on.
    const std::size_t count = FrameHooks().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (FrameHooks()[i].point != point) {
            continue;
        }
        try {
            FrameHooks()[i].step();
        } catch (...) {
            FrameDispatcher::LogFailure(std::current_exception());
        }
    }
}

void Loop::HookApplicationEvents()
{
    LoopState& state = State();
    // Start and Step both come here, and the flag keeps the events from being subscribed twice.
    // Reset clears it, so the next call subscribes again.
    if (state.hooked) {
        return;
    }
    state.hooked = true;
    Application::pauseChanged().Subscribe(&Loop::ForwardPause);
    Application::focusChanged().Subscribe(&Loop::ForwardFocus);
}

void Loop::ForwardPause(bool paused)
{
    FrameDispatcher::SendApplicationPause(paused);
}

void Loop::ForwardFocus(bool focused)
{
    FrameDispatcher::SendApplicationFocus(focused);
}

bool Loop::Step(double deltaTime)
{
    LoopState& state = State();
    if (state.ended) {
        return false;
    }
    // Covers a caller that drives Step without Start, and the first frame after a Reset.
    HookApplicationEvents();
    FrameDispatcher& dispatcher = FrameDispatcher::Instance();
    tasks::Scheduler& scheduler = tasks::Scheduler::Main();

    Time::BeginFrame(deltaTime);
    // Must follow Time::BeginFrame, since it hands the scheduler the new frame's times.
    scheduler.BeginFrame({Time::timeAsDouble(), Time::unscaledTimeAsDouble(), Time::realtimeSinceStartupAsDouble(),
                          static_cast<double>(Time::deltaTime()), static_cast<double>(Time::unscaledDeltaTime()),
                          Time::frameCount()});
    SceneManager::UpdateOperations();

    // Behaviours enabled since the last frame start before their first FixedUpdate.
    dispatcher.RunStarts();
    while (Time::BeginFixedStep()) {
        dispatcher.RunFixedUpdate();
        RunPhase(tasks::Phase::FixedUpdate);
    }
    Time::EndFixedSteps();

    // Catches behaviours enabled during the fixed steps, so that they start before their first
    // Update.
    dispatcher.RunStarts();
    dispatcher.RunUpdate();
    RunPhase(tasks::Phase::Update);
    RunFrameHooks(FrameHookPoint::AfterUpdate);
    dispatcher.RunLateUpdate();
    RunPhase(tasks::Phase::LateUpdate);

    // Due times are compared with scaled time. Destroying before the render hooks keeps these
    // objects out of this frame's layout and drawing.
    DestroyQueue::DestroyDue(Time::timeAsDouble());
    RunFrameHooks(FrameHookPoint::BeforeRender);
    RunFrameHooks(FrameHookPoint::Render);
    RunPhase(tasks::Phase::EndOfFrame);
    try {
        PlayerPrefs::CommitFrame();
    } catch (...) {
        FrameDispatcher::LogFailure(std::current_exception());
    }

    // Checked near the end, so a request made earlier in the frame still lets the frame's work
    // finish.
    if (Application::IsQuitRequested()) {
        Quit();
    }
    // Comes after Quit, so objects destroyed by the quit callbacks can be released as well.
    ObjectTable::Instance().Flush();
    // The frame that quits has run in full, yet it already returns false.
    return !state.ended;
}

void Loop::Quit()
{
    FrameDispatcher::SendApplicationQuit();
    // A subscriber that throws must not skip the line that ends the loop, or Run would go on.
    try {
        Application::NotifyQuitting();
    } catch (...) {
        FrameDispatcher::LogFailure(std::current_exception());
    }
    State().ended = true;
}

bool Loop::hasEnded() noexcept
{
    return State().ended;
}

int64_t Loop::Run(const RunLimits& limits)
{
    using Clock = std::chrono::steady_clock;
    // Read once per Run, so a later change of the target rate does not alter the pace of this one.
    // At 60 the period is about 16.7 ms.
    const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    constexpr double kTicksPerSecond = 1e7;
    tasks::Scheduler& scheduler = tasks::Scheduler::Main();

    int64_t frames = 0;
    const int64_t startTicks = base::Clock::MonotonicTicks();
    int64_t lastTicks = startTicks;
    // No frame has been measured yet, so the first takes the nominal length, 1/60 s at the default
    // rate.
    double deltaTime = 1.0 / rate;
    auto nextFrame = Clock::now();
    if (State().pacingHolds > 0 && scheduler.WaitForPosted(nextFrame + period)) {
        nextFrame = Clock::now();
    }
    while (!State().ended) {
        const double elapsed = static_cast<double>(lastTicks - startTicks) / kTicksPerSecond;
        // Decided before the frame so that this frame can be the one that quits: with maxFrames 3,
        // the third pass has frames = 2, and 2 + 1 >= 3 holds. elapsed ends at the last clock
        // reading, before this frame, so a run can go past maxSeconds by this frame's length.
        const bool lastFrame = (limits.maxFrames > 0 && frames + 1 >= limits.maxFrames) ||
                               (limits.maxSeconds > 0.0 && elapsed >= limits.maxSeconds);
        if (lastFrame) {
            Application::Quit();
        }
        Step(deltaTime);
        ++frames;

        // Counting from the planned time, not from now, keeps small oversleeps from adding up.
        nextFrame += period;
        const auto now = Clock::now();
        if (nextFrame <= now) {
            nextFrame = now; // running late: do not try to catch up with a burst of frames
        } else if (State().pacingHolds > 0) {
            if (scheduler.WaitForPosted(nextFrame)) {
                // Woken early: the next period counts from here, or the unused part of this wait
                // would be added to the next one.
                nextFrame = Clock::now();
            }
        } else {
            std::this_thread::sleep_until(nextFrame);
        }
        const int64_t ticks = base::Clock::MonotonicTicks();
        // Spans the whole frame, work and wait, since the previous reading.
        deltaTime = static_cast<double>(ticks - lastTicks) / kTicksPerSecond;
        lastTicks = ticks;
    }
    return frames;
}

void Loop::HoldPacing() noexcept
{
    ++State().pacingHolds;
}

void Loop::ReleasePacing() noexcept
{
    LoopState& state = State();
    // Reset zeroes the count, so the release of a hold taken before it can arrive here at zero.
    if (state.pacingHolds > 0) {
        --state.pacingHolds;
    }
}

std::size_t Loop::Reset()
{
    for (const auto& hook : ResetHooks()) {
        hook();
    }
    ObjectTable& table = ObjectTable::Instance();
    // Clears out objects already destroyed before the survivors are counted.
    table.Flush();

    // Whatever is alive but not part of a scene tree has no owner left: a leak.
    std::unordered_set<const Object*> reachable;
    for (std::vector<Transform*>* roots : SceneManager::LoadedRootLists()) {
        for (Transform* root : *roots) {
            root->gameObject()->VisitChildren(true, [&reachable](const GameObject& go) {
                reachable.insert(&go);
                // Components are objects in their own right, so they are marked beside their game
                // object; otherwise those in a loaded scene would count as leaks.
                for (const Component* component : go.components()) {
                    reachable.insert(component);
                }
                return false;
            });
        }
    }
    std::size_t leaked = 0;
    std::string names;
    for (const Object* obj : table.LiveObjects()) {
        if (!reachable.contains(obj)) {
            ++leaked;
            names += (names.empty() ? "" : ", ") + obj->name();
        }
    }
#ifndef NDEBUG
    if (leaked > 0) {
        Debug::LogWarning("Engine reset: " + std::to_string(leaked) + " object(s) outside every scene: " + names);
    }
#endif

    // The dispatcher and the destroy queue let go of their objects before DeleteAll frees them. A
    // live MonoBehaviour's destructor still calls Disable, so the dispatcher then meets behaviours
    // it has already dropped.
    FrameDispatcher::Instance().Reset();
    DestroyQueue::Clear();
    table.DeleteAll();
    SceneManager::Reset();
    tasks::Scheduler::Main().Reset();
    Time::Reset();
    Application::Reset();
    LoopState& state = State();
    // Also clears the started and ended flags and the holds. Start hooks must be added again
    // before the next Start.
    state = LoopState{};
    return leaked;
}

} // namespace engine
