/*
 * Tests the Animator's state machine: triggers, exit times, transitions, parameters, events and
 * copying. The fixture builds a small controller in code and binds it to an object that also
 * carries the EventProbe. Tests change parameters or call Play, advance time by frames of 1/8 s or
 * by a direct Update, and then read the current and next state. Some edit the controller after it
 * was bound. Problems logged on the way are counted by TakeProblems, which also clears the count.
 */
#include "platform/anim/Animator.h"

#include "AnimTest.h"

#include <limits>

namespace engine::testing {
namespace {

// Idle (1 s, looping) goes to Jump (2 s, once, an event at 1.5 s) on the trigger "Jump"; Jump goes back
// to Idle at its end.
class AnimatorTest : public AnimTest
{
protected:
    void SetUp() override
    {
        AnimTest::SetUp();
        idleClip = Own(AnimationClip::Create("idle", 1.0f, WrapMode::Loop));
        jumpClip = Own(AnimationClip::Create("jump", 2.0f));
        jumpClip->AddEvent({.time = 1.5f, .functionName = "OnLand"});
        controller = Own(AnimatorController::Create("hero"));
        controller->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Wave", AnimatorControllerParameterType::Bool);
        // AddParameter returns the new parameter, so its default can be set in place. The default
        // is what GetFloat reads until a test sets another value.
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float).defaultFloat = 1.0f;
        // Idle is added first: it is the state the animator starts in, and tests reach it as
        // states[0].
        controller->AddState("Idle", idleClip);
        controller->AddState("Jump", jumpClip).tag = "Air";
        controller->AddTransition("Idle", "Jump").conditions.push_back({AnimatorConditionMode::If, "Jump"});
        AnimatorStateTransition& back = controller->AddTransition("Jump", "Idle");
        // This transition has no condition, so the exit time alone triggers it: 1.0 is the end of
        // the clip, 2 s into the jump.
        back.hasExitTime = true;
        back.exitTime = 1.0f;

        GameObject* go = GameObject::Create("hero");
        probe = go->AddComponent<EventProbe>();
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }

    void TearDown() override
    {
        // The time scale is global, so a changed one would carry over into later tests.
        Time::SetTimeScale(1.0f);
        AnimTest::TearDown();
    }

    // Looks at the current state, which during a transition with a duration is still the source.
    bool In(const char* state, int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).IsName(state); }

    AnimationClip* idleClip = nullptr;
    AnimationClip* jumpClip = nullptr;
    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
    EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, TriggerAndEventTiming_FollowTheAnimatorsClock)
{
    struct Case
    {
        float timeScale;
        AnimatorUpdateMode mode;
        // Unscaled seconds from the frame that takes the trigger to the one that sends the event.
        double unscaledToEvent;
    };
    // At half scale the 1.5 s of clip time take 3 s of unscaled time, unless the animator runs on
    // the unscaled clock.
    const Case cases[] = {
        {1.0f, AnimatorUpdateMode::Normal, 1.5},
        {0.5f, AnimatorUpdateMode::Normal, 3.0},
        {0.5f, AnimatorUpdateMode::UnscaledTime, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.timeScale) + (c.mode == AnimatorUpdateMode::Normal ? " normal" : " unscaled"));
        Time::SetTimeScale(c.timeScale);
        animator->SetUpdateMode(c.mode);
        // Puts the animator back into Idle at its start, so the cases do not depend on each other.
        animator->Rebind();
        probe->hits.clear();

        Step(2);
        EXPECT_TRUE(In("Idle"));
        animator->SetTrigger("Jump");
        EXPECT_TRUE(In("Idle")) << "the trigger is taken on the animator's next step";
        Step();
        EXPECT_TRUE(In("Jump"));
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Air"));
        EXPECT_FALSE(animator->GetBool("Jump")) << "the transition used the trigger up";
        // Measured after the step that entered Jump, which leaves the clip at time 0.
        const double triggeredAt = Time::unscaledTimeAsDouble();

        // The limit of 10 s ends the loop if the event never comes; the assertion after it then
        // reports the failure.
        while (probe->hits.empty() && Time::unscaledTimeAsDouble() < triggeredAt + 10.0) {
            Step();
        }
        ASSERT_EQ(probe->hits.size(), 1u);
        EXPECT_EQ(probe->hits[0].name, "OnLand");
        EXPECT_FLOAT_EQ(probe->hits[0].eventTime, 1.5f);
        // Sent in the step during which the clip's time passes 1.5 s.
        const double late = probe->hits[0].unscaledTime - triggeredAt - c.unscaledToEvent;
        // Strictly greater, because an event exactly at the end of a step waits for the next. At
        // normal speed twelve steps reach 1.5 s and the thirteenth sends the event, one full frame
        // late. The 1e-9 allows for rounding.
        EXPECT_GT(late, 0.0);
        EXPECT_LE(late, kDt + 1e-9);

        while (In("Jump") && Time::unscaledTimeAsDouble() < triggeredAt + 10.0) {
            Step();
        }
        // The jump lasts 2 s and its event is at 1.5 s, so the end comes at 4/3 of the event's
        // delay: 2 s for 1.5 and 4 s for 3.
        EXPECT_NEAR(Time::unscaledTimeAsDouble() - triggeredAt, c.unscaledToEvent * 4.0 / 3.0, kDt + 1e-9)
            << "back to Idle at the jump's end";
        EXPECT_EQ(probe->hits.size(), 1u);
    }
    EXPECT_EQ(TakeProblems(), 0u);
}

