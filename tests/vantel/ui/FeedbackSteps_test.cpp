// The display and control steps through a player: the highlight's canvases and their reset, the image
// tint and its fade, animations, animators, particles, texts, counters, the progress-bar step, set-active,
// nested players, actions and the test step.

#include "UIFixture.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletalAnimationSet.h"
#include "platform/anim/SkeletalPlayer.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshText.h"
#include "platform/ui/RectTransform.h"
#include "vantel/core/actions/ActionBase.h"
#include "vantel/core/actions/ActionFactory.h"
#include "vantel/core/actions/Action_WaitTime.h"
#include "vantel/ui/FeedbackAction.h"
#include "vantel/ui/FeedbackAnimation.h"
#include "vantel/ui/FeedbackAnimator.h"
#include "vantel/ui/FeedbackHighLight.h"
#include "vantel/ui/FeedbackITMPNumberText.h"
#include "vantel/ui/FeedbackParticle.h"
#include "vantel/ui/FeedbackPlayFeedbacks.h"
#include "vantel/ui/FeedbackPrimaryMask.h"
#include "vantel/ui/FeedbackProgressBar.h"
#include "vantel/ui/FeedbackSetActive.h"
#include "vantel/ui/FeedbackSpineRePlay.h"
#include "vantel/ui/FeedbackTMPText.h"
#include "vantel/ui/Feedbacks.h"
#include "vantel/ui/ProgressBar.h"
#include "vantel/ui/TestFeedback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace QX::Vantel::UI::testing {
namespace {

using namespace QX::Vantel::Runtime::Feedbacks;

// Steps are played through a real player and judged by what they leave on the target components:
// canvases, colours, parameters, texts or active flags. The usual path is to build the target,
// fill in the step, call MakePlayer, start a run and advance frames, with the returned task
// telling when the step is over. Since the player and the test share the step, fields can be
// changed between plays and the next play uses the new values. Sprites, clips, controllers and
// animation sets are assets outside the scene objects, so the tests or TearDown destroy them by
// hand. Time scale, log messages and the action factory are shared state that one test could
// otherwise pass on to the next.
constexpr double kDt = 0.01;

class FeedbackStepsTest : public UITest
{
protected:
    // Cleans up before the base fixture does. The sprite goes before the texture it was cut from.
    // The casts give the two pointers one common type, which the braced list needs.
    void TearDown() override
    {
        for (engine::Object* asset :
             {static_cast<engine::Object*>(m_sprite.get()), static_cast<engine::Object*>(m_texture.get())}) {
            engine::Object::DestroyImmediate(asset);
        }
        // The factory is reached through static calls, so what a test leaves in it would outlive
        // the fixture object.
        ActionFactory::Clear();
        UITest::TearDown();
    }

    // Canvas work needs a RectTransform. The transform is read from the object again at the end,
    // after that component is in place, so callers get the one the object finally has.
    static engine::Transform* MakeWidget(const char* name, engine::Transform* parent = nullptr)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        ui::RectTransform::GetOrAdd(*go);
        if (parent != nullptr) {
            go->transform()->SetParent(parent, false);
        }
        return go->transform();
    }
    // Sequence is the default here because the run then ends with its step, and the task can be
    // used to measure how long the step lasts. The flag is set before the player's first frame.
    static Feedbacks* MakePlayer(std::shared_ptr<Feedback> step, bool sequence = true)
    {
        Feedbacks* player = engine::GameObject::Create("Effect")->AddComponent<Feedbacks>();
        player->PlayAsSequence = sequence;
        player->AddFeedback(std::move(step));
        Step(1, kDt);
        return player;
    }
    // Rounds to whole frames, so 0.35 s is 35 frames; a time below half a frame would run none.
    static void RunFor(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5), kDt); }
    // The texture is made on first use and shared by later sprites. The first sprite is kept for
    // TearDown, while any further one belongs to the caller, who must destroy it. Four cases with
    // two sprites each make eight: one for the fixture and seven for the test.
    engine::Sprite* MakeSprite()
    {
        if (!m_texture) {
            m_texture = engine::Texture2D::Create(4, 4);
        }
        engine::Sprite* sprite = engine::Sprite::Create(m_texture.get(), {0, 0, 4, 4}, {0.5f, 0.5f});
        if (!m_sprite) {
            m_sprite = sprite;
        }
        return sprite;
    }

    engine::Ref<engine::Texture2D> m_texture;
    engine::Ref<engine::Sprite> m_sprite;
};

