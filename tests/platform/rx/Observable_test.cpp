/*
 * Subscribes to timers, intervals and per-frame sources and steps a FrameDriver to see on which
 * frame and in which phase they tick. Time moves only through those steps, so each expected frame
 * follows from the step length and the time scale. Watch records ticks and completion in a Seen,
 * which the tests then compare with whole lists. The remaining tests end subscriptions in
 * different ways, by handle, owner, group or exception, and use weak pointers where they check
 * that the callbacks were really released.
 */
#include "platform/rx/Observable.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Lifetime.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/tasks/Scheduler.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using tasks::DelayType;
using tasks::Phase;
using tasks::testing::FrameDriver;

// Lets a test expire the owner at a chosen moment while the object stays in scope.
struct Owner : base::Trackable
{
    void Destroy() { Expire(); }
};

// What one subscription saw: the frame of each tick and whether it completed.
struct Seen
{
    std::vector<int64_t> frames;
    std::vector<int64_t> values;
    std::vector<std::optional<Phase>> phases;
    bool completed = false;
};

// The callbacks keep references to frames and seen, so both must outlive the subscription. The
// frame and phase are read inside the tick, as they would have moved on afterwards.
rx::Disposable Watch(const rx::Observable& source, FrameDriver& frames, Seen& seen)
{
    return source.Subscribe(
        [&](int64_t value) {
            seen.values.push_back(value);
            seen.frames.push_back(frames.Frame());
            seen.phases.push_back(frames.CurrentPhase());
        },
        [&] { seen.completed = true; });
}

