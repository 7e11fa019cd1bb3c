/*
 * Checks when a cross-fade is started and what progress is reported, using a real animator whose
 * time moves only through Step. The fixture gives it two looping clips of different length, so
 * positions in the two can be told apart. Each case continues from the time left by the one
 * before, so the order of the steps matters.
 */
#include "vantel/utils/AnimatorUtils.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/RegisterTypes.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "tests/support/AssetTest.h"

namespace QX::Vantel::Runtime::Utils {
namespace {

// An animator in Idle (1 s, looping) that can cross-fade to Run (2 s, looping).
class AnimatorUtilsTest : public engine::testing::AssetTest
{
protected:
    void RegisterTypes() override { engine::RegisterAnimTypes(engine::TypeRegistry::Main()); }

    void SetUp() override
    {
        AssetTest::SetUp();
        engine::AnimatorController* controller = Own(engine::AnimatorController::Create("runner"));
        controller->AddState("Idle", Own(engine::AnimationClip::Create("idle", 1.0f, engine::WrapMode::Loop)));
        controller->AddState("Run", Own(engine::AnimationClip::Create("run", 2.0f, engine::WrapMode::Loop)));
        animator = engine::GameObject::Create("runner")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }

    // Reads the next state, the one a fade is heading for; Run becomes the current state only when
    // the fade is over.
    bool CrossingTo(const char* state) { return animator->GetNextAnimatorStateInfo(0).IsName(state); }

    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorUtilsTest, CustomCrossFade_StartsOnlyTowardAnotherState)
{
    // Already in Idle: nothing starts.
    AnimatorUtils::CustomCrossFade(animator, "Idle");
    EXPECT_FALSE(animator->IsInTransition(0));
    // With no fade running, progress reads as complete.
    EXPECT_EQ(AnimatorUtils::GetCrossFadeProgress(animator), 1.0f);

    Step(2); // 0.25 s into Idle
    AnimatorUtils::CustomCrossFade(animator, "Run", 0, 0.5f);
    ASSERT_TRUE(CrossingTo("Run"));
    // This is Idle's position, 0.25 s of its 1 s clip. The share of the fade already done would be
    // 0 at this point.
    EXPECT_NEAR(AnimatorUtils::GetCrossFadeProgress(animator), 0.25f, 1e-5f);

    // Already crossing to Run: the running fade is left alone, its time going on.
    Step(1);
    AnimatorUtils::CustomCrossFade(animator, "Run", 0, 0.1f);
    EXPECT_TRUE(CrossingTo("Run"));
    // One step is 0.125 s, so Idle has moved from 0.25 to 0.375.
    EXPECT_NEAR(AnimatorUtils::GetCrossFadeProgress(animator), 0.375f, 1e-5f);

    // Five steps since the start make 0.625 s, more than the 0.5 s asked for.
    Step(4); // the half-second fade is over
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_EQ(AnimatorUtils::GetCrossFadeProgress(animator), 1.0f);

    EXPECT_THROW(AnimatorUtils::CustomCrossFade(nullptr, "Run"), base::NullReferenceException);
}

} // namespace
} // namespace QX::Vantel::Runtime::Utils