// The ignored child sits in the middle on purpose: one child comes before it and one after, which
// tells skipping a child apart from stopping at it.
TEST_F(FeedbackStepsTest, HighLight_RecordsTheTargetAndItsChildrenUpToTheFirstIgnored)
{
    engine::Transform* target = MakeWidget("Target");
    engine::Transform* a = MakeWidget("A", target);
    engine::Transform* b = MakeWidget("B", target);
    engine::Transform* c = MakeWidget("C", target);
    auto light = std::make_shared<FeedbackHighLight>();
    light->TargetToSet = target;
    light->AllowFirstAllChild = true;
    light->IgnoreChildList = {b};
    light->CanvasIndex = 7;
    Feedbacks* player = MakePlayer(light);
    tasks::Task<void> run = player->PlayFeedbacks();
    // Nothing may change in the call itself: canvases appear once a frame has passed, so code that
    // reads them directly after the play finds none.
    EXPECT_EQ(target->GetComponent<ui::Canvas>(), nullptr) << "the play waits a frame first";
    Step(2, kDt);
    EXPECT_TRUE(run.IsSucceeded());
    for (engine::Transform* lifted : {target, a}) {
        SCOPED_TRACE(lifted->gameObject()->name());
        const ui::Canvas* canvas = lifted->GetComponent<ui::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->sortingOrder(), 7);
    }
    EXPECT_EQ(b->GetComponent<ui::Canvas>(), nullptr);
    // This child is not on the ignore list and still gets no canvas, because the walk over the
    // children ends at the first ignored one.
    EXPECT_EQ(c->GetComponent<ui::Canvas>(), nullptr);
}

// The target brings its own canvas with order 5 and the child brings none, so one reset has to
// restore the first and remove the second.
TEST_F(FeedbackStepsTest, HighLight_ResetGivesOwnCanvasesBackAndRemovesAddedOnes)
{
    engine::Transform* target = MakeWidget("Target");
    auto* own = target->gameObject()->AddComponent<ui::Canvas>();
    own->SetSortingOrder(5);
    engine::Transform* child = MakeWidget("Child", target);
    auto light = std::make_shared<FeedbackHighLight>();
    light->TargetToSet = target;
    light->AllowFirstAllChild = true;
    // Asking for input also puts a raycaster beside each canvas, and the reset has to take those
    // away too.
    light->IsNeedInput = true;
    light->CanvasIndex = 10;
    Feedbacks* player = MakePlayer(light);
    player->PlayFeedbacks().Forget();
    Step(2, kDt);
    for (engine::Transform* lifted : {target, child}) {
        SCOPED_TRACE(lifted->gameObject()->name());
        ASSERT_NE(lifted->GetComponent<ui::Canvas>(), nullptr);
        EXPECT_EQ(lifted->GetComponent<ui::Canvas>()->sortingOrder(), 10);
        // The raycaster is asserted on both widgets before the reset; otherwise its absence
        // afterwards would prove nothing.
        ASSERT_NE(lifted->GetComponent<ui::GraphicRaycaster>(), nullptr);
    }

    player->ResetFeedbacks();
    // One frame passes before the look-ups, which leaves room for removals that do not take effect
    // inside the call.
    Step(1, kDt);
    // The same pointer must come back, not a new canvas with equal values. The assert also stops
    // the test before a removed canvas is read through it.
    ASSERT_EQ(target->GetComponent<ui::Canvas>(), own);
    EXPECT_EQ(own->sortingOrder(), 5);
    EXPECT_FALSE(own->overrideSorting()) << "the canvas keeps the override flag it had";
    EXPECT_EQ(target->GetComponent<ui::GraphicRaycaster>(), nullptr) << "the raycaster the play added goes";
    EXPECT_EQ(child->GetComponent<ui::Canvas>(), nullptr);
    EXPECT_EQ(child->GetComponent<ui::GraphicRaycaster>(), nullptr);

    // Sending back removes the canvases again.
    light->IsFront = false;
    // With IsFront off the play removes the canvas the target owned from the start, which the
    // reset had kept. The pointer to it must not be used after this.
    player->PlayFeedbacks().Forget();
    Step(3, kDt);
    EXPECT_EQ(target->GetComponent<ui::Canvas>(), nullptr);
}