TEST(Observable, Ticks_FollowTheirClockAndPhase)
{
    struct Case
    {
        const char* name;
        std::function<rx::Observable()> source;
        double timeScale;
        // At scale 1, a timer of 0.5 s is due on frame 2 and an interval of 0.75 s on frames 3 and
        // 6. An interval of 0.1 s ticks at most once a frame, giving 8 ticks in 2 s and not 20. A
        // timer of zero waits for frame 1 and does not fire inside Subscribe.
        std::vector<int64_t> frames; // of 0.25 s real time each, over eight frames
        Phase phase;
        // Only a timer that has fired completes; the paused one is still waiting after eight
        // frames, and the repeating sources have no end.
        bool completes;
    } cases[] = {
        {"timer", [] { return rx::Timer(0.5); }, 1.0, {2}, Phase::Update, true},
        {"timer, paused", [] { return rx::Timer(0.5); }, 0.0, {}, Phase::Update, false},
        {"unscaled timer, paused", [] { return rx::Timer(0.5, DelayType::Unscaled); }, 0.0, {2}, Phase::Update, true},
        {"zero timer", [] { return rx::Timer(0.0); }, 1.0, {1}, Phase::Update, true},
        {"interval", [] { return rx::Interval(0.75); }, 1.0, {3, 6}, Phase::Update, false},
        {"interval shorter than a frame",
         [] { return rx::Interval(0.1); },
         1.0,
         {1, 2, 3, 4, 5, 6, 7, 8},
         Phase::Update,
         false},
        {"every update", [] { return rx::EveryUpdate(); }, 0.0, {1, 2, 3, 4, 5, 6, 7, 8}, Phase::Update, false},
        {"every late update",
         [] { return rx::EveryLateUpdate(); },
         1.0,
         {1, 2, 3, 4, 5, 6, 7, 8},
         Phase::LateUpdate,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        Seen seen;
        rx::Disposable subscription = Watch(c.source(), frames, seen);
        frames.Steps(8, 0.25, c.timeScale);

        EXPECT_EQ(seen.frames, c.frames);
        // Tick values count from 0 whatever the source, so three ticks would carry 0, 1, 2 and a
        // timer's single tick carries 0.
        std::vector<int64_t> counting(c.frames.size());
        for (std::size_t i = 0; i < counting.size(); ++i) {
            counting[i] = static_cast<int64_t>(i);
        }
        EXPECT_EQ(seen.values, counting);
        for (const std::optional<Phase>& phase : seen.phases) {
            EXPECT_EQ(phase, c.phase);
        }
        EXPECT_EQ(seen.completed, c.completes);
        // Completion also disposes the handle, so both flags have to agree.
        EXPECT_EQ(subscription.IsDisposed(), c.completes);
    }
}

TEST(Observable, BadPeriods_AreRefused)
{
    // A period of zero is refused here although a timer of zero is accepted, as the table above
    // shows.
    EXPECT_THROW(rx::Interval(0.0), base::ArgumentOutOfRangeException);
    EXPECT_THROW(rx::Interval(-1.0), base::ArgumentOutOfRangeException);
    // NaN compares false with every bound, so a plain test for negative values would let it
    // through.
    EXPECT_THROW(rx::Timer(std::nan("")), base::ArgumentOutOfRangeException);
}

TEST(Observable, DisposeInsideOnNext_StopsTicksAndReleasesTheCallbacksAfterTheCall)
{
    FrameDriver frames;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    int ticks = 0;
    rx::Disposable subscription;
    // The subscription is captured by reference because it is assigned only after Subscribe
    // returns. That is early enough, as the first tick waits for a step.
    subscription = rx::EveryUpdate().Subscribe([&ticks, &subscription, captured](int64_t) {
        ++ticks;
        subscription.Dispose();
        subscription.Dispose();
        ++*captured; // the callback's captures are still there until it returns
    });
    // The callback now holds the only strong reference, so the weak pointer expires exactly when
    // the callback is destroyed.
    captured.reset();
    frames.Steps(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_TRUE(watch.expired());
    // Nothing may stay queued in the scheduler for a subscription that has ended.
    EXPECT_EQ(tasks::Scheduler::Main().WaitingCount(), 0u);
}

TEST(Observable, DroppedHandle_DoesNotEndTheSubscription)
{
    FrameDriver frames;
    Seen seen;
    (void)Watch(rx::EveryUpdate(), frames, seen);
    // The handle was thrown away above, yet both steps still tick: only Dispose ends a
    // subscription, not the handle's destructor.
    frames.Steps(2);
    EXPECT_EQ(seen.frames.size(), 2u);
}

TEST(Observable, AddToOwner_EndsTheSubscriptionOnceTheOwnerIsGone)
{
    struct Case
    {
        const char* name;
        std::function<rx::Observable()> source;
    } cases[] = {
        {"interval", [] { return rx::Interval(10.0); }},
        {"every update", [] { return rx::EveryUpdate(); }},
    };
    // The ten-second interval has no tick near the steps taken here. A subscription that looked at
    // its owner only when ticking would still be alive, and would still hold its captures, after
    // the owner had gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver frames;
        auto captured = std::make_shared<int>(0);
        std::weak_ptr<int> watch = captured;
        Owner owner;
        rx::Disposable subscription = c.source().Subscribe([captured](int64_t) {}).AddTo(owner);
        captured.reset();
        frames.Step();
        EXPECT_FALSE(subscription.IsDisposed());

        owner.Destroy();
        frames.Step();
        EXPECT_TRUE(subscription.IsDisposed()) << "within a frame, not at the next tick";
        EXPECT_TRUE(watch.expired());

        Owner gone;
        gone.Destroy();
        // With an owner already expired, AddTo ends the subscription at once, without a frame
        // step.
        EXPECT_TRUE(c.source().Subscribe([](int64_t) {}).AddTo(gone).IsDisposed());
    }
}

TEST(Observable, CompositeDisposable_EndsItsMembersTogether)
{
    FrameDriver frames;
    Seen first;
    Seen second;
    Seen late;
    // The optional lets the test destroy and rebuild the group in place.
    std::optional<rx::CompositeDisposable> group(std::in_place);
    Watch(rx::EveryUpdate(), frames, first).AddTo(*group);
    Watch(rx::Interval(0.25), frames, second).AddTo(*group);
    frames.Step();
    group->Dispose();
    group->Dispose();
    // A disposed group stays closed: a member added later is disposed at once and sees no tick.
    rx::Disposable afterwards = Watch(rx::EveryUpdate(), frames, late).AddTo(*group);
    EXPECT_TRUE(afterwards.IsDisposed());
    frames.Steps(2);
    EXPECT_EQ(first.frames.size(), 1u);
    EXPECT_EQ(second.frames.size(), 1u);
    EXPECT_TRUE(late.frames.empty());

    // A fresh group is needed, since the disposed one would end the new member before the
    // destructor could be tested.
    group.emplace();
    rx::Disposable member = Watch(rx::EveryUpdate(), frames, late).AddTo(*group);
    group.reset();
    EXPECT_TRUE(member.IsDisposed()) << "destroying the group disposes it";
}

TEST(Observable, ThrowingObserver_IsReportedAndItsSubscriptionEnds)
{
    FrameDriver frames;
    int ticks = 0;
    rx::Disposable failing = rx::EveryUpdate().Subscribe([&](int64_t) {
        ++ticks;
        throw base::FormatException("observer broke");
    });
    Seen other;
    rx::Disposable healthy = Watch(rx::EveryUpdate(), frames, other);
    // The exception is held back from this call, so the healthy observer gets all three ticks. The
    // failing one ends at its first, which is why just one message is reported.
    frames.Steps(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(failing.IsDisposed());
    EXPECT_EQ(other.frames.size(), 3u);
    EXPECT_EQ(frames.UnobservedMessages(), std::vector<std::string>{"observer broke"});
}

} // namespace
