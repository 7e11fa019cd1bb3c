/*
 * Plays sequences in fixed frames and checks their timeline: where children are placed, how loops
 * and nesting replay them, which calls are refused and what killing does to the children. A plain
 * Step is 0.125 s, so the times add up exactly in floating point. A sequence is built completely
 * before the first Step, because that step starts it and further additions throw.
 */
#include "platform/tween/Sequence.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tween::testing {

class SequenceTimeline : public TweenTest
{
protected:
    // Sets the ease explicitly, so that values in mid-tween are proportional to time whatever the
    // default ease is.
    Tween Linear(Driven& driven, float end, float duration)
    {
        return Tweens::To<float>(driven.Getter(), driven.Setter(), end, duration).SetEase(Ease::Linear);
    }
};

// A: 0 -> 1 s; B joined with A, 0 -> 0.5 s; interval to 1.5 s; C inserted at 2 s for 1 s: 3 s in all.
TEST_F(SequenceTimeline, JoinAndInsert_EndAtTheExpectedTime_OnEachClock)
{
    const struct
    {
        const char* name;
        float timeScale;
        bool unscaled;
        // 3 s at 0.125 s a frame is 24 frames. At scale 0.5 a frame counts 0.0625 s, so it takes
        // 48; the unscaled sequence ignores the scale of 0 and takes 24 again.
        int framesToEnd; // frames of 0.125 s
    } cases[] = {
        {"scale 1", 1.0f, false, 24},
        {"scale 0.5", 0.5f, false, 48},
        {"unscaled at scale 0", 0.0f, true, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        Driven a;
        Driven b;
        Driven cc;
        bool completed = false;
        Sequence s = Tweens::CreateSequence();
        s.Append(Linear(a, 1.0f, 1.0f))
            .Join(Linear(b, 1.0f, 0.5f))
            .AppendInterval(0.5f)
            .Insert(2.0f, Linear(cc, 1.0f, 1.0f))
            .SetUpdate(c.unscaled)
            .OnComplete([&] { completed = true; });
        EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
        Step(c.framesToEnd / 6); // 0.5 s of sequence time
        EXPECT_FLOAT_EQ(a.value, 0.5f);
        EXPECT_FLOAT_EQ(b.value, 1.0f);
        // A child whose start has not been reached must not write its value at all.
        EXPECT_EQ(cc.writes, 0);
        Step(c.framesToEnd / 2); // 2 s
        EXPECT_FLOAT_EQ(a.value, 1.0f);
        EXPECT_FLOAT_EQ(cc.value, 0.0f);
        // With 24 frames this is 12 - 4 - 1 = 7, which makes 23 in all; with 48 it is 24 - 8 - 1 =
        // 15, which makes 47.
        Step(c.framesToEnd / 2 - c.framesToEnd / 6 - 1); // one frame short of the end
        EXPECT_FALSE(completed);
        EXPECT_LT(cc.value, 1.0f);
        Step(1);
        EXPECT_TRUE(completed);
        EXPECT_FLOAT_EQ(cc.value, 1.0f);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTimeline, Callbacks_FireOnceEachLoop_InTimeOrder)
{
    std::vector<std::string> calls;
    Driven driven;
    Sequence s = Tweens::CreateSequence();
    // One loop lasts 0.5 s. "tween done" and "at end" both fall on its end and fire in the order
    // in which they were added.
    s.AppendCallback([&] { calls.push_back("at 0"); })
        .Append(Linear(driven, 1.0f, 0.5f).OnComplete([&] { calls.push_back("tween done"); }))
        .InsertCallback(0.25f, [&] { calls.push_back("at 0.25"); })
        .AppendCallback([&] { calls.push_back("at end"); })
        .SetLoops(2, LoopType::Restart)
        .OnStart([&] { calls.push_back("start"); });
    Step(1); // 0.125
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "at 0"}));
    calls.clear();
    Step(20); // far past the end of both loops
    // "at 0" fires again as the second loop begins, but "start" belongs to the whole sequence and
    // does not come back.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"at 0.25", "tween done", "at end", "at 0", "at 0.25", "tween done", "at end"}));
}

