/*
 * Pins down when the main scheduler resumes a wait, in which frame, phase and order, and how it
 * treats posted work, a reset and calls from another thread. The test coroutines run at once to
 * their first wait and record where they are each time they go on. FrameDriver plays the frame
 * loop on a virtual clock, which makes the expected frames exact.
 */
#include "platform/tasks/Scheduler.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tasks;
using tasks::testing::FrameDriver;
using tasks::testing::FrameProbe;

// The place where a coroutine went on. The defaulted comparison lets whole vectors of stops be
// compared at once.
struct Stop
{
    int64_t frame;
    std::optional<Phase> phase;
    friend bool operator==(const Stop&, const Stop&) = default;
};

Task<void> WalkPhases(FrameDriver& frames, std::vector<Stop>& stops)
{
    // The second EndOfFrame is asked for while that phase is running, so it is met in frame 2;
    // each earlier phase still lies ahead in frame 1 when it is asked for.
    for (Phase phase : {Phase::FixedUpdate, Phase::Update, Phase::LateUpdate, Phase::EndOfFrame, Phase::EndOfFrame}) {
        co_await Yield(phase);
        stops.push_back(Stop{frames.Frame(), frames.CurrentPhase()});
    }
}

TEST(Scheduler, Yield_ResumesAtTheNextRunOfItsPhase)
{
    FrameDriver frames;
    std::vector<Stop> stops;
    Task<void> walk = WalkPhases(frames, stops);
    frames.Steps(2);
    const std::vector<Stop> expected{
        {1, Phase::FixedUpdate}, {1, Phase::Update},     {1, Phase::LateUpdate},
        {1, Phase::EndOfFrame},  {2, Phase::EndOfFrame},
    };
    EXPECT_EQ(stops, expected);
    EXPECT_TRUE(walk.IsSucceeded());
}

TEST(Scheduler, WaitRegisteredDuringItsOwnPhase_WaitsForTheNextRun)
{
    FrameDriver frames;
    int spins = 0;
    auto spin = [](int& spins) -> Task<void> {
        for (;;) {
            // If a wait made during Update were served by the same run of the phase, this loop
            // would never leave the first frame.
            co_await Yield(Phase::Update);
            ++spins;
        }
    };
    Task<void> spinner = spin(spins);
    frames.Steps(3);
    EXPECT_EQ(spins, 3);
}

TEST(Scheduler, FrameWaits_ResumeInTheUpdatePhaseOfTheirFrame)
{
    struct Case
    {
        const char* name;
        Phase startIn;
        std::function<SchedulerAwaiter()> wait;
        int64_t framesLater;
    } cases[] = {
        {"next frame from fixed update", Phase::FixedUpdate, [] { return NextFrame(); }, 1},
        {"next frame from update", Phase::Update, [] { return NextFrame(); }, 1},
        {"next frame from end of frame", Phase::EndOfFrame, [] { return NextFrame(); }, 1},
        {"three frames from late update", Phase::LateUpdate, [] { return DelayFrame(3); }, 3},
        {"forty frames", Phase::Update, [] { return DelayFrame(40); }, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        std::vector<Stop> stops;
        auto waiter = [](FrameDriver& frames, Phase startIn, std::function<SchedulerAwaiter()> wait,
                         std::vector<Stop>& stops) -> Task<void> {
            co_await Yield(startIn);
            stops.push_back(Stop{frames.Frame(), frames.CurrentPhase()});
            co_await wait();
            stops.push_back(Stop{frames.Frame(), frames.CurrentPhase()});
        };
        Task<void> task = waiter(frames, c.startIn, c.wait, stops);
        // One frame is needed to reach startIn and one is to spare: with DelayFrame(40) the stops
        // fall in frames 1 and 41, out of 42 run.
        frames.Steps(static_cast<int>(c.framesLater) + 2);
        ASSERT_EQ(stops.size(), 2u);
        // A NextFrame begun in FixedUpdate of frame 1 passes over that frame's own Update, which
        // is still to come, and resumes in frame 2.
        EXPECT_EQ(stops[1], (Stop{stops[0].frame + c.framesLater, Phase::Update}));
    }
}

TEST(Scheduler, Post_RunsOtherThreadsWorkOnTheMainThreadInUpdate)
{
    FrameDriver frames;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> log;
    std::thread poster([&] {
        Scheduler::Main().Post([&] {
            log.push_back(std::this_thread::get_id() == mainThread ? "main" : "other");
            throw base::FormatException("posted work failed");
        });
        Scheduler::Main().Post([&] { log.push_back("second"); });
    });
    // Joining first guarantees that both callbacks are queued, in this order, before the frame
    // begins.
    poster.join();

    frames.Begin();
    frames.Run(Phase::FixedUpdate);
    EXPECT_TRUE(log.empty());
    frames.Run(Phase::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"main", "second"})) << "a failing callback does not stop the rest";
    EXPECT_EQ(frames.UnobservedMessages(), std::vector<std::string>{"posted work failed"});
}

