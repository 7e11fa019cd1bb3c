/*
 * Takes windows through creation, showing, activation, passivation, hiding and dismissal, and
 * checks the states and events they raise and the tasks they return. A StateLog records states
 * from the moment it is built, so its place in a case decides which states that case expects.
 * Creation needs a window manager, which is why a global one is made first wherever a window has
 * to be created. Show also activates the window, while DoShow stops once it is visible, which lets
 * a case run activation as a step of its own. Objects that were destroyed are checked after a
 * Step.
 */
#include "vantel/ui/Window.h"

#include "UIFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using WS = WindowState;
using WindowTest = UITest;

TEST_F(WindowTest, Show_WithoutAnimations_CreatesShowsAndActivatesBeforeTheTaskEnds)
{
    GlobalWindowManager* manager = MakeGlobalManager();
    TestWindow* window = MakeWindow("Hint");
    // Attached before Show, because creation happens inside Show and its two states would be
    // missed otherwise.
    StateLog log(*window);
    std::vector<bool> visibility;
    window->VisibilityChanged().Subscribe([&visibility](bool visible) { visibility.push_back(visible); });
    std::vector<bool> activation;
    window->ActivatedChanged().Subscribe([&activation](bool activated) { activation.push_back(activated); });

    // With no animations set, every stage runs inside the call, so the task is already complete on
    // return and no Step is needed.
    auto showing = window->Show();
    ASSERT_TRUE(showing.IsSucceeded());
    EXPECT_EQ(log.states, (std::vector<WS>{WS::CREATE_BEGIN, WS::CREATE_END, WS::VISIBLE, WS::ACTIVATED}));
    // Comparing with exact one-element lists also rules out a stray false raised while the window
    // is being created.
    EXPECT_EQ(visibility, std::vector<bool>{true});
    EXPECT_EQ(activation, std::vector<bool>{true});
    EXPECT_TRUE(window->Created());
    EXPECT_TRUE(window->Activated());
    EXPECT_TRUE(window->Interactable());
    EXPECT_EQ(window->WindowManager(), manager) << "the scene's global manager, looked up";
    EXPECT_EQ(window->Parent(), manager->transform());
    EXPECT_EQ(window->calls, (std::vector<std::string>{"OnCreate", "OnShow"}));

    auto again = window->Show();
    EXPECT_TRUE(again.IsSucceeded());
    EXPECT_EQ(log.states.size(), 4u) << "showing a visible window changes nothing";
    // Still the OnCreate and OnShow of the first call; the second Show runs neither hook again.
    EXPECT_EQ(window->calls.size(), 2u);
}

TEST_F(WindowTest, Create_Twice_RaisesNoStateAndAddsOnce_AndLeavesTheWindowHiddenAndInert)
{
    GlobalWindowManager* manager = MakeGlobalManager();
    TestWindow* window = MakeWindow("Hint");
    // Switched on by hand, so that the hidden state found below is the work of Create and not just
    // how the object began.
    window->Owner()->SetActive(true);
    window->Create();
    // Starts after the first Create, so an empty log means the second one raised nothing.
    StateLog log(*window);
    window->Create();
    EXPECT_TRUE(log.states.empty());
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_FALSE(window->Visibility());
    EXPECT_FALSE(window->Interactable()) << "a created window ignores input until it is activated";
}

