// The feedback player's timing: sequence and parallel runs, the initial delay, refused starts, cooldowns,
// loops with their break condition, chance, the event trigger and the look-ups, plus one call from Lua.

#include "vantel/ui/Feedbacks.h"

#include "UIFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "platform/tasks/Waits.h"
#include "vantel/core/events/EventManager.h"
#include "vantel/core/runtime/ICondition.h"
#include "vantel/ui/FeedbackPosition.h"
#include "vantel/ui/FeedbackScale.h"
#include "vantel/ui/RegisterTypes.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using namespace QX::Vantel::Runtime::Feedbacks;

// The player is tested with steps of a known length that note when they begin and end, so its own
// waits can be worked out from the numbers. MakePlayer builds the player and gives it its first
// frame; a test then sets delays, cooldowns or loops, starts runs and moves time forward in frames
// of 0.01 s. The returned task shows how a run ended, as succeeded or cancelled, and the recorded
// starts show whether a start was accepted. The last tests go round the timing: a start by event,
// the look-ups with their errors, and a call from a script.
constexpr double kDt = 0.01;

// A step that lasts `seconds` of scaled time and records when each play began and ended.
class TimedStep : public Feedback
{
public:
    explicit TimedStep(float seconds) : m_seconds(seconds) {}
    // The reported length equals the real wait, so a difference between TotalDuration and a
    // measured run comes from the player and not from the step.
    float FeedbackDuration() const override { return m_seconds; }

    std::vector<float> starts;
    std::vector<float> ends;
    int resets = 0;

protected:
    // The start is noted before the first suspension, so it is there as soon as the play call
    // returns. If the wait is cancelled, the code after it does not run and the play has a start
    // without an end.
    tasks::Task<void> OnPlayFeedback(engine::Vector3, float) override
    {
        // Start and end are taken from the unscaled clock, while the wait itself follows scaled
        // time. The two agree here because the scale stays at 1.
        starts.push_back(engine::Time::unscaledTime());
        auto wait = tasks::Delay(m_seconds, tasks::DelayType::Scaled);
        co_await wait;
        ends.push_back(engine::Time::unscaledTime());
    }
    void OnResetFeedback() override { ++resets; }

private:
    float m_seconds;
};

// Lets a test decide by hand when a loop breaks, by setting the value between two frames.
class Flag : public Runtime::ICondition
{
public:
    bool value = false;
    void Dispose() override {}
    bool Check() override { return value; }
};

class FeedbacksTest : public UITest
{
protected:
    // Steps are added in the order given, which is the order a sequence plays them in. The frame
    // at the end takes the new player through its automatic start before the test begins.
    Feedbacks* MakePlayer(bool sequence, std::vector<std::shared_ptr<Feedback>> steps)
    {
        engine::GameObject* go = engine::GameObject::Create("Effect");
        Feedbacks* player = go->AddComponent<Feedbacks>();
        player->PlayAsSequence = sequence;
        for (auto& step : steps) {
            player->AddFeedback(step);
        }
        Step(1, kDt);
        return player;
    }
    static void RunFor(double seconds)
    {
        // The half added before the cast guards against a quotient just below a whole number, so
        // 1.2 s is 120 frames and not 119.
        const int frames = static_cast<int>(seconds / kDt + 0.5);
        Step(frames, kDt);
    }
};

