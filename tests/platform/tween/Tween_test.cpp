/*
 * Runs tweens frame by frame in steps of 0.125 s and checks the driven value, the callbacks and
 * the handle after each stretch, so an expected number is mostly a count of frames times that
 * step. Plain floats are driven through the getter and setter of a Driven, while the tests about
 * targets move a Transform in the scene. Driven's lambdas hold its address, so it has to stay in
 * place for as long as its tween can still be stepped. Values part of the way through are compared
 * only where the easing is linear; the other tests look at end values or callbacks.
 */
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tween::testing {

class TweenLifecycle : public TweenTest
{
};

TEST_F(TweenLifecycle, ValueTween_ReadsItsStartAfterTheDelay_AndEndsExactlyAtItsDuration)
{
    // Nothing is written while the delay runs. The start value is read only when the delay is
    // over, which is what lets the change in between count.
    Driven driven;
    Tween t = Tweens::To<float>(driven.Getter(), driven.Setter(), 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    Step(1);
    EXPECT_EQ(driven.writes, 0);
    driven.value = 2.0f; // moved by someone else during the delay
    // The second frame uses up the 0.25 s delay, so the tween stands at its very start with the 2
    // it has just read. Four more frames are half of its one second: 2 + (10 - 2) * 0.5 = 6. A
    // start read at creation would give 5 instead.
    Step(1);
    EXPECT_FLOAT_EQ(driven.value, 2.0f);
    Step(4);
    EXPECT_FLOAT_EQ(driven.value, 6.0f);
    EXPECT_TRUE(t.IsPlaying());
    Step(4);
    EXPECT_FLOAT_EQ(driven.value, 10.0f);
    EXPECT_FALSE(t.IsActive()) << "auto-killed on completion";
}

TEST_F(TweenLifecycle, Callbacks_RunInOrder)
{
    std::vector<std::string> calls;
    Driven driven;
    Tweens::To<float>(driven.Getter(), driven.Setter(), 1.0f, 0.25f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // A duration of 0.25 s takes two frames, hence two updates, the second in the same frame as
    // the completion. The third frame shows that nothing is called after the kill.
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenLifecycle, RelativeAndFrom_PickTheirEnds)
{
    // The value stands at 3 and the argument is 5. Relative adds the argument to the current
    // value, giving 8, and From makes the current value the end of the tween instead of its start.
    const struct
    {
        const char* name;
        bool relative;
        bool from;
        float first;
        float last;
    } cases[] = {
        {"to", false, false, 3.0f, 5.0f},
        {"relative", true, false, 3.0f, 8.0f},
        {"from", false, true, 5.0f, 3.0f},
        {"from relative", true, true, 8.0f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driven driven;
        driven.value = 3.0f;
        Tween t = Tweens::To<float>(driven.Getter(), driven.Setter(), 5.0f, 0.5f).SetRelative(c.relative);
        // From writes the start value through the setter in the call itself, so the first value is
        // compared before any frame has run: 5, or 3 + 5 = 8 when relative. Without From the value
        // is still the untouched 3.
        if (c.from) {
            t.From(c.relative);
        }
        EXPECT_FLOAT_EQ(driven.value, c.first) << "a From tween shows its start at once";
        Step(4);
        EXPECT_FLOAT_EQ(driven.value, c.last);
    }
}

TEST_F(TweenLifecycle, Loops_RestartAndYoyo)
{
    const struct
    {
        LoopType type;
        int loops;
        // At exactly 1 s a Restart tween already shows the start of its second loop, 0 and not 10;
        // only the last loop comes to rest on its end. Yoyo turns round there, so an even number
        // of loops ends at 0 and an odd number at 10.
        std::vector<float> expected; // after each 0.5 s of a 1 s tween from 0 to 10
    } cases[] = {
        {LoopType::Restart, 2, {5.0f, 0.0f, 5.0f, 10.0f}},
        {LoopType::Yoyo, 2, {5.0f, 10.0f, 5.0f, 0.0f}},
        {LoopType::Yoyo, 3, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        Driven driven;
        Tween t = Tweens::To<float>(driven.Getter(), driven.Setter(), 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Asked before each half second, so a tween that dies a loop too early fails here even
            // if its value happens to be right.
            EXPECT_TRUE(t.IsActive()) << i;
            Step(4);
            EXPECT_FLOAT_EQ(driven.value, c.expected[i]) << i;
        }
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenLifecycle, EndlessYoyo_KeepsGoing_UntilKilled)
{
    Driven driven;
    Tween t = Tweens::To<float>(driven.Getter(), driven.Setter(), 1.0f, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo);
    // 400 frames are 50 s, which makes 100 loops of 0.5 s. The count is even, so the value is back
    // at 0 and the next loop runs forward.
    Step(400);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 100);
    // An endless tween has no last loop to jump to, so Complete takes it to the end of the loop it
    // is in and kills it there.
    t.Complete();
    EXPECT_FLOAT_EQ(driven.value, 1.0f) << "the end of the current (forward) loop";
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenLifecycle, KillByTarget_MidTween_WithOrWithoutCompleting)
{
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        engine::Transform* object = MakeObject();
        int completions = 0;
        int kills = 0;
        Tween t = TransformTweens::MoveX(*object, 8.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; })
                      .OnKill([&] { ++kills; });
        // The wait is taken before the kill, since its outcome depends on how the tween ends: it
        // succeeds if the kill completes the tween and is cancelled if not.
        tasks::Task<void> done = t.AwaitCompletion();
        Step(4);
        EXPECT_TRUE(Tweens::IsTweening(object, true));
        // Tweens are found by the Transform they move, and the result is the number killed. Half
        // way through, x is 4; completing first moves it on to 8 and runs OnComplete, and OnKill
        // runs once either way.
        EXPECT_EQ(Tweens::Kill(object, complete), 1);
        EXPECT_FLOAT_EQ(object->position().x, complete ? 8.0f : 4.0f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(object));
        EXPECT_EQ(done.IsSucceeded(), complete);
        EXPECT_EQ(done.IsCanceled(), !complete);
        Step(4);
        EXPECT_FLOAT_EQ(object->position().x, complete ? 8.0f : 4.0f) << "nothing moves it any more";
        engine::Object::DestroyImmediate(object->gameObject());
    }
}

TEST_F(TweenLifecycle, Tween_DiesWithItsTarget)
{
    engine::Transform* object = MakeObject();
    int kills = 0;
    Tween t = TransformTweens::Move(*object, {5.0f, 0.0f, 0.0f}, 1.0f).OnKill([&] { ++kills; });
    tasks::Task<void> done = t.AwaitCompletion();
    // Only four of the eight frames that the tween needs are stepped in this test, so its end
    // can't come from reaching its duration.
    Step(2);
    engine::Object::Destroy(object->gameObject());
    Step(1); // destroyed at the end of this frame, after the tween moved
    EXPECT_TRUE(t.IsActive());
    // The tween notices that its target is gone when the next frame runs. It then ends as a plain
    // kill would: OnKill runs and the wait is cancelled.
    Step(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(done.IsCanceled());
}

TEST_F(TweenLifecycle, AwaitCompletion_EndsWithTheTween_OrWithTheToken)
{
    Driven driven;
    tasks::CancellationTokenSource source;
    Tween first = Tweens::To<float>(driven.Getter(), driven.Setter(), 1.0f, 0.5f);
    Tween second = Tweens::To<float>(driven.Getter(), driven.Setter(), 1.0f, 2.0f);
    tasks::Task<void> waitFirst = first.AwaitCompletion(source.Token());
    tasks::Task<void> waitSecond = second.AwaitCompletion(source.Token());
    // Four frames finish the 0.5 s tween and leave the 2 s one running, so only the second wait is
    // still open when the shared token is cancelled.
    Step(4);
    EXPECT_TRUE(waitFirst.IsSucceeded());
    EXPECT_FALSE(waitSecond.IsCompleted());
    // No frame is stepped after this: the wait and the tween both end inside the Cancel call.
    source.Cancel();
    EXPECT_TRUE(waitSecond.IsCanceled());
    EXPECT_FALSE(second.IsActive()) << "cancelling the wait kills the tween";
    // A tween that is gone has nothing left to wait for.
    EXPECT_TRUE(first.AwaitCompletion().IsSucceeded());
}

TEST_F(TweenLifecycle, UnscaledTween_RunsAtTimeScaleZero)
{
    engine::Time::SetTimeScale(0.0f);
    Driven scaled;
    Driven unscaled;
    Tweens::To<float>(scaled.Getter(), scaled.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow unscaled time: four frames take it to 0.5, while its
    // twin stays at 0.
    Tweens::To<float>(unscaled.Getter(), unscaled.Setter(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Step(4);
    EXPECT_FLOAT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

TEST_F(TweenLifecycle, PauseAndRestart)
{
    Driven driven;
    Tween t = Tweens::To<float>(driven.Getter(), driven.Setter(), 8.0f, 1.0f).SetEase(Ease::Linear);
    Step(2);
    t.Pause();
    // Paused frames are not made up for later. Had these four counted, the value would be 6 here
    // and not 2.
    Step(4);
    EXPECT_FLOAT_EQ(driven.value, 2.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(2);
    EXPECT_FLOAT_EQ(driven.value, 4.0f);
    // Restart writes the start value at once, without a frame, and the tween then needs its full
    // eight frames again.
    t.Restart();
    EXPECT_FLOAT_EQ(driven.value, 0.0f) << "back to the start value it read";
    Step(8);
    EXPECT_FLOAT_EQ(driven.value, 8.0f);
}

TEST_F(TweenLifecycle, CallbackThatKillsItsOwnTween_StopsIt)
{
    Driven driven;
    // Declared ahead of the tween because the callback captures the handle by reference and kills
    // through it; the assignment is done before the first frame calls it.
    Tween t;
    int updates = 0;
    t = Tweens::To<float>(driven.Getter(), driven.Setter(), 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 2) {
            t.Kill();
        }
    });
    Step(5);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenLifecycle, ThrowingCallback_IsLogged_AndTheTweenGoesOn)
{
    Driven driven;
    Tweens::To<float>(driven.Getter(), driven.Setter(), 1.0f, 0.25f).OnStart([] {
        throw base::InvalidOperationException("boom");
    });
    // The tween still reaches its end in two frames. The exception is caught around the callback
    // and reaches the fixture's list as one error.
    Step(2);
    EXPECT_FLOAT_EQ(driven.value, 1.0f);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TweenLifecycle, DelayedCall_FiresOnce_AfterItsDelay)
{
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // The delay of 0.5 s is four frames: three are too few, the fourth fires the call, and four
    // more show that it does not repeat.
    Step(3);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenLifecycle, TweensRun_AfterUpdateResumptions_AndBeforeLateUpdate)
{
    // Both pointers are used unchecked in LateUpdate, so they must be set before the first frame
    // is stepped.
    struct Probe : engine::MonoBehaviour
    {
        Driven* driven = nullptr;
        std::vector<float>* seen = nullptr;
        void LateUpdate() override { seen->push_back(driven->value); }
    };
    Driven driven;
    std::vector<float> seen;
    auto* probe = engine::GameObject::Create("probe")->AddComponent<Probe>();
    probe->driven = &driven;
    probe->seen = &seen;
    Tweens::To<float>(driven.Getter(), driven.Setter(), 1.0f, 0.25f).SetEase(Ease::Linear);
    // Each frame covers half of the 0.25 s, and LateUpdate sees the value written in the same
    // frame. If tweens ran after it, the probe would record 0 and 0.5.
    Step(2);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

} // namespace tween::testing
