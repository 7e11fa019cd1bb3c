/*
 * Plays alpha fades frame by frame with a fixed time step and compares the alpha and the order of
 * callbacks with values worked out by hand. A fade registers itself with its view when it is
 * enabled, in the slot given by its role, and the view then uses it for showing or hiding. Play
 * takes the first step at once, later frames take the rest, and the end callbacks run one frame
 * after the final value is reached. A fade whose two ends are equal is the exception: it finishes
 * inside Play.
 */
#include "vantel/ui/AlphaAnimation.h"

#include "UIFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "vantel/ui/UIView.h"
#include "vantel/ui/WindowView.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

// A power of two, so the step is exact in binary and the expected alphas carry no rounding error
// from summing it. A fade of 0.5 seconds takes 32 such frames.
constexpr double kDt = 1.0 / 64.0;

class AlphaAnimationTest : public UITest
{
protected:
    // A view of type V with a fade of that role, enabled once it is configured.
    template <class V = UIView>
    AlphaAnimation* MakeFade(float from, float to, float duration, AnimationType type = AnimationType::EnterAnimation)
    {
        engine::GameObject* go = engine::GameObject::Create("View");
        // Enabling is what registers the fade and applies its start value. The object stays
        // inactive until the role and values are set, or the defaults would be used for both.
        go->SetActive(false);
        group = go->AddComponent<ui::CanvasGroup>();
        view = go->AddComponent<V>();
        AlphaAnimation* fade = go->AddComponent<AlphaAnimation>();
        fade->SetFrom(from);
        fade->SetTo(to);
        fade->SetDuration(duration);
        fade->SetAnimationType(type);
        go->SetActive(true);
        // Play advances by the time of the current frame, so one frame of length kDt has to run
        // before it for the first step to be predictable.
        Step(1, kDt);
        return fade;
    }

    // Both are overwritten by each MakeFade call and then refer to the latest view only.
    ui::CanvasGroup* group = nullptr;
    UIView* view = nullptr;
};