TEST_F(AnimatorTest, Trigger_StaysSetUntilATransitionUsesIt)
{
    animator->Play("Jump");
    // Jump has no transition that uses this trigger, so it stays set for as long as the animator
    // remains in Jump.
    animator->SetTrigger("Jump");
    Step(4);
    EXPECT_TRUE(In("Jump"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    Step(12); // the jump ends (2 s): back in Idle, which takes the waiting trigger in its first step
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    Step();
    EXPECT_TRUE(In("Jump"));
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f) << "a new jump";
    EXPECT_FALSE(animator->GetBool("Jump"));
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, ExitTimeInALoop_WaitsForThatPartOfTheLoop)
{
    AnimationClip* waveClip = Own(AnimationClip::Create("wave", 1.0f, WrapMode::Loop));
    controller->AddState("Wave", waveClip);
    AnimatorStateTransition& toWave = controller->AddTransition("Idle", "Wave");
    toWave.hasExitTime = true;
    toWave.exitTime = 0.5f;
    toWave.conditions.push_back({AnimatorConditionMode::If, "Wave"});

    struct Case
    {
        int framesBefore; // frames of 1/8 s in Idle before Wave is set
        int framesToWave; // frames after that until the layer is in Wave
    };
    // The exit point is at 0.5, 1.5, ... of Idle's normalised time.
    const Case cases[] = {{1, 3}, {4, 1}, {6, 1}, {9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBefore);
        // Also resets Wave to false, which the previous case left true.
        animator->Rebind();
        Step(c.framesBefore);
        animator->SetBool("Wave", true);
        int frames = 0;
        while (!In("Wave") && frames < 20) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToWave);
    }
}