TEST_F(FeedbacksTest, Parallel_InitialDelayAndClosingWait_RefusedWhilePlaying)
{
    auto a = std::make_shared<TimedStep>(0.5f);
    auto b = std::make_shared<TimedStep>(1.2f);
    Feedbacks* player = MakePlayer(false, {a, b});
    player->InitialDelay = 0.3f;
    // In parallel the longest step counts, not the sum: 1.2 s plus the delay of 0.3 s.
    EXPECT_FLOAT_EQ(player->TotalDuration(), 1.5f);
    EXPECT_FALSE(player->IsPlaying()) << "a player that never started is not playing";

    const float start = engine::Time::unscaledTime();
    tasks::Task<void> run = player->PlayFeedbacks();
    RunFor(0.5);
    ASSERT_EQ(a->starts.size(), 1u);
    EXPECT_NEAR(a->starts[0] - start, 0.3f, 0.02f);
    EXPECT_TRUE(player->IsPlaying());
    // A refused start succeeds without having played anything, so a caller cannot tell from the
    // task alone. The count of starts is what shows the refusal.
    tasks::Task<void> refused = player->PlayFeedbacks();
    EXPECT_TRUE(refused.IsSucceeded()) << "a start while playing completes at once";
    EXPECT_EQ(a->starts.size(), 1u);

    // The run waits 0.3 s and then the whole 1.5 s, which already includes the delay, so it ends
    // at 1.8 s. It is still going at 1.7 s and done at 1.9 s.
    RunFor(1.2);
    EXPECT_FALSE(run.IsCompleted());
    RunFor(0.2);
    EXPECT_TRUE(run.IsSucceeded()) << "the closing wait of TotalDuration follows the initial delay";
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbacksTest, Sequence_IgnoredStepRunsOnWhileTheRunEnds)
{
    auto a = std::make_shared<TimedStep>(1.0f);
    auto b = std::make_shared<TimedStep>(2.0f);
    auto c = std::make_shared<TimedStep>(0.5f);
    b->SetIgroreSequence(true);
    Feedbacks* player = MakePlayer(true, {a, b, c});
    // The ignored step adds nothing to the total: 1.0 s and 0.5 s are left.
    EXPECT_FLOAT_EQ(player->TotalDuration(), 1.5f);
    tasks::Task<void> run = player->PlayFeedbacks();
    RunFor(1.6);
    EXPECT_TRUE(run.IsSucceeded());
    EXPECT_FALSE(player->IsPlaying());
    ASSERT_EQ(b->starts.size(), 1u);
    // The ignored step starts at 1.0 s and lasts 2.0 s, so it ends at 3.0 s, well after the run
    // has finished at 1.5 s. The player no longer counts as playing in between.
    EXPECT_TRUE(b->ends.empty()) << "the ignored step goes on after the run";
    ASSERT_EQ(c->starts.size(), 1u);
    EXPECT_NEAR(c->starts[0] - a->starts[0], 1.0f, 0.02f);
    // The ignored step and the one after it begin in the same frame, once the first step is over.
    EXPECT_NEAR(b->starts[0], c->starts[0], 1e-4f) << "B starts without being waited for";
    RunFor(1.5);
    EXPECT_EQ(b->ends.size(), 1u);
}

