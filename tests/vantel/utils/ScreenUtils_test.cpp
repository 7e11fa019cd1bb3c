/*
 * Follows the cached screen extents from a failed start, through the first successful computation,
 * to later changes that must have no effect. The order of the steps is part of the test: the
 * attempt without a camera has to come first, because the values stay fixed once computed. The
 * expected numbers derive from a 1080 by 1920 screen and a camera that shows y from -5 to 5.
 */
#include "vantel/utils/ScreenUtils.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/graphics/Camera.h"
#include "tests/platform/engine/EngineFixture.h"

#include <cmath>

namespace QX::Vantel::Utils {
namespace {

using engine::Vector2;
using engine::Vector3;

class ScreenUtilsTest : public engine::testing::EngineTest
{
protected:
    void TearDown() override
    {
        // The resolution is global, so it is reset here to keep it from reaching other tests.
        engine::Screen::Reset();
        EngineTest::TearDown();
    }

    // An orthographic main camera at the origin's front showing 10 world units of height.
    static engine::Camera* MakeMainCamera(float orthographicSize = 5.0f)
    {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The size is half the visible height, so the default of 5 shows ten units.
        camera->SetOrthographicSize(orthographicSize);
        return camera;
    }
};

// The values are computed once per process, so their whole life is one test.
TEST_F(ScreenUtilsTest, Extents_AreComputedOnceACameraExists_AndKeptThrough_LaterChanges)
{
    engine::Screen::SetResolution(1080, 1920);
    // Without a camera Init warns once and leaves the width at zero, but it must stay able to
    // succeed on a later call.
    ScreenUtils::Init();
    EXPECT_EQ(ScreenUtils::width(), 0.0f);
    EXPECT_EQ(CountLogs(engine::LogType::Warning), 1u);

    engine::Camera* camera = MakeMainCamera();
    ScreenUtils::Init();
    // Half the height times the aspect ratio: 5 * 1080 / 1920 = 2.8125.
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    EXPECT_EQ(ScreenUtils::initScreenWidth(), 1080);
    EXPECT_EQ(ScreenUtils::initScreenHeight(), 1920);
    EXPECT_FLOAT_EQ(ScreenUtils::ratio(), 0.5625f);
    EXPECT_NEAR(ScreenUtils::minX(), -halfWidth, 1e-4f);
    EXPECT_NEAR(ScreenUtils::maxX(), halfWidth, 1e-4f);
    EXPECT_NEAR(ScreenUtils::minY(), -5.0f, 1e-4f);
    EXPECT_NEAR(ScreenUtils::maxY(), 5.0f, 1e-4f);
    // In portrait, a 3:4 frame of the same height spans 3.75 units either side, a 9:16 one the screen.
    EXPECT_NEAR(ScreenUtils::minXFitAll(), -3.75f, 1e-4f);
    EXPECT_NEAR(ScreenUtils::maxXFitAll(), 3.75f, 1e-4f);
    EXPECT_NEAR(ScreenUtils::minXSeeAll(), -halfWidth, 1e-4f);
    EXPECT_NEAR(ScreenUtils::maxXSeeAll(), halfWidth, 1e-4f);
    EXPECT_NEAR(ScreenUtils::width(), 2.0f * halfWidth, 1e-4f);
    EXPECT_NEAR(ScreenUtils::height(), 10.0f, 1e-4f);
    EXPECT_NEAR(ScreenUtils::diagonal(), std::hypot(2.0f * halfWidth, 10.0f), 1e-4f);
    EXPECT_NEAR(ScreenUtils::halfDiagonal(), ScreenUtils::diagonal() * 0.5f, 1e-6f);

    // The input is clamped to -1 to 1 and scaled by the half height of 5: 5 acts like 1, -3 gives
    // -5 and 0.5 gives 2.5.
    EXPECT_FLOAT_EQ(ScreenUtils::GetProportionalY(5.0f), ScreenUtils::GetProportionalY(1.0f));
    EXPECT_NEAR(ScreenUtils::GetProportionalY(1.0f), 5.0f, 1e-4f);
    EXPECT_NEAR(ScreenUtils::GetProportionalY(-3.0f), -5.0f, 1e-4f);
    EXPECT_NEAR(ScreenUtils::GetProportionalY(0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(ScreenUtils::GetProportionalY(0.5f), 2.5f, 1e-4f);
    // A corner counts as inside, so the limits are inclusive. 5.1 lies above the top at 5, and -3
    // lies left of -2.8125.
    EXPECT_TRUE(ScreenUtils::IsWithinScreen(Vector2(ScreenUtils::maxX(), ScreenUtils::minY())));
    EXPECT_FALSE(ScreenUtils::IsWithinScreen(Vector2(0.0f, 5.1f)));
    EXPECT_FALSE(ScreenUtils::IsWithinScreen(Vector2(-3.0f, 0.0f)));

    engine::Random::InitState(42);
    for (int i = 0; i < 200; ++i) {
        const Vector2 any = ScreenUtils::randomPosition();
        EXPECT_TRUE(ScreenUtils::IsWithinScreen(any));
        // The frame reaches 3.75 to either side, beyond the screen's 2.8125, so these positions
        // are held to their own limits instead of IsWithinScreen.
        const Vector2 fit = ScreenUtils::randomPositionFitAll();
        EXPECT_GE(fit.x, -3.75f - 1e-4f);
        EXPECT_LE(fit.x, 3.75f + 1e-4f);
        const Vector2 see = ScreenUtils::randomPositionSeeAll();
        EXPECT_TRUE(ScreenUtils::IsWithinScreen(see));
    }
    // x is drawn before y from the shared generator.
    engine::Random::InitState(7);
    const float x = engine::Random::Range(ScreenUtils::minX(), ScreenUtils::maxX());
    const float y = engine::Random::Range(ScreenUtils::minY(), ScreenUtils::maxY());
    // Seeding again puts the generator back to the start, so randomPosition gets the same two
    // draws.
    engine::Random::InitState(7);
    EXPECT_EQ(ScreenUtils::randomPosition(), Vector2(x, y));

    // Later changes of resolution and camera are not followed.
    engine::Screen::SetResolution(1920, 1080);
    camera->SetOrthographicSize(50.0f);
    // A fresh computation would give a width of 1920 and a top of 50.
    EXPECT_EQ(ScreenUtils::initScreenWidth(), 1080);
    EXPECT_NEAR(ScreenUtils::maxY(), 5.0f, 1e-4f);
}

} // namespace
} // namespace QX::Vantel::Utils