TEST_F(SequenceTimeline, YoyoLoops_PlayTheChildrenBackwards)
{
    Driven x;
    Sequence s = Tweens::CreateSequence();
    // Both children drive the same value: the second reads 4 as its start once the first is done.
    // Going backwards it returns to 4, and the first then takes the value on to 0.
    s.Append(Linear(x, 4.0f, 0.5f)).Append(Linear(x, 8.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    const float expected[] = {2.0f, 4.0f, 6.0f, 8.0f, 6.0f, 4.0f, 2.0f, 0.0f};
    for (float value : expected) {
        // 0.25 s is half of a child, or 2 units of its change.
        Step(2);
        EXPECT_FLOAT_EQ(x.value, value);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTimeline, RestartLoops_RewindChildrenToTheStartTheyRead)
{
    Driven x;
    x.value = 1.0f;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(x, 3.0f, 0.5f)).SetLoops(3);
    // 0.375 s is three quarters of the loop: 1 + 0.75 * 2 = 2.5.
    Step(3);
    EXPECT_FLOAT_EQ(x.value, 2.5f);
    Step(3);
    // The time is 0.75 s, so 0.25 s into the second loop. Had the child read its start again from
    // the value it had reached, this would be above 2.
    EXPECT_FLOAT_EQ(x.value, 2.0f) << "second loop, half way from the same start";
}

TEST_F(SequenceTimeline, NestedSequence_RunsInsideItsParent)
{
    Driven a;
    Driven b;
    Sequence inner = Tweens::CreateSequence();
    inner.AppendInterval(0.25f).Append(Linear(b, 1.0f, 0.25f)).SetLoops(2);
    Sequence outer = Tweens::CreateSequence();
    outer.Append(Linear(a, 1.0f, 0.5f)).Append(inner);
    // Inner takes 0.25 + 0.25 = 0.5 s a loop and 1 s for both, after the 0.5 s of the first tween.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Step(6); // 0.75 s: inner at 0.25, its tween just starting
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 0.0f);
    Step(1); // 0.875 s: half way through the tween of inner's first loop
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    Step(4); // 1.375 s: the same point of its second loop
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    Step(1);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive()) << "nested tweens go with their sequence";
}

TEST_F(SequenceTimeline, Misuse_Throws)
{
    Driven x;
    Sequence s = Tweens::CreateSequence();
    // Endless loops have no length, so nothing could be placed after them on a timeline.
    Tween endless = Linear(x, 1.0f, 1.0f).SetLoops(-1);
    EXPECT_THROW(s.Append(endless), base::InvalidOperationException);
    EXPECT_THROW(s.Append(s), base::InvalidOperationException);
    Tween started = Linear(x, 1.0f, 1.0f);
    // Starts the loose tween and the sequence alike.
    Step(1);
    EXPECT_THROW(s.Append(started), base::InvalidOperationException);
    EXPECT_THROW(s.AppendInterval(1.0f), base::InvalidOperationException) << "the sequence has started";
    EXPECT_TRUE(endless.IsActive()) << "a refused tween stays a root";
    Tween nested = Linear(x, 1.0f, 1.0f);
    Sequence other = Tweens::CreateSequence();
    other.Append(nested);
    // Killing a nested tween directly has no effect; it stays active under its sequence.
    nested.Kill();
    EXPECT_TRUE(nested.IsActive()) << "its sequence drives it";
}

TEST_F(SequenceTimeline, KillingASequence_CancelsWaitsOnItsChildren)
{
    Driven x;
    Tween child = Linear(x, 1.0f, 1.0f);
    Sequence s = Tweens::CreateSequence();
    s.Append(child);
    // The wait is on the child, although the sequence drives it and is what gets killed.
    tasks::Task<void> wait = child.AwaitCompletion();
    Step(2);
    s.Kill();
    // The child was cut off at 0.25 s of 1 s, so the wait must not report a completion.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(child.IsActive());
}

} // namespace tween::testing
