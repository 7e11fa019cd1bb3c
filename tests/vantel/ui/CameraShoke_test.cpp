#include "vantel/ui/CameraShoke.h"

#include "InterfaceHelpersFixture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"

#include <cmath>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Vector3;
using CameraShokeTest = InterfaceTest;

TEST_F(CameraShokeTest, ShakesForItsBudget_ThenRestsAtLocalZero)
{
    engine::Random::InitState(7);
    engine::GameObject* camera = engine::GameObject::Create("camera");
    auto* shake = engine::GameObject::Create("shaker")->AddComponent<CameraShoke>();
    shake->Init(camera);
    shake->Shoke(1, 0.15f, 1, {-0.1f, 0, 0.1f}, {1, 1, 1});
    EXPECT_EQ(camera->transform()->localPosition(), Vector3::zero()) << "Shoke only stores the settings";
    shake->UpdateShoke();

    // Each axis carries a third of its offset: at most (0.15 + 0.1) / 3 away from the origin.
    int moving = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const Vector3 p = camera->transform()->localPosition();
        if (p == Vector3::zero()) {
            break;
        }
        ++moving;
        EXPECT_LE(std::fabs(p.x), 0.25f / 3 + 1e-6f);
        EXPECT_LE(std::fabs(p.y), 0.15f / 3 + 1e-6f);
        EXPECT_LE(std::fabs(p.z), 0.25f / 3 + 1e-6f);
        Step(1, 1.0 / 60.0);
    }
    // About a second of frames: the routine's first step runs at once, within no frame, and rounding in
    // the budget may leave a sliver for one more.
    EXPECT_GE(moving, 60);
    EXPECT_LE(moving, 62);
    EXPECT_EQ(camera->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(shake->n_shake, 0.0f);
    EXPECT_EQ(shake->RunningCoroutineCount(), 0u);
}

TEST_F(CameraShokeTest, WithoutWeight_EndsAtOnceWhereItIs)
{
    engine::GameObject* camera = engine::GameObject::Create("camera");
    camera->transform()->SetLocalPosition({1, 2, 3});
    auto* shake = camera->AddComponent<CameraShoke>();
    shake->Init(camera);
    shake->Shoke(1, 0.15f, 1, {-0.1f, 0, 0.1f}, {0, 0, 0});
    shake->UpdateShoke();
    Step(3);
    EXPECT_EQ(camera->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(shake->RunningCoroutineCount(), 0u);
}

} // namespace
} // namespace QX::Vantel::UI::testing