TEST_F(AlphaAnimationTest, Fade_StepsOncePerFrame_AndEndsTheFrameAfterReachingItsEnd)
{
    // In "rising", Play moves the alpha by (1/64) / 0.5 = 1/32, which leaves 31 frames. A zero or
    // negative duration jumps to the end value inside Play but still delays the end callbacks by a
    // frame. A count of -1 marks fades with equal ends, which call both callbacks before Play
    // returns, whatever their duration.
    const struct
    {
        const char* name;
        float from, to, duration;
        float afterPlay;   // alpha once Play returns
        int framesToReach; // further frames until the alpha is `to`
    } cases[] = {
        {"defaults", 1.0f, 1.0f, 2.0f, 1.0f, -1},
        {"rising", 0.0f, 1.0f, 0.5f, 1.0f / 32.0f, 31},
        {"falling", 1.0f, 0.0f, 0.5f, 31.0f / 32.0f, 31},
        {"no duration", 0.0f, 1.0f, 0.0f, 1.0f, 0},
        {"negative duration", 1.0f, 0.25f, -1.0f, 0.25f, 0},
        {"nothing to fade, no duration", 0.5f, 0.5f, 0.0f, 0.5f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AlphaAnimation* fade = MakeFade(c.from, c.to, c.duration);
        std::vector<std::string> calls;
        // The callbacks hold `calls` by reference, so they must have run before this round of the
        // loop ends.
        fade->OnStart([&calls] { calls.push_back("start"); })->OnEnd([&calls] { calls.push_back("end"); });
        EXPECT_EQ(fade->Play(), fade);
        EXPECT_FLOAT_EQ(group->alpha(), c.afterPlay);
        if (c.framesToReach < 0) {
            EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"})) << "nothing to fade ends inside Play";
            continue;
        }
        EXPECT_EQ(calls, std::vector<std::string>{"start"});
        // A fade can run in either direction, so the ends are sorted to catch overshoot on both
        // sides.
        const float low = std::min(c.from, c.to);
        const float high = std::max(c.from, c.to);
        for (int frame = 0; frame < c.framesToReach; ++frame) {
            Step(1, kDt);
            ASSERT_FALSE(std::isnan(group->alpha()));
            ASSERT_GE(group->alpha(), low);
            ASSERT_LE(group->alpha(), high);
        }
        // Compared exactly and not within a tolerance: the last step must land on `to` itself.
        EXPECT_EQ(group->alpha(), c.to);
        EXPECT_EQ(calls.size(), 1u) << "the end actions wait for the next frame";
        Step(1, kDt);
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
        // The frame that runs the end callbacks must not move the alpha again.
        EXPECT_EQ(group->alpha(), c.to);
    }
}

TEST_F(AlphaAnimationTest, PausedTimeScale_FreezesTheFade)
{
    AlphaAnimation* fade = MakeFade(0.0f, 1.0f, 0.5f);
    (void)fade->Play();
    engine::Time::SetTimeScale(0.0f);
    // The ten frames have real length but are scaled to zero, so the alpha stays at the 1/32 that
    // Play reached.
    Step(10, kDt);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f / 32.0f);
    // Time scale is global, so it has to be put back. The next frame then adds a single step, to
    // 2/32, which shows that the paused time is not made up.
    engine::Time::SetTimeScale(1.0f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(group->alpha(), 2.0f / 32.0f);
}

TEST_F(AlphaAnimationTest, Enabling_RegistersByRole_AndShowsFromForEnterAndActivation)
{
    const struct
    {
        const char* name;
        AnimationType type;
        bool windowView;
        // Reads the slot where the role should have registered; null means that the view type has
        // none. The dynamic_cast to a reference throws if the view is not a WindowView, so
        // `windowView` must be true in those rows.
        IAnimation* (*slot)(UIView&);
        bool showsFrom;
    } cases[] = {
        {"enter", AnimationType::EnterAnimation, false, [](UIView& v) { return v.EnterAnimation(); }, true},
        {"exit", AnimationType::ExitAnimation, false, [](UIView& v) { return v.ExitAnimation(); }, false},
        {"activation on a window view", AnimationType::ActivationAnimation, true,
         [](UIView& v) { return dynamic_cast<WindowView&>(v).ActivationAnimation(); }, true},
        {"passivation on a window view", AnimationType::PassivationAnimation, true,
         [](UIView& v) { return dynamic_cast<WindowView&>(v).PassivationAnimation(); }, false},
        {"activation on a plain view", AnimationType::ActivationAnimation, false, nullptr, true},
        {"passivation on a plain view", AnimationType::PassivationAnimation, false, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AlphaAnimation* fade = c.windowView ? MakeFade<WindowView>(0.25f, 1.0f, 1.0f, c.type)
                                            : MakeFade<UIView>(0.25f, 1.0f, 1.0f, c.type);
        if (c.slot != nullptr) {
            EXPECT_EQ(c.slot(*view), fade);
        } else {
            // A plain view has no slot for activation or passivation, and such a fade must not end
            // up as its enter or exit animation instead.
            EXPECT_EQ(view->EnterAnimation(), nullptr);
            EXPECT_EQ(view->ExitAnimation(), nullptr);
        }
        // Roles that bring a view in start at 0.25 as soon as they are enabled. Exit and
        // passivation leave the alpha at 1, or the view would turn faint before it is dismissed.
        EXPECT_FLOAT_EQ(group->alpha(), c.showsFrom ? 0.25f : 1.0f);
    }

    AlphaAnimation* fade = MakeFade(0.25f, 1.0f, 1.0f);
    // Clearing the slot first ensures that the final check sees a new registration and not the one
    // made by MakeFade.
    view->SetEnterAnimation(nullptr);
    view->Owner()->SetActive(false);
    view->Owner()->SetActive(true);
    EXPECT_EQ(view->EnterAnimation(), fade) << "the fade registers again at every enable";
}

TEST_F(AlphaAnimationTest, EnterFade_OfAWindow_StartsFromItsFromValue_AndEndsTheShow)
{
    MakeGlobalManager();
    TestWindow* window = MakeWindow("Faded");
    auto* fade = window->Owner()->AddComponent<AlphaAnimation>();
    fade->SetFrom(0.0f);
    fade->SetDuration(0.25f);
    // A value no alpha can have, so a VISIBLE state that is never reached fails the check below.
    float alphaWhenVisible = -1.0f;
    window->StateChanged().Subscribe([&alphaWhenVisible, window](IWindow*, WindowState state) {
        if (state == WindowState::VISIBLE) {
            alphaWhenVisible = window->Alpha();
        }
    });
    Step(1, kDt);
    auto showing = window->Show();
    // The start value must already be in place when the window becomes visible, or it would flash
    // at full alpha before fading in.
    EXPECT_EQ(alphaWhenVisible, 0.0f);
    EXPECT_EQ(window->State(), WindowState::ENTER_ANIMATION_BEGIN);
    // The fade needs 16 frames for its 0.25 seconds and one more for the end callbacks that
    // complete the show, so 20 leave a margin.
    Step(20, kDt);
    EXPECT_TRUE(showing.IsSucceeded());
    EXPECT_EQ(window->Alpha(), 1.0f);
    EXPECT_TRUE(window->Activated());
}

TEST_F(AlphaAnimationTest, Actions_RunOnce_AndAThrowingOneDoesNotStopTheOthers)
{
    // Equal ends make each Play run its end callbacks before it returns, so no frames are needed
    // here.
    AlphaAnimation* fade = MakeFade(1.0f, 1.0f, 2.0f);
    std::vector<std::string> calls;
    fade->OnEnd([&calls] { calls.push_back("first"); });
    (void)fade->Play();
    // The first Play has used up "first". The second runs the throwing action and still reaches
    // "second", and the third finds nothing left, so each name appears once.
    fade->OnEnd([] { throw base::InvalidOperationException("action"); });
    fade->OnEnd([&calls] { calls.push_back("second"); });
    (void)fade->Play();
    (void)fade->Play();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace QX::Vantel::UI::testing
