#pragma once
// The frame loop. One Step runs one frame in this order: Time; the scheduler's BeginFrame; pending scene
// operations; Start of new behaviours; fixed steps (FixedUpdate, then the scheduler's FixedUpdate phase,
// for each); Start of behaviours added since; Update and the scheduler's Update phase; the AfterUpdate
// hooks; LateUpdate and the LateUpdate phase; end-of-frame destruction; the BeforeRender hooks; the Render
// hooks; the EndOfFrame phase; the preference store's commit; the release of destroyed objects' memory. When quitting
// was requested, the frame ends with OnApplicationQuit on every enabled behaviour and Application::NotifyQuitting(),
// and the loop ends.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

enum class StartHookTiming
{
    BeforeSceneLoad,
    AfterSceneLoad
};

// Where a higher layer's per-frame work runs: after the Update phase's resumptions (the tweening library),
// or once the frame's objects are settled, before drawing (the interface's layout and mesh rebuilds), or
// the drawing itself, once every BeforeRender hook has run.
enum class FrameHookPoint
{
    AfterUpdate,
    BeforeRender,
    Render
};

class Loop
{
public:
    Loop() = delete;

    // A hook that Start runs once, before or after the first scene loads, in registration order. A hook
    // that throws is logged and the others still run.
    static void AddStartHook(StartHookTiming timing, std::function<void()> hook);
    // Runs the BeforeSceneLoad hooks, loads the built-in scene firstScene (Single), then runs the
    // AfterSceneLoad hooks. Only the first call does anything.
    static void Start(std::string_view firstScene);

    // Adds work that every frame runs at `point`, in registration order; a step that throws is logged.
    static void AddFrameHook(FrameHookPoint point, std::function<void()> step);
    // Adds work that Reset runs first, in registration order, before it counts leaks and drops anything:
    // a higher layer lets go of its state and of the objects it keeps (built-in assets, tweens).
    // Frame and reset hooks stay registered across Reset.
    static void AddResetHook(std::function<void()> reset);

    // Runs one frame that lasted deltaTime seconds; false once the loop has ended (then it does nothing).
    static bool Step(double deltaTime);
    static bool hasEnded() noexcept;

    struct RunLimits
    {
        // Ends after this many frames (0: no limit).
        int64_t maxFrames = 0;
        // Ends after this many seconds of wall-clock time (0: no limit).
        double maxSeconds = 0.0;
    };
    // Drives Step from the monotonic clock, at Application::targetFrameRate() frames per second (60 when it
    // is not set), until the loop ends; a limit that is reached requests quitting, so the last frame runs
    // the quit sequence. Returns the number of frames run.
    static int64_t Run(const RunLimits& limits);
    static int64_t Run() { return Run(RunLimits{}); }

    // Start-up work that waits only for work coming back to the main thread (file reads on the worker
    // pool, say) holds the pacing: while a hold is taken, Run starts each frame, the first included, as
    // soon as such work has been posted, waiting at most one frame period, instead of waiting out the
    // period. Holds count; a release without a hold does nothing. Main thread only.
    static void HoldPacing() noexcept;
    static void ReleasePacing() noexcept;

    // Brings the engine back to its start-up state without running any callback: every object, scene,
    // built-in scene, start hook, pending destroy and task is dropped, and time, Application and the
    // scheduler are reset. Returns how many objects were still alive outside every scene (leaks); debug
    // builds also log them.
    static std::size_t Reset();

private:
    static void ForwardPause(bool paused);
    static void ForwardFocus(bool focused);
    static void HookApplicationEvents();
    static void RunFrameHooks(FrameHookPoint point);
    static void Quit();
};

} // namespace engine