TEST_F(FeedbackStepsTest, PrimaryMask_SetsOrFadesTheTint_AndChangesTheSpriteWhenItsModeSays)
{
    const engine::Color start{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color tint{0.0f, 0.0f, 0.0f, 0.5f};
    // Two independent choices give four cases: whether the tint fades, and when the sprite
    // changes. Later means at the end of a fade, so without a fade the sprite does not change at
    // all.
    const struct
    {
        const char* name;
        bool fade;
        FeedbackPrimaryMask::Mode mode;
        bool spriteAtOnce;
        bool spriteAtEnd;
    } cases[] = {
        {"at once, immediately", false, FeedbackPrimaryMask::Mode::Immediately, true, true},
        {"at once, later: the sprite stays", false, FeedbackPrimaryMask::Mode::Later, false, false},
        {"fade, immediately", true, FeedbackPrimaryMask::Mode::Immediately, true, true},
        {"fade, later", true, FeedbackPrimaryMask::Mode::Later, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* target = MakeWidget("Mask");
        auto* image = target->gameObject()->AddComponent<ui::Image>();
        engine::Sprite* before = MakeSprite();
        engine::Sprite* after = MakeSprite();
        image->SetSprite(before);
        image->SetColor(start);
        auto mask = std::make_shared<FeedbackPrimaryMask>();
        mask->TargetToSet = target;
        mask->SetColor = tint;
        mask->ChangeSprite = true;
        mask->SetSprite = after;
        mask->SpriteMode = c.mode;
        mask->FadeInAndOut = c.fade;
        mask->TotalTime = 0.5f;
        Feedbacks* player = MakePlayer(mask);
        // TotalTime is 0.5 in all four cases but counts towards the duration only when the step
        // fades.
        EXPECT_FLOAT_EQ(player->TotalDuration(), c.fade ? 0.5f : 0.0f);
        tasks::Task<void> run = player->PlayFeedbacks();
        // This is read before any frame, so it separates a sprite set by the play call from one
        // set when the fade ends.
        EXPECT_EQ(image->sprite(), c.spriteAtOnce ? after : before);
        if (c.fade) {
            // Halfway through 0.5 s, red has gone from 1 towards 0 and would be 0.5 on a straight
            // line. The window from 0.3 to 0.7 leaves room for easing.
            RunFor(0.25);
            EXPECT_GT(image->color().r, 0.3f);
            EXPECT_LT(image->color().r, 0.7f);
            EXPECT_FALSE(run.IsCompleted());
            // Together with the first quarter second this makes 0.55 s, just past the end of the
            // fade.
            RunFor(0.3);
        }
        EXPECT_TRUE(run.IsSucceeded());
        EXPECT_EQ(image->color(), tint);
        EXPECT_EQ(image->sprite(), c.spriteAtEnd ? after : before);

        // The reset has to bring back both the colour and the sprite from before the play,
        // including in the case where the sprite never changed.
        player->ResetFeedbacks();
        EXPECT_EQ(image->color(), start);
        EXPECT_EQ(image->sprite(), before);
        // The image shows its first sprite again after the reset, so the second one can be
        // destroyed without leaving the image pointing at it.
        engine::Object::DestroyImmediate(after);
        // In the first case this sprite is the one the fixture keeps and destroys in TearDown, so
        // it must not be destroyed here as well.
        if (before != m_sprite.get()) {
            engine::Object::DestroyImmediate(before);
        }
    }
}

// The fade runs on scaled time, so a paused game holds it where it is and it goes on afterwards.
TEST_F(FeedbackStepsTest, PrimaryMask_FadeHoldsWhileTimeStandsStill)
{
    engine::Transform* target = MakeWidget("Mask");
    auto* image = target->gameObject()->AddComponent<ui::Image>();
    auto mask = std::make_shared<FeedbackPrimaryMask>();
    mask->TargetToSet = target;
    mask->SetColor = engine::Color::black();
    mask->FadeInAndOut = true;
    mask->TotalTime = 0.2f;
    Feedbacks* player = MakePlayer(mask);
    tasks::Task<void> run = player->PlayFeedbacks();
    engine::Time::SetTimeScale(0.0f);
    // A full second is five times TotalTime: a fade counting real time would be long finished.
    RunFor(1.0);
    EXPECT_FALSE(run.IsCompleted());
    engine::Time::SetTimeScale(1.0f);
    // Hardly any of the 0.2 s had passed before the pause, so 0.3 s at normal scale is enough to
    // finish.
    RunFor(0.3);
    EXPECT_TRUE(run.IsSucceeded());
    EXPECT_EQ(image->color(), engine::Color::black());
}

// Covers three outcomes of the same step: nothing bound, a full play, and a play that is stopped
// early.
TEST_F(FeedbackStepsTest, Animation_PlaysItsClipForItsLength_WarnsWithoutAnAnimation)
{
    auto step = std::make_shared<FeedbackAnimation>();
    Feedbacks* player = MakePlayer(step);
    tasks::Task<void> missing = player->PlayFeedbacks();
    // A missing component is a warning and not a failure: the run succeeds without a frame, so a
    // sequence would carry on with its next step.
    EXPECT_TRUE(missing.IsSucceeded());
    EXPECT_EQ(Messages(engine::LogType::Warning),
              std::vector<std::string>{"No Animation was set for FeedbackAnimation"});

    auto* animation = engine::GameObject::Create("Door")->AddComponent<engine::Animation>();
    engine::AnimationClip* clip = engine::AnimationClip::Create("open", 0.5f);
    // The player holds this same step object, so binding it now is enough and the step need not be
    // added again.
    step->BoundAnimation = animation;
    step->Clip = clip;
    // The step takes its length from the clip, which is 0.5 s here, so the player's total follows
    // the clip as soon as it is set.
    EXPECT_FLOAT_EQ(player->TotalDuration(), 0.5f);
    tasks::Task<void> run = player->PlayFeedbacks();
    EXPECT_TRUE(step->FeedbackPlaying());
    // The two waits sit on either side of the clip's end: 0.4 s is too early and 0.6 s is past it.
    RunFor(0.4);
    EXPECT_FALSE(run.IsCompleted());
    RunFor(0.2);
    EXPECT_TRUE(run.IsSucceeded());

    player->PlayFeedbacks().Forget();
    player->StopFeedbacks();
    // Stopping has to reach the Animation component itself and not just end the wait for the clip.
    EXPECT_FALSE(animation->isPlaying());
    // The clip is destroyed after the animation has stopped, so nothing is playing it any more.
    engine::Object::DestroyImmediate(clip);
}

TEST_F(FeedbackStepsTest, Animator_SetsItsParameterByMode_StopUndoesIt_ResetJumpsToTheLastState)
{
    // Both clips loop, so a state does not run out during the test. No transitions are added, so
    // the animator does not leave its first state by itself.
    engine::AnimatorController* controller = engine::AnimatorController::Create("door");
    engine::AnimationClip* idle = engine::AnimationClip::Create("idle", 1.0f, engine::WrapMode::Loop);
    engine::AnimationClip* open = engine::AnimationClip::Create("open", 1.0f, engine::WrapMode::Loop);
    controller->AddState("Idle", idle);
    controller->AddState("Open", open);
    controller->AddParameter("Go", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Level", engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("Lit", engine::AnimatorControllerParameterType::Bool);
    auto* animator = engine::GameObject::Create("Door")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);

    auto step = std::make_shared<FeedbackAnimator>();
    step->Duration = 0.3f;
    step->LastStateName = "Open";
    Feedbacks* player = MakePlayer(step);
    // Played before an animator is bound: the warning is the one thing this run leaves behind, and
    // the step can still be used afterwards.
    player->PlayFeedbacks().Forget();
    EXPECT_EQ(Messages(engine::LogType::Warning), std::vector<std::string>{"No animator was set for FeedbackAnimator"});

    step->BoundAnimator = animator;
    EXPECT_FLOAT_EQ(player->TotalDuration(), 0.3f);
    const struct
    {
        FeedbackAnimator::TriggerModes mode;
        const char* parameter;
    } cases[] = {{FeedbackAnimator::TriggerModes::SetInt, "Level"}, {FeedbackAnimator::TriggerModes::SetBool, "Lit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        step->TriggerMode = c.mode;
        step->TriggerParameterName = c.parameter;
        // Both values are filled in for both cases, and TriggerMode decides which of them is
        // written.
        step->TriggerParameterValueInt = 4;
        step->TriggerParameterValueBool = true;
        tasks::Task<void> run = player->PlayFeedbacks();
        // The parameter is written within the play call, before a frame passes; Duration only sets
        // how long the run lasts after that.
        EXPECT_TRUE(c.mode == FeedbackAnimator::TriggerModes::SetInt ? animator->GetInteger("Level") == 4
                                                                     : animator->GetBool("Lit"));
        RunFor(0.35);
        EXPECT_TRUE(run.IsSucceeded()) << "the play lasts Duration";
        player->StopFeedbacks();
        // Stop undoes the parameter although the run has already ended. The integer goes to -1,
        // not to 0, and the bool goes to false.
        EXPECT_TRUE(c.mode == FeedbackAnimator::TriggerModes::SetInt ? animator->GetInteger("Level") == -1
                                                                     : !animator->GetBool("Lit"));
    }
    // With no transitions in the controller, only this reset can lead to Open. The frame after it
    // lets the animator take up the new state before it is read.
    player->ResetFeedbacks();
    Step(1, kDt);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // The controller goes first because its states refer to the two clips.
    for (engine::Object* asset : {static_cast<engine::Object*>(controller), static_cast<engine::Object*>(idle),
                                  static_cast<engine::Object*>(open)}) {
        engine::Object::DestroyImmediate(asset);
    }
}

// The particle object sits under an inactive parent, where it could not run, so playing has to
// switch the parent on as well.
TEST_F(FeedbackStepsTest, Particle_PlayWakesTheParentAndMoves_StopAndPause)
{
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* sparks = engine::GameObject::Create("Sparks");
    sparks->transform()->SetParent(holder->transform(), false);
    auto* system = sparks->AddComponent<engine::ParticleSystem>();
    holder->SetActive(false);
    auto step = std::make_shared<FeedbackParticle>();
    step->BoundParticleSystem = system;
    step->MoveToPosition = true;
    Feedbacks* player = MakePlayer(step);
    // The position passed to the player is handed on to the step, and MoveToPosition makes the
    // step place the system there.
    tasks::Task<void> run = player->PlayFeedbacks({3, 4, 0}, 1.0f);
    // The run is over without a frame, so the plays further down are not refused as overlapping
    // starts.
    EXPECT_TRUE(run.IsSucceeded());
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_FLOAT_EQ(sparks->transform()->position().x, 3.0f);
    EXPECT_TRUE(system->isPlaying());

    // The mode is read at each play, so one step in one player can go through play, pause and
    // stop.
    step->Mode = FeedbackParticle::Modes::Pause;
    player->PlayFeedbacks().Forget();
    EXPECT_TRUE(system->isPaused());
    step->Mode = FeedbackParticle::Modes::Stop;
    player->PlayFeedbacks().Forget();
    EXPECT_FALSE(system->isPlaying());

    // A random list wins over the bound system; nothing at all does nothing.
    step->BoundParticleSystem = {};
    step->Mode = FeedbackParticle::Modes::Play;
    // Neither a bound system nor a list is set here, so this play has nothing to act on and must
    // pass without an error.
    player->PlayFeedbacks().Forget();
    step->RandomParticleSystems = {system};
    player->PlayFeedbacks().Forget();
    // The system was stopped by the Stop play above, so it can be running now only because it was
    // picked from the list.
    EXPECT_TRUE(system->isPlaying());
}

// The animation is first allowed to get well into its 2 s loop, so a return to zero can be seen.
TEST_F(FeedbackStepsTest, SpineRePlay_StartsTheSkeletalAnimationAgain)
{
    engine::SkeletalAnimationSet* set = engine::SkeletalAnimationSet::Create("hero");
    set->AddAnimation({"idle", 2.0f, {}});
    auto* skeleton = engine::GameObject::Create("Hero")->AddComponent<engine::SkeletalPlayer>();
    skeleton->SetInitialAnimation("idle");
    skeleton->SetInitialLoop(true);
    skeleton->SetAnimationSet(set);
    auto step = std::make_shared<FeedbackSpineRePlay>();
    step->m_skeleton = skeleton;
    Feedbacks* player = MakePlayer(step);
    RunFor(0.5);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    // About 0.5 s has been played by now. Had it not moved, the zero after the play would say
    // nothing.
    ASSERT_GT(skeleton->GetCurrent(0)->time(), 0.4f);
    EXPECT_TRUE(player->PlayFeedbacks().IsSucceeded());
    // The current entry is asked for again instead of being kept from before, since a restart may
    // put a new one in its place.
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(skeleton->GetCurrent(0)->time(), 0.0f);
    // The player object goes before the set, so it never refers to animations that are already
    // gone.
    engine::Object::DestroyImmediate(skeleton->gameObject());
    engine::Object::DestroyImmediate(set);
}

// One label serves both steps, so the counter begins on a label that shows a word and, in its
// second play, on one that shows 250.
TEST_F(FeedbackStepsTest, Texts_WriteTheirTextOrCountFromTheSameStartEachPlay)
{
    auto* label = engine::GameObject::Create("Label")->AddComponent<ui::MeshText>();
    auto write = std::make_shared<FeedbackTMPText>();
    write->m_TargetTMPText = label;
    Feedbacks* writer = MakePlayer(write);
    writer->PlayFeedbacks().Forget();
    EXPECT_EQ(label->text(), "Hello World");
    // SetText changes the step and not the label; the new words appear with the next play.
    write->SetText("Bingo!");
    writer->PlayFeedbacks().Forget();
    EXPECT_EQ(label->text(), "Bingo!");

    auto count = std::make_shared<FeedbackITMPNumberText>();
    count->TargetText = label;
    count->Duration = 0.5f;
    count->TargetNumber = 250;
    Feedbacks* counter = MakePlayer(count);
    // The second round is the real test: the label already shows 250, and the count must still
    // begin near 0.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        tasks::Task<void> run = counter->PlayFeedbacks();
        Step(1, kDt);
        // One frame of 0.01 s out of 0.5 s would add 5 on a straight line. The limit of 30 leaves
        // room for easing and is far below the 250 of the play before.
        EXPECT_LT(std::stoi(label->text()), 30) << "each play counts from m_CurrentNumber";
        RunFor(0.25);
        const int halfway = std::stoi(label->text());
        EXPECT_GT(halfway, 0);
        EXPECT_LT(halfway, 250);
        RunFor(0.3);
        EXPECT_TRUE(run.IsSucceeded());
        EXPECT_EQ(label->text(), "250");
    }
    // The start value is not moved along with the count, which is why each play covers the same
    // range again.
    EXPECT_EQ(count->m_CurrentNumber, 0);
}

// Value and displayValue are two things here: the first takes the target at once, while the second
// is what moves during the run.
TEST_F(FeedbackStepsTest, ProgressBarStep_AnimatesTheBarOverItsDuration)
{
    const struct
    {
        const char* name;
        ProgressBar::AnimationType type;
        float duration;
    } cases[] = {
        {"time", ProgressBar::AnimationType::Time, 0.4f},
        {"speed with the default duration 0: at once", ProgressBar::AnimationType::Speed, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bar = engine::GameObject::Create("Bar")->AddComponent<ProgressBar>();
        bar->animationType = c.type;
        Step(1, kDt);
        // The bar gets its first frame, is set to 0 and then has 0.4 s to settle, so the run
        // starts from a known shown value.
        bar->SetValue(0.0f, true);
        Step(40, kDt);
        auto step = std::make_shared<FeedbackProgressBar>();
        step->TargetProgressBar = bar;
        step->Duration = c.duration;
        step->TargetValue = 0.5f;
        Feedbacks* player = MakePlayer(step);
        tasks::Task<void> run = player->PlayFeedbacks();
        // The step passes its Duration on to the bar as the animation time, including a duration
        // of 0.
        EXPECT_FLOAT_EQ(bar->AnimTime(), c.duration);
        EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
        if (c.duration > 0.0f) {
            // Halfway through 0.4 s the shown value is about 0.25 on its way to 0.5, inside the
            // window from 0.1 to 0.4.
            RunFor(c.duration / 2);
            EXPECT_GT(bar->displayValue, 0.1f);
            EXPECT_LT(bar->displayValue, 0.4f);
            EXPECT_FALSE(run.IsCompleted());
            // The extra 0.03 s is three frames of margin after the end, which makes 0.43 s in all.
            RunFor(c.duration / 2 + 0.03);
        }
        EXPECT_TRUE(run.IsSucceeded());
        // With duration 0 no frame has run since the play, so the shown value must have jumped to
        // 0.5 inside the call.
        EXPECT_FLOAT_EQ(bar->displayValue, 0.5f);
    }
}

// In these cases Toggle gives the target the active state of its parent, so it does not flip a
// target that is already on. Inversion flips the target's own flag whatever the parent is.
TEST_F(FeedbackStepsTest, SetActive_ByState)
{
    const struct
    {
        const char* name;
        FeedbackSetActive::State state;
        bool parentActive;
        bool ownBefore;
        bool ownAfter;
    } cases[] = {
        {"active", FeedbackSetActive::State::Active, true, false, true},
        {"inactive", FeedbackSetActive::State::Inactive, true, true, false},
        {"toggle under an inactive parent switches off", FeedbackSetActive::State::Toggle, false, true, false},
        {"toggle under an active parent keeps on", FeedbackSetActive::State::Toggle, true, true, true},
        {"inversion of on", FeedbackSetActive::State::inversion, false, true, false},
        {"inversion of off", FeedbackSetActive::State::inversion, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform()->SetParent(parent->transform(), false);
        target->SetActive(c.ownBefore);
        parent->SetActive(c.parentActive);
        auto step = std::make_shared<FeedbackSetActive>();
        step->TargetObject = target;
        step->StateToSet = c.state;
        // The player lives on an object of its own, so switching the target or its parent off does
        // not make the player refuse the start.
        MakePlayer(step)->PlayFeedbacks().Forget();
        // The object's own flag is compared, because under an inactive parent the state in the
        // hierarchy would be off either way.
        EXPECT_EQ(target->activeSelf(), c.ownAfter);
    }
}

// When the nested player is a sequence, the step waits for that run itself. When it is parallel,
// the step waits the nested total duration, whether or not the nested player accepted the start.
TEST_F(FeedbackStepsTest, PlayFeedbacks_AwaitsTheNestedRunOrWaitsItsTotalDurationInASequence)
{
    const struct
    {
        const char* name;
        bool outerSequence;
        bool nestedSequence;
        bool nestedRefuses;
        double ends;
    } cases[] = {
        {"awaited", true, true, false, 0.3},
        {"parallel nested in a sequence: its total duration", true, false, false, 0.3},
        {"awaited, refused: at once", true, true, true, 0.0},
        {"parallel nested in a sequence, refused: still waits", true, false, true, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A count without a text still lasts its duration.
        auto inner = std::make_shared<FeedbackITMPNumberText>();
        inner->Duration = 0.3f;
        Feedbacks* nested = MakePlayer(inner, c.nestedSequence);
        if (c.nestedRefuses) {
            // The first play ends within the 0.4 s, but the cooldown of 10 s goes on, so the outer
            // run's attempt to start the nested player is refused.
            nested->CooldownDuration = 10.0f;
            nested->PlayFeedbacks().Forget();
            RunFor(0.4);
        }
        auto step = std::make_shared<FeedbackPlayFeedbacks>();
        step->FeedbacksToPlay = nested;
        Feedbacks* outer = MakePlayer(step, c.outerSequence);
        // The outer total must match the nested one in all four cases, even where a refusal will
        // make the run end at once.
        EXPECT_NEAR(outer->TotalDuration(), nested->TotalDuration(), 1e-6f);
        tasks::Task<void> run = outer->PlayFeedbacks();
        // The end is bracketed by checks at 0.25 s and 0.35 s. A case that ends at 0 runs no frame
        // at all and must be complete right after the call.
        if (c.ends > 0.0) {
            RunFor(c.ends - 0.05);
            EXPECT_FALSE(run.IsCompleted());
            RunFor(0.1);
        }
        EXPECT_TRUE(run.IsSucceeded());
    }
}

// An action whose run fails.
class FailingAction : public ActionBase
{
protected:
    // Without co_await or co_return this is an ordinary function, so the exception leaves at the
    // call, before there is a task to carry it.
    tasks::Task<void> InternalExecuteAsync() override { throw base::InvalidOperationException("the action failed"); }
};

TEST_F(FeedbackStepsTest, Action_RunsWithThePlayersSource_AndEndsWithItsFailure)
{
    // An action's run takes its identifier from a worker thread first: empty frames until it is back.
    const auto stepUntil = [](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine::Loop::Step(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    auto wait = std::make_shared<Action_WaitTime>(0.5f);
    auto step = std::make_shared<FeedbackAction>();
    step->TargetAction = wait;
    Feedbacks* player = MakePlayer(step);
    // The step has no length of its own here; it reports the waiting time of the action.
    EXPECT_FLOAT_EQ(player->TotalDuration(), 0.5f);
    tasks::Task<void> run = player->PlayFeedbacks();
    // Time may start to pass only once the identifier is there. Otherwise the 0.2 s could go by
    // before the action has begun to wait.
    stepUntil([&] { return wait->ID().has_value(); });
    RunFor(0.2);
    ASSERT_TRUE(wait->IsRunning());
    // This has to hold before the source is dereferenced below, and it is asserted while the
    // action is still running.
    ASSERT_TRUE(wait->Cts().has_value());
    player->StopFeedbacks();
    EXPECT_TRUE(wait->Cts()->IsCancellationRequested()) << "the action runs with the player's source";
    // The cancellation request is visible at once, but the run needs a frame before it ends as
    // cancelled.
    Step(1, kDt);
    EXPECT_TRUE(run.IsCanceled());

    // The stopped player accepts a new start, so the same step can be given another action and
    // played again.
    step->TargetAction = std::make_shared<FailingAction>();
    EXPECT_FLOAT_EQ(step->FeedbackDuration(), 0.0f);
    tasks::Task<void> failed = player->PlayFeedbacks();
    stepUntil([&] { return failed.IsCompleted(); });
    // The message has to pass from the action through the step and the player unchanged, so the
    // caller sees the original failure.
    EXPECT_EQ(FailureText(failed), "the action failed");
}

TEST_F(FeedbackStepsTest, TestStep_LogsItsLineWithTheTime)
{
    MakePlayer(std::make_shared<TestFeedback>())->PlayFeedbacks().Forget();
    const std::vector<std::string> lines = Messages(engine::LogType::Log);
    // The size is asserted first because the next lines read the first entry. It also means the
    // play logged nothing else at this level.
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The length check after it shows that something follows the prefix.
    EXPECT_EQ(lines[0].rfind("OnPlayFeedback Test", 0), 0u);
    EXPECT_GT(lines[0].size(), std::string("OnPlayFeedback Test").size());
}

} // namespace
} // namespace QX::Vantel::UI::testing