TEST_F(WindowTest, SetWindowPriority_ClampsToZeroToTen)
{
    TestWindow* window = MakeWindow("Hint");
    // Values outside the range are moved to the nearest bound, -3 to 0 and 42 to 10, while the
    // bounds themselves and values between them are stored as given.
    const struct
    {
        int32_t given;
        int32_t stored;
    } cases[] = {{-3, 0}, {0, 0}, {7, 7}, {10, 10}, {42, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        window->SetWindowPriority(c.given);
        EXPECT_EQ(window->WindowPriority(), c.stored);
    }
}

TEST_F(WindowTest, Preconditions_FailThroughTheTask_InTheirOrder)
{
    MakeGlobalManager();
    // The three windows stand at different stages: one never created, one created but not shown,
    // and one created and then dismissed.
    TestWindow* fresh = MakeWindow("Fresh");
    TestWindow* hidden = MakeWindow("Hidden");
    hidden->Create();
    TestWindow* dismissed = MakeWindow("Dismissed");
    dismissed->Create();
    dismissed->DoDismiss();

    // The first row breaks two conditions at once, being neither created nor visible. Its expected
    // text shows that the creation check comes before the visibility check.
    const struct
    {
        const char* name;
        TestWindow* window;
        // Hide, Activate and Passivate share this signature, so one loop can call them all through
        // a member pointer.
        tasks::Task<void> (TestWindow::*step)(bool);
        const char* text;
    } cases[] = {
        {"hide, never created and invisible", fresh, &TestWindow::Hide, "The window has not been created."},
        {"hide, dismissed", dismissed, &TestWindow::Hide, "The window has been destroyed."},
        {"hide, invisible", hidden, &TestWindow::Hide, "The window is not visible."},
        {"activate, invisible", hidden, &TestWindow::Activate, "The window is not visible."},
        {"passivate, invisible", hidden, &TestWindow::Passivate, "The window is not visible."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tasks::Task<void> task;
        // The call must return normally even when a precondition fails; the error is carried by
        // the task, where FailureText reads it. Code that ignores the task will not notice the
        // failure.
        ASSERT_NO_THROW(task = (c.window->*c.step)(false));
        EXPECT_EQ(FailureText(task), c.text);
    }
}

TEST_F(WindowTest, NoManagerAnywhere_ShowFailsThroughTheTask)
{
    TestWindow* window = MakeWindow("Lonely");
    tasks::Task<void> showing;
    ASSERT_NO_THROW(showing = window->Show());
    EXPECT_TRUE(showing.IsFaulted());
    EXPECT_EQ(window->WindowManager(), nullptr);
    // Create called directly throws to its caller, whereas Show turned the same lack of a manager
    // into a faulted task.
    EXPECT_THROW(window->Create(), base::NullReferenceException);
}

TEST_F(WindowTest, ErrorInAStep_FailsItsTask_AndTheWindowKeepsTheStateItReached)
{
    MakeGlobalManager();
    TestWindow* window = MakeWindow("Broken");
    window->failOnShow = true;
    auto showing = window->DoShow(false);
    EXPECT_EQ(FailureText(showing), "show failed");
    // Creation was complete before the show step failed and is not rolled back, so the window
    // rests at CREATE_END and VISIBLE is never reached.
    EXPECT_EQ(window->State(), WS::CREATE_END);
    EXPECT_FALSE(window->Visibility());

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* noGroup = bare->AddComponent<TestWindow>();
    // The manager is set explicitly, so that the fault comes from the missing canvas group and not
    // from a missing manager.
    noGroup->SetWindowManager(window->WindowManager());
    auto creating = noGroup->DoShow(false);
    EXPECT_TRUE(creating.IsFaulted()) << "a window without a canvas group cannot be created";
}

TEST_F(WindowTest, AnimatedSteps_WaitForTheirAnimations_InTheOrderOfTheirStates)
{
    MakeGlobalManager();
    TestWindow* window = MakeWindow("Animated");
    // Nothing here ends by itself: the test calls Begin and Finish by hand, so it can look at the
    // window between the two. All four animations sit on an object separate from the window.
    engine::GameObject* host = engine::GameObject::Create("Animations");
    auto* enter = host->AddComponent<ManualAnimation>();
    auto* exit = host->AddComponent<ManualAnimation>();
    auto* activation = host->AddComponent<ManualAnimation>();
    auto* passivation = host->AddComponent<ManualAnimation>();
    window->SetEnterAnimation(enter);
    window->SetExitAnimation(exit);
    window->SetActivationAnimation(activation);
    window->SetPassivationAnimation(passivation);
    StateLog log(*window);
    std::vector<bool> activated;
    window->ActivatedChanged().Subscribe([&activated](bool value) { activated.push_back(value); });

    // Passing false makes the step play its animation and wait for it; the task stays pending
    // until Finish.
    auto showing = window->DoShow(false);
    enter->Begin();
    EXPECT_FALSE(showing.IsCompleted());
    enter->Finish();
    EXPECT_TRUE(showing.IsSucceeded());

    auto activating = window->Activate(false);
    activation->Begin();
    EXPECT_FALSE(window->Activated()) << "activation takes effect at the end of its animation";
    activation->Finish();
    EXPECT_TRUE(activating.IsSucceeded());
    EXPECT_TRUE(window->Activated());

    auto passivating = window->Passivate(false);
    // State, event and input flag have all changed before Begin is called, the reverse of
    // activation, so a window on its way out stops taking input at once.
    EXPECT_EQ(window->State(), WS::PASSIVATED) << "passivation takes effect before its animation";
    EXPECT_EQ(activated, (std::vector<bool>{true, false}));
    EXPECT_FALSE(window->Interactable());
    passivation->Begin();
    passivation->Finish();
    EXPECT_TRUE(passivating.IsSucceeded());

    auto hiding = window->DoHide(false);
    exit->Begin();
    EXPECT_TRUE(window->Visibility()) << "the window stays visible while its exit animation plays";
    exit->Finish();
    EXPECT_TRUE(hiding.IsSucceeded());
    EXPECT_FALSE(window->Visibility());

    // The effect of a step falls on different sides of its animation: VISIBLE and PASSIVATED come
    // before theirs, ACTIVATED and INVISIBLE after theirs. The window is therefore seen during
    // both the enter and the exit animation.
    EXPECT_EQ(log.states, (std::vector<WS>{WS::CREATE_BEGIN, WS::CREATE_END, WS::VISIBLE, WS::ENTER_ANIMATION_BEGIN,
                                           WS::ENTER_ANIMATION_END, WS::ACTIVATION_ANIMATION_BEGIN,
                                           WS::ACTIVATION_ANIMATION_END, WS::ACTIVATED, WS::PASSIVATED,
                                           WS::PASSIVATION_ANIMATION_BEGIN, WS::PASSIVATION_ANIMATION_END,
                                           WS::EXIT_ANIMATION_BEGIN, WS::EXIT_ANIMATION_END, WS::INVISIBLE}));
    EXPECT_EQ(window->calls.back(), "OnHide");

    auto quick = window->DoShow(true);
    EXPECT_TRUE(quick.IsSucceeded()) << "ignoring the animation ends the step at once";
    // The single play is the one from the first DoShow; when ignored, the animation is not started
    // at all.
    EXPECT_EQ(enter->plays, 1);
}

TEST_F(WindowTest, AnimationThatNeverEnds_LeavesTheStepPending_AndAGoneWindowCancelsIt)
{
    MakeGlobalManager();
    TestWindow* window = MakeWindow("Stuck");
    auto* enter = engine::GameObject::Create("Animation")->AddComponent<ManualAnimation>();
    window->SetEnterAnimation(enter);
    auto showing = window->DoShow(false);
    // Passing frames do not complete the step; it has no time limit within these three steps and
    // waits for the animation to report its end.
    Step(3);
    EXPECT_FALSE(showing.IsCompleted());

    engine::Object::Destroy(window->Owner());
    // Lets the destruction take effect, so that Finish below reaches a step whose window is
    // already gone.
    Step();
    // The animation lives on its own object and outlasts the window. Its end wakes the waiting
    // step, which must then cancel and not go on with a destroyed window.
    enter->Finish();
    EXPECT_TRUE(showing.IsCanceled());
}

TEST_F(WindowTest, Dismiss_Once_ThenThrowsAtOnce)
{
    GlobalWindowManager* manager = MakeGlobalManager();
    TestWindow* window = MakeWindow("Offer");
    auto showing = window->Show();
    // Built after Show, so it holds only the states of the dismissal.
    StateLog log(*window);
    int dismissedRaised = 0;
    window->OnDismissed().Subscribe([&dismissedRaised] { ++dismissedRaised; });
    // A Ref tests false once its object is destroyed, so it can still be asked after the step,
    // when a raw pointer could not be used.
    const engine::Ref<engine::GameObject> object(window->Owner());

    auto dismissing = window->Dismiss();
    EXPECT_TRUE(dismissing.IsSucceeded());
    // Unlike Dismiss, a repeated DoDismiss is accepted silently: the event count stays at one and
    // no further states are logged.
    window->DoDismiss();
    EXPECT_EQ(dismissedRaised, 1);
    EXPECT_TRUE(window->Dismissed());
    EXPECT_EQ(manager->Count(), 0);
    // The window was active and visible, so dismissal first passivates and hides it and only then
    // raises its own two states.
    EXPECT_EQ(log.states, (std::vector<WS>{WS::PASSIVATED, WS::INVISIBLE, WS::DISMISS_BEGIN, WS::DISMISS_END}));
    // Caught by hand because the message is checked too; it carries the window's name in brackets.
    try {
        (void)window->Dismiss();
        ADD_FAILURE() << "a second Dismiss throws";
    } catch (const base::InvalidOperationException& failure) {
        EXPECT_STREQ(failure.what(), "The window[Offer] has been destroyed.");
    }
    // Hide reports the same condition through its task, so callers must handle the two methods
    // differently.
    auto hiding = window->Hide();
    EXPECT_TRUE(hiding.IsFaulted());
    Step();
    EXPECT_FALSE(object) << "a template window's object is destroyed";
}

TEST_F(WindowTest, DismissWithoutManager_RunsAtOnce)
{
    // No manager exists and the window was never created, so dismissal must cope with both.
    TestWindow* window = MakeWindow("Orphan");
    const engine::Ref<engine::GameObject> object(window->Owner());
    auto dismissing = window->Dismiss();
    EXPECT_TRUE(dismissing.IsSucceeded());
    EXPECT_EQ(window->State(), WS::DISMISS_END) << "the failing removal from no manager does not stop dismissal";
    Step();
    EXPECT_FALSE(object);
}

TEST_F(WindowTest, FailingOnDismiss_DoesNotStopTheLaterSteps)
{
    GlobalWindowManager* manager = MakeGlobalManager();
    TestWindow* window = MakeWindow("Faulty");
    auto showing = window->Show();
    // Set after Show, so that only the dismissal meets the failure.
    window->failOnDismiss = true;
    bool raised = false;
    window->OnDismissed().Subscribe([&raised] { raised = true; });
    const engine::Ref<engine::GameObject> object(window->Owner());

    auto dismissing = window->Dismiss();
    // The hook's error does not reach the caller. The event, the removal from the manager, the
    // final state and the destruction of the object still follow.
    EXPECT_TRUE(dismissing.IsSucceeded());
    EXPECT_TRUE(raised);
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_EQ(window->State(), WS::DISMISS_END);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(WindowTest, ThrowingHandler_IsDropped_AndTheLaterHandlersStillHearEveryRaise)
{
    MakeGlobalManager();
    TestWindow* window = MakeWindow("Loud");
    // Subscribed ahead of the log, so its throw on CREATE_BEGIN comes before the log is served.
    // The log must still receive that state and the three after it.
    window->StateChanged().Subscribe([](IWindow*, WindowState) { throw base::InvalidOperationException("handler"); });
    StateLog later(*window);
    window->VisibilityChanged().Subscribe([](bool) { throw base::InvalidOperationException("handler"); });
    bool heard = false;
    window->VisibilityChanged().Subscribe([&heard](bool visible) { heard = visible; });

    auto showing = window->Show();
    EXPECT_TRUE(showing.IsSucceeded());
    EXPECT_EQ(later.states, (std::vector<WS>{WS::CREATE_BEGIN, WS::CREATE_END, WS::VISIBLE, WS::ACTIVATED}));
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace QX::Vantel::UI::testing