TEST_F(AnimatorTest, TransitionWithDuration_ReportsBothStates)
{
    // The fixture's transition from Idle to Jump, changed in place in the controller that the
    // animator already uses.
    AnimatorStateTransition& toJump = controller->layers()[0].states[0].transitions[0];
    toJump.duration = 0.5f;
    toJump.offset = 0.25f;
    animator->SetTrigger("Jump");
    Step();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Idle")) << "the source stays current during the transition";
    AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("Jump"));
    // The offset is a fraction of the target: Jump starts at 0.25, which is 0.5 s into its 2 s.
    EXPECT_FLOAT_EQ(next.normalizedTime, 0.25f);
    Step(2);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Jump's time runs during the transition: 0.5 s from the offset plus two frames of 0.125 s,
    // over 2 s, gives 0.375.
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, (0.5f + 0.25f) / 2.0f);
    Step(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Jump"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, (0.5f + 0.5f) / 2.0f);
    // With the transition over there is no next state, and its info reads as hash 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST_F(AnimatorTest, PlayAndCrossFade_FindStatesByNamePathOrHash)
{
    animator->Play("Jump", 0, 0.5f);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator->Play("Jump");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "already there: time kept";
    animator->Play("Base Layer.Idle");
    EXPECT_TRUE(In("Idle"));
    // A hash works like a name, for the short name as well as for the path with the layer in
    // front. With an explicit time of 0 the state is entered at its start.
    animator->Play(Animator::StringToHash("Jump"), -1, 0.0f);
    EXPECT_TRUE(In("Jump"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Jump")));

    animator->Play("Missing");
    // An unknown state leaves the animator where it was and logs one problem.
    EXPECT_TRUE(In("Jump"));
    EXPECT_EQ(TakeProblems(), 1u);

    animator->Play("Idle");
    animator->CrossFade("Jump", 0.25f); // a quarter of Idle's 1 s
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Jump"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 125937960);
}

TEST_F(AnimatorTest, StringToHash_IsTheCrc32OfTheText)
{
    EXPECT_EQ(Animator::StringToHash(""), 0);
    EXPECT_EQ(Animator::StringToHash("Idle"), 2081823275);
    // Name and full path hash to different numbers, so a lookup by hash has to compare both.
    EXPECT_EQ(Animator::StringToHash("Base Layer.Idle"), 1432961145);
}

TEST_F(AnimatorTest, Disabling_RebindsOnTheNextEnableUnlessKeepingState)
{
    animator->Play("Jump", 0, 0.25f);
    animator->SetBool("Wave", true);
    animator->SetEnabled(false);
    Step(4);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "no steps while disabled";
    animator->SetEnabled(true);
    // Enabling again resets the parameters along with the state: Wave is back to false.
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->GetBool("Wave"));

    animator->SetKeepAnimatorStateOnDisable(true);
    animator->Play("Jump", 0, 0.25f);
    // Deactivating the object counts as disabling the animator, and here the kept state must
    // survive it.
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, Parameters_WrongNameOrType_WarnAndReadAsDefault)
{
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    animator->SetFloat(Animator::StringToHash("Speed"), 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    animator->SetInteger("Speed", 3);
    EXPECT_EQ(animator->GetInteger("Speed"), 0);
    animator->SetTrigger("Missing");
    // One problem each for setting the float as an integer, reading it as an integer, which gives
    // 0, and setting a trigger that does not exist.
    EXPECT_EQ(TakeProblems(), 3u);
    animator->SetBool("Jump", true); // a trigger is a bool
    EXPECT_TRUE(animator->GetBool("Jump"));
    EXPECT_EQ(TakeProblems(), 0u);
}

TEST_F(AnimatorTest, SpeedParameter_ScalesTheState)
{
    controller->layers()[0].states[0].speedParameter = "Speed";
    animator->SetFloat("Speed", 2.0f);
    animator->SetSpeed(0.5f);
    // The speeds multiply: 2 from the parameter times 0.5 from the animator is 1, so two frames
    // move the 1 s clip by 0.25. The state info reports the parameter's factor alone.
    Step(2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, 2.0f);
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, EventReceiverChangingTheAnimator_StopsTheRestOfThatStep)
{
    // Added after OnLand but earlier in the clip; events go out by their time, not in the order
    // they were added.
    jumpClip->AddEvent({.time = 0.25f, .functionName = "OnStep"});
    probe->onHit = [this](const EventProbe::Hit& hit) {
        if (hit.name == "OnStep") {
            animator->Play("Idle");
        }
    };
    animator->Play("Jump", 0, 0.0f);
    // One step from 0 to 1.75 s covers the events at 0.25 and 1.5 s. The first handler switches to
    // Idle, so OnLand must not follow.
    animator->Update(1.75f); // passes both events
    ASSERT_EQ(probe->hits.size(), 1u);
    EXPECT_EQ(probe->hits[0].name, "OnStep");
    EXPECT_TRUE(In("Idle"));

    // The handler destroys the animator while its Update is still running; Update has to notice
    // and send nothing more. The animator pointer must not be used after this.
    probe->onHit = [this](const EventProbe::Hit&) { Object::DestroyImmediate(animator); };
    animator->Play("Jump", 0, 0.0f);
    animator->Update(1.75f);
    EXPECT_EQ(probe->hits.size(), 2u);
}

TEST_F(AnimatorTest, EventWithoutReceiver_LogsAnError)
{
    Object::DestroyImmediate(probe);
    // 0.7 of 2 s is 1.4 s, so two frames carry the clip past the event at 1.5 s with nobody left
    // to receive it.
    animator->Play("Jump", 0, 0.7f);
    Step(2);
    EXPECT_EQ(TakeProblems(), 1u);
}

TEST_F(AnimatorTest, LoopingClip_SendsItsEventsEveryLoop)
{
    idleClip->AddEvent({.time = 0.5f, .functionName = "OnStep"});
    animator->Update(3.25f);
    // A single long step sends an event for each loop it crosses: at 0.5, 1.5 and 2.5 s.
    EXPECT_EQ(probe->hits.size(), 3u);
    Step(2); // to 3.5 s: an event exactly at the end of a step goes out with the next one
    EXPECT_EQ(probe->hits.size(), 3u);
    Step();
    EXPECT_EQ(probe->hits.size(), 4u);
}

TEST_F(AnimatorTest, Instantiate_TheCopySharesTheControllerAndPlaysOnItsOwn)
{
    animator->SetSpeed(2.0f);
    animator->Play("Jump");
    GameObject* copy = Object::Instantiate(animator->gameObject());
    auto* cloned = copy->GetComponent<Animator>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->runtimeAnimatorController(), controller);
    EXPECT_FLOAT_EQ(cloned->speed(), 2.0f);
    EXPECT_TRUE(cloned->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "a copy starts from the defaults";
    Step();
    // The copied speed of 2 doubles the frame: 0.125 s moves the 1 s Idle by 0.25.
    EXPECT_FLOAT_EQ(cloned->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(In("Jump"));
}

} // namespace
} // namespace engine::testing