TEST(Scheduler, Reset_DropsWaitsPostedWorkAndForgottenTasks)
{
    FrameDriver frames;
    bool destroyed = false;
    bool posted = false;
    auto forever = [](bool& destroyed) -> Task<void> {
        FrameProbe probe{&destroyed};
        co_await Delay(1000.0);
    };
    forever(destroyed).Forget();
    Scheduler::Main().Post([&] { posted = true; });
    frames.Step();
    Scheduler::Main().Post([&] { posted = true; });
    // The step ran the first callback and set the flag. Clearing it makes the last check speak of
    // the second callback alone, which is still queued when Reset comes.
    posted = false;
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 1u);

    Scheduler::Main().Reset();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);
    EXPECT_EQ(Scheduler::Main().Now().frameCount, 0);
    Scheduler::Main().RunPhase(Phase::Update);
    EXPECT_FALSE(posted);
}

TEST(Scheduler, ManyTimersDropped_OthersStillFireInDueOrder)
{
    // Dropping most waits leaves stale heap entries that get swept; the survivors must keep their order.
    FrameDriver frames;
    std::vector<int> fired;
    auto wait = [](double seconds, int id, std::vector<int>& fired) -> Task<void> {
        co_await Delay(seconds);
        fired.push_back(id);
    };
    std::vector<Task<void>> waits;
    for (int id = 0; id < 300; ++id) {
        // 7 and 300 share no factor, so the delays all differ, from 1.00 to 3.99 s, and do not
        // follow the ids: id 10 waits 1.70 s and id 50 only 1.50 s.
        waits.push_back(wait(1.0 + (id * 7 % 300) * 0.01, id, fired));
    }
    std::vector<int> kept;
    for (int id = 0; id < 300; ++id) {
        if (id % 10 == 0) {
            kept.push_back(id);
        } else {
            // Replacing a pending task destroys its frame, which withdraws its wait from the
            // scheduler.
            waits[id] = Task<void>();
        }
    }
    EXPECT_EQ(Scheduler::Main().WaitingCount(), kept.size());

    // Twenty frames make 5 s, past the longest delay. Ids 130 (1.10 s) and 260 (1.20 s) both come
    // due in frame 5, at 1.25 s, so the order has to hold within a frame too.
    frames.Steps(20, 0.25);
    std::sort(kept.begin(), kept.end(), [](int a, int b) { return a * 7 % 300 < b * 7 % 300; });
    EXPECT_EQ(fired, kept);
}

TEST(Scheduler, RegisteringOffTheMainThread_Throws)
{
    FrameDriver frames;
    std::optional<bool> threw;
    std::thread other([&] {
        auto wait = []() -> Task<void> { co_await NextFrame(); };
        Task<void> task = wait();
        // The refused registration throws inside the coroutine and so faults its task. The
        // optional stays empty if this thread never gets here; reading the exception afterwards
        // marks the failure as seen before the task is dropped.
        threw = task.IsFaulted();
        (void)task.Exception();
    });
    other.join();
    EXPECT_EQ(threw, true);
}

} // namespace
