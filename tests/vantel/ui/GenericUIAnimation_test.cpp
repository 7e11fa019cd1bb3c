/*
 * Checks that an animation runs its start and end actions at the right moment, whether a function
 * drives it or there is nothing to play. With a function, Play only hands over two callbacks and
 * the actions wait until these are called. With no function, or with a bare animator, both actions
 * run inside Play, which lets a window that uses such animations finish showing at once.
 */
#include "vantel/ui/GenericUIAnimation.h"

#include "UIFixture.h"
#include "platform/engine/GameObject.h"
#include "vantel/ui/GenericUIAnimator.h"
#include "vantel/ui/UIView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using GenericUIAnimationTest = UITest;

TEST_F(GenericUIAnimationTest, Play_HandsTheFunctionCallbacksThatRunTheActions)
{
    auto* view = engine::GameObject::Create("View")->AddComponent<UIView>();
    UIView* seen = nullptr;
    // The callbacks are kept outside the lambda so that the test can fire them by hand after Play
    // has returned.
    base::Action<> start;
    base::Action<> end;
    auto animation = GenericUIAnimation<UIView>::Create(
        view, AnimationAction<UIView>([&](UIView* target, base::Action<> onStart, base::Action<> onEnd) {
            seen = target;
            start = onStart;
            end = onEnd;
        }));
    std::vector<std::string> calls;
    animation->OnStart([&calls] { calls.push_back("start"); })->OnEnd([&calls] { calls.push_back("end"); });
    EXPECT_EQ(animation->Play(), animation.get());
    EXPECT_EQ(seen, view);
    // Play called the function but ran neither action itself.
    EXPECT_TRUE(calls.empty());
    start();
    end();
    // The second call must be ignored, so the list below holds a single end.
    end();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));

    // The test drops its pointer while end still holds the callback, so the callback must not rely
    // on the animation being alive.
    animation.reset();
    EXPECT_NO_THROW(end()) << "a callback outliving its animation does nothing";
}

TEST_F(GenericUIAnimationTest, NothingToPlay_RunsStartThenEndInsidePlay)
{
    std::vector<std::string> calls;
    auto animation = GenericUIAnimation<UIView>::Create(nullptr, {});
    // The actions are registered in reverse, which shows that their order comes from playing and
    // not from registration.
    animation->OnEnd([&calls] { calls.push_back("end"); })->OnStart([&calls] { calls.push_back("start"); });
    (void)animation->Play();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));

    auto* animator = engine::GameObject::Create("Animator")->AddComponent<GenericUIAnimator>();
    animator->OnStart([&calls] { calls.push_back("animator start"); })->OnEnd([&calls] {
        calls.push_back("animator end");
    });
    // A null result does not mean that nothing happened: the animator's actions have still run.
    // calls was not cleared, so the list below begins with the entries of the first animation.
    EXPECT_EQ(animator->Play(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end", "animator start", "animator end"}));
}

TEST_F(GenericUIAnimationTest, AsWindowAnimations_TheirStepsEnd)
{
    MakeGlobalManager();
    TestWindow* window = MakeWindow("Plain");
    window->SetEnterAnimation(GenericUIAnimation<UIView>::Create(window, {}));
    window->SetActivationAnimation(engine::GameObject::Create("Animator")->AddComponent<GenericUIAnimator>());
    // The log has to exist before Show, since the first state expected is CREATE_BEGIN.
    StateLog log(*window);
    auto showing = window->Show();
    // No frame is stepped after Show, so both empty animations must report their end during the
    // call itself.
    EXPECT_TRUE(showing.IsSucceeded());
    EXPECT_EQ(log.states,
              (std::vector<WindowState>{WindowState::CREATE_BEGIN, WindowState::CREATE_END, WindowState::VISIBLE,
                                        WindowState::ENTER_ANIMATION_BEGIN, WindowState::ENTER_ANIMATION_END,
                                        WindowState::ACTIVATION_ANIMATION_BEGIN, WindowState::ACTIVATION_ANIMATION_END,
                                        WindowState::ACTIVATED}));
}

} // namespace
} // namespace QX::Vantel::UI::testing