// Stop and reset both cancel the run inside the call, without needing a frame, and both leave the
// player ready for another start.
TEST_F(FeedbacksTest, StopAndCancel_EndTheRunAsCancelledAndAllowTheNextStart)
{
    const struct
    {
        const char* name;
        bool stop; // StopFeedbacks, else ResetFeedbacks
    } cases[] = {{"stop", true}, {"reset", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = std::make_shared<TimedStep>(1.0f);
        Feedbacks* player = MakePlayer(true, {a});
        tasks::Task<void> run = player->PlayFeedbacks();
        RunFor(0.2);
        EXPECT_TRUE(player->IsPlaying());
        c.stop ? player->StopFeedbacks() : player->ResetFeedbacks();
        EXPECT_TRUE(run.IsCanceled());
        EXPECT_FALSE(player->IsPlaying());
        tasks::Task<void> next = player->PlayFeedbacks();
        EXPECT_TRUE(player->IsPlaying()) << "the next start is accepted";
        // 1.1 s covers the whole step, which shows that the new run is not cut short by the
        // earlier cancellation.
        RunFor(1.1);
        EXPECT_TRUE(next.IsSucceeded());
    }
}

TEST_F(FeedbacksTest, Cooldown_CountsFromTheLastAcceptedStart_AndInactiveRefuses)
{
    auto a = std::make_shared<TimedStep>(0.1f);
    Feedbacks* player = MakePlayer(true, {a});
    player->CooldownDuration = 2.0f;
    tasks::Task<void> first = player->PlayFeedbacks();
    EXPECT_EQ(a->starts.size(), 1u) << "a fresh player is not in cooldown";
    RunFor(0.5);
    // The step ended long ago, so only the cooldown of 2 s can refuse this start at 0.5 s.
    tasks::Task<void> second = player->PlayFeedbacks();
    EXPECT_EQ(a->starts.size(), 1u);
    RunFor(1.6);
    tasks::Task<void> third = player->PlayFeedbacks();
    // This start comes at 2.1 s. Had the refused one at 0.5 s begun the cooldown anew, it would
    // last until 2.5 s and this start would be refused too.
    EXPECT_EQ(a->starts.size(), 2u);
    // The cooldown has run out again before the object is switched off, so being inactive is the
    // only reason left to refuse.
    RunFor(2.1);
    player->gameObject()->SetActive(false);
    tasks::Task<void> inactive = player->PlayFeedbacks();
    EXPECT_TRUE(inactive.IsSucceeded());
    EXPECT_EQ(a->starts.size(), 2u);
}

TEST_F(FeedbacksTest, Loop_PlaysItsCountAgainInTheNextRun)
{
    auto a = std::make_shared<TimedStep>(0.5f);
    a->m_LoopCount = 3;
    a->m_DelayBetweenRepeats = 0.2f;
    // The reported total counts the pauses between plays: three times 0.5 s and two times 0.2 s
    // make 1.9 s.
    EXPECT_FLOAT_EQ(a->TotalDuration(), 1.9f);
    Feedbacks* player = MakePlayer(true, {a});
    EXPECT_TRUE(player->ContainsLoop());
    tasks::Task<void> run = player->PlayFeedbacks();
    // The real run also pauses after the last play, so it takes three times 0.7 s, or 2.1 s. It is
    // still running at 2.0 s, although the reported total has passed.
    RunFor(2.0);
    EXPECT_FALSE(run.IsCompleted());
    RunFor(0.15);
    EXPECT_TRUE(run.IsSucceeded()) << "three plays and three pauses: 2.1 s";
    EXPECT_EQ(a->starts.size(), 3u);
    tasks::Task<void> again = player->PlayFeedbacks();
    RunFor(2.2);
    // The loop count is not used up by a run: the second run plays three times again.
    EXPECT_EQ(a->starts.size(), 6u);
}

TEST_F(FeedbacksTest, EndlessLoop_BreakDuringPlayCompletes_BreakDuringPauseCancels)
{
    const struct
    {
        // One round is 0.5 s of play and 0.3 s of pause, so 0.25 s falls in the first play and 0.6
        // s in the first pause.
        const char* name;
        double breakAt;
        bool canceled;
    } cases[] = {{"during the play", 0.25, false}, {"during the pause", 0.6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto flag = std::make_shared<Flag>();
        auto a = std::make_shared<TimedStep>(0.5f);
        // A count of -1 repeats without end, so the break condition is what finishes this run.
        a->m_LoopCount = -1;
        a->m_DelayBetweenRepeats = 0.3f;
        a->m_BreakCondition = flag;
        Feedbacks* player = MakePlayer(true, {a});
        tasks::Task<void> run = player->PlayFeedbacks();
        RunFor(c.breakAt);
        flag->value = true;
        // Two frames are enough for the condition to be noticed. A break during the play does not
        // wait for the remaining quarter second, and the run counts as succeeded; a break during
        // the pause ends it as cancelled.
        Step(2, kDt);
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(run.IsCanceled(), c.canceled);
        EXPECT_EQ(a->starts.size(), 1u);
    }
}

TEST_F(FeedbacksTest, Chance_PlaysOnExactlyThatShareOfDraws)
{
    // The limits 0 and 100 allow no deviation. For 50 percent of 400 draws the standard deviation
    // is 10, so a tolerance of 40 is four times that.
    const struct
    {
        int chance;
        int plays; // of 400 plays
        int tolerance;
    } cases[] = {{0, 0, 0}, {100, 400, 0}, {50, 200, 40}};
    // A fixed seed makes the draws the same on each run. It is set once, before the loop, so the
    // cases share one stream of numbers.
    engine::Random::InitState(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        auto a = std::make_shared<TimedStep>(0.0f);
        a->m_Chance = c.chance;
        for (int i = 0; i < 400; ++i) {
            // The step is played directly and not through a player, which would refuse starts that
            // overlap.
            a->Play({}, 1.0f).Forget();
        }
        Step(1, kDt);
        EXPECT_NEAR(static_cast<int>(a->starts.size()), c.plays, c.tolerance);
    }
}

TEST_F(FeedbacksTest, EventKey_StartsARun_RegisteredOnce_GoneWithThePlayer)
{
    auto a = std::make_shared<TimedStep>(0.1f);
    Feedbacks* player = MakePlayer(true, {a});
    // These fields are set after the first frame, when the player has already started, so they
    // must not lead to a registration any more.
    player->TriggerSource = TriggerSource::All;
    player->EventKey = "PlayCoinFly";
    player->InitializationMode = Feedbacks::InitializationModes::Manual;
    // The fixture started it already with AutoStart and Manual: a fresh one is needed.
    engine::GameObject* go = engine::GameObject::Create("Evented");
    Feedbacks* evented = go->AddComponent<Feedbacks>();
    auto b = std::make_shared<TimedStep>(0.1f);
    evented->AddFeedback(b);
    evented->TriggerSource = TriggerSource::Event;
    evented->EventKey = "PlayCoinFly";
    Step(1, kDt);
    // This call comes on top of the start in the frame before, and one event must still lead to a
    // single play.
    evented->Initialization();
    EventManager::Send<>("PlayCoinFly");
    EXPECT_EQ(b->starts.size(), 1u);
    // Ends the run first, so a play still in progress cannot be the reason why the next event
    // starts nothing.
    evented->ResetFeedbacks();
    engine::Object::DestroyImmediate(go);
    // Sent after the player is gone: the registration must have gone with it. The step outlives
    // the player because the test holds it too, so its count can still be read.
    EventManager::Send<>("PlayCoinFly");
    EXPECT_EQ(b->starts.size(), 1u);
    EXPECT_TRUE(a->starts.empty()) << "a Manual player registers nothing";
}

TEST_F(FeedbacksTest, LookUps_GiveTheExactKindOrTheirErrors)
{
    auto scale = std::make_shared<FeedbackScale>();
    auto position = std::make_shared<FeedbackPosition>();
    Feedbacks* player = MakePlayer(true, {scale, std::make_shared<TimedStep>(1.0f), position});
    EXPECT_EQ(player->GetFeedback<FeedbackPosition>(), position);
    // The number given here is not a place in the list: the position step is at index 2, yet 2
    // gives null, and 0 is out of range even though the scale step is first.
    EXPECT_EQ(player->GetFeedback<FeedbackPosition>(2), nullptr);
    EXPECT_EQ(player->GetFeedbackByIndex(0), scale);
    EXPECT_THROW((void)player->GetFeedback<FeedbackScale>(0), base::ArgumentOutOfRangeException);
    // Places in the list do count from 0 here, so with three steps the number 3 is the first one
    // past the end.
    EXPECT_THROW((void)player->GetFeedbackByIndex(3), base::ArgumentOutOfRangeException);
    player->RemoveFeedback(position);
    // Asking for a kind without a number throws when there is none, where the call with a number
    // gave null.
    EXPECT_THROW((void)player->GetFeedback<FeedbackPosition>(), base::NullReferenceException);
    // Both remaining steps derive from Feedback and still do not match, since the look-up compares
    // the exact type.
    EXPECT_THROW((void)player->GetFeedback<Feedback>(), base::NullReferenceException) << "no derived match";
}

TEST_F(FeedbacksTest, Script_ReadsTotalDurationAndStartsARun)
{
    auto a = std::make_shared<TimedStep>(0.4f);
    Feedbacks* player = MakePlayer(true, {a});
    script::ScriptDomain domain;
    // The types must be bound before the chunk is used; without that the script could not call the
    // player.
    UI::Bind(domain);
    const script::ScriptChunk probe{"Probe", R"(
        local Probe = Class("Probe")
        function Probe.Run(player) player:PlayFeedbacks() return player.TotalDuration end
    )"};
    ASSERT_TRUE(domain.LoadChunks(std::span(&probe, 1)));
    // The player is passed as its engine base type, and the script still reaches the members of
    // Feedbacks on it.
    const script::ScriptValue args[] = {script::ScriptValue(static_cast<engine::Object*>(player))};
    std::optional<script::ScriptValue> result = domain.InvokeStatic("Probe", "Run", args);
    ASSERT_TRUE(result);
    // The duration is a float turned into a double, so it differs slightly from 0.4 and needs the
    // tolerance.
    EXPECT_NEAR(result->AsNumber(), 0.4, 1e-6);
    // The script does not wait for the run. It has started by the time the call returns, and with
    // no frame stepped it is still playing.
    EXPECT_EQ(a->starts.size(), 1u);
    EXPECT_TRUE(player->IsPlaying());
}

} // namespace
} // namespace QX::Vantel::UI::testing
