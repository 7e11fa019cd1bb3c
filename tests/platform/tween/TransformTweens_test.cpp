/*
 * Runs the shortcut tweens on scene objects and UI graphics and checks the values they leave
 * there. A plain Step is 0.125 s, so most tests look at the middle or the end of a tween;
 * rotation, punch and shake are sampled in much finer steps, because what matters happens between
 * those points. Most tweens set a linear ease, so that the expected value follows from the elapsed
 * fraction.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/tween/TweenFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace tween::testing {

namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

class ShortcutTweens : public TweenTest
{
};

TEST_F(ShortcutTweens, OneAxisMove_LeavesTheOtherAxes)
{
    engine::Transform* parent = MakeObject("parent");
    // The offset tells world from local space: a local x of 5 is a world x of 15.
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    engine::Transform* object = MakeObject();
    object->SetParent(parent, false);
    object->SetLocalPosition({1.0f, 2.0f, 3.0f});
    TransformTweens::MoveY(*object, 8.0f, 0.5f).SetEase(Ease::Linear);
    // Runs together with the move above. A tween that wrote back all three axes would undo the
    // other's work.
    TransformTweens::LocalMoveX(*object, 5.0f, 0.5f).SetEase(Ease::Linear);
    Step(4);
    ExpectNear(object->localPosition(), {5.0f, 8.0f, 3.0f});
}

TEST_F(ShortcutTweens, RelativeRotation_TurnsThroughWholeTurns)
{
    engine::Transform* wheel = MakeObject();
    // Five whole turns and three eighths, clockwise, as a prize wheel lands on its fourth face of eight.
    TransformTweens::LocalRotate(*wheel, {0.0f, 0.0f, -1935.0f}, 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear);
    // Euler angles wrap at 360, so the end angle alone cannot show the whole turns. The test adds
    // up the change of each step instead: 1935 / 64 is about 30 degrees, well below the 180 at
    // which DeltaAngle would take the other direction.
    float previous = 0.0f;
    float turned = 0.0f;
    for (int i = 0; i < 64; ++i) {
        Step(1, 1.0 / 64.0);
        const float angle = wheel->localEulerAngles().z;
        turned += engine::Mathf::DeltaAngle(previous, angle);
        previous = angle;
    }
    EXPECT_NEAR(turned, -1935.0f, 0.05f);
    // -1935 plus six turns of 360 is 225.
    EXPECT_NEAR(wheel->localEulerAngles().z, 225.0f, 0.05f);
}

TEST_F(ShortcutTweens, FastRotation_TakesTheShorterWay)
{
    engine::Transform* object = MakeObject();
    object->SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    TransformTweens::LocalRotate(*object, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
    // Half way along the 20 degrees from 350 through 0 to 10. The long way round would be at 180
    // here.
    Step(4);
    // Compared through DeltaAngle, because the angle may read as 0 or as just under 360.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, object->localEulerAngles().z), 0.0f, 1e-3f);
}

TEST_F(ShortcutTweens, Punch_SwingsBothWays_AndEndsWhereItStarted)
{
    for (const float elasticity : {0.0f, 1.0f}) {
        SCOPED_TRACE(elasticity);
        engine::Transform* object = MakeObject();
        object->SetLocalScale(engine::Vector3::one());
        TransformTweens::PunchScale(*object, {0.5f, 0.5f, 0.5f}, 0.5f, 4, elasticity);
        float lowest = 1.0f;
        float highest = 1.0f;
        // Sixty-four samples across the 0.5 s, enough to catch the peaks of the swings.
        for (int i = 0; i < 64; ++i) {
            Step(1, 0.5 / 64.0);
            lowest = std::min(lowest, object->localScale().x);
            highest = std::max(highest, object->localScale().x);
        }
        ExpectNear(object->localScale(), engine::Vector3::one());
        // The full punch would reach 1.5; the bound leaves room for a peak that falls between
        // samples or is weaker.
        EXPECT_GT(highest, 1.3f);
        if (elasticity == 0.0f) {
            EXPECT_GE(lowest, 1.0f - 1e-5f) << "no swing behind the start";
        } else {
            EXPECT_LT(lowest, 0.8f);
        }
        // Removes the object at once, so the next elasticity starts with a new one.
        engine::Object::DestroyImmediate(object->gameObject());
    }
}

TEST_F(ShortcutTweens, Shake_StaysWithinItsStrength_AndEndsWhereItStarted)
{
    // A fixed seed makes the shake repeatable, which the lower bound on its width depends on.
    engine::Random::InitState(7);
    engine::Transform* object = MakeObject();
    object->SetLocalPosition({100.0f, 50.0f, 0.0f});
    TransformTweens::ShakePosition(*object, 1.0f, {10.0f, 10.0f, 0.0f}, 10, 90.0f);
    float widest = 0.0f;
    for (int i = 0; i < 80; ++i) {
        Step(1, 1.0 / 80.0);
        const engine::Vector3 offset = object->localPosition() - engine::Vector3(100.0f, 50.0f, 0.0f);
        // The strength on z is 0, so that axis must not move at all, not even by rounding.
        EXPECT_EQ(offset.z, 0.0f);
        widest = std::max(widest, offset.magnitude());
    }
    // The strength limits the length of the offset, not each axis alone: 10 on both axes at once
    // would be about 14.1.
    EXPECT_LE(widest, 10.0f + 1e-4f);
    EXPECT_GT(widest, 5.0f);
    ExpectNear(object->localPosition(), {100.0f, 50.0f, 0.0f});
}

TEST_F(ShortcutTweens, CatmullRomPath_PassesThroughEveryWaypoint_AtAnEvenSpeed)
{
    engine::Transform* object = MakeObject();
    // The object's own position at the origin is the first point of the path and is not listed.
    // Both stretches are 10 long, so at an even speed half the time ends on the first waypoint.
    const std::vector<engine::Vector3> waypoints = {{10.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}};
    TransformTweens::Path(*object, waypoints, 1.0f, PathType::CatmullRom, 10).SetEase(Ease::Linear);
    Step(4);
    ExpectNear(object->position(), {10.0f, 0.0f, 0.0f}, 1e-3f);
    Step(4);
    ExpectNear(object->position(), {20.0f, 0.0f, 0.0f});
}

TEST_F(ShortcutTweens, BezierPointsAsPath_EndOnTheLastPoint)
{
    // Twenty points of a quadratic curve from (0, 0) through the control point (5, 5) to (10, 0).
    std::vector<engine::Vector3> points;
    // Starts at 1, because the point for t = 0 is where the object already stands.
    for (int i = 1; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        const engine::Vector3 a = engine::Vector3::LerpUnclamped({0, 0, 0}, {5, 5, 0}, t);
        const engine::Vector3 b = engine::Vector3::LerpUnclamped({5, 5, 0}, {10, 0, 0}, t);
        points.push_back(engine::Vector3::LerpUnclamped(a, b, t));
    }
    // For t = 0.05 the two inner points are (0.25, 0.25) and (5.25, 4.75), and a twentieth of the
    // way between them is (0.5, 0.475).
    ExpectNear(points.front(), {0.5f, 0.475f, 0.0f});
    engine::Transform* object = MakeObject();
    // Flash without parameters makes a single stroke, so the tween is half way at half time and
    // ends on the last point.
    TransformTweens::Path(*object, points, 0.5f, PathType::CatmullRom, 10).SetEase(Ease::Flash);
    Step(2);
    // The middle of the curve is (5, 2.5), while the straight line between its ends stays at y =
    // 0.
    EXPECT_GT(object->position().y, 2.0f) << "on the arc, not the chord";
    Step(2);
    ExpectNear(object->position(), {10.0f, 0.0f, 0.0f});
}

TEST_F(ShortcutTweens, GraphicAndGroup_Fade_AndTint)
{
    engine::GameObject* go = engine::GameObject::Create("panel");
    ui::RectTransform::GetOrAdd(*go);
    auto* group = go->AddComponent<ui::CanvasGroup>();
    auto* image = go->AddComponent<ui::Image>();
    GraphicTweens::Fade(*group, 0.0f, 0.5f).SetEase(Ease::Linear);
    GraphicTweens::Color(*image, engine::Color(1.0f, 0.0f, 0.0f, 0.0f), 0.5f).SetEase(Ease::Linear);
    Step(2);
    // Group alpha, green and image alpha go from 1 to 0 in 0.5 s, so they stand at 0.5 after 0.25
    // s.
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    // Starts while the colour tween is still taking the same alpha down to 0. Both write it in
    // each remaining frame and end together, so the result depends on which one writes last.
    GraphicTweens::Fade(*image, 1.0f, 0.25f).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f) << "the later tween of one value wins";
    // The fade writes alpha alone, so the colour tween still brings green to 0.
    EXPECT_FLOAT_EQ(image->color().g, 0.0f);
}

TEST_F(ShortcutTweens, IntegerTween_CountsInWholeSteps)
{
    std::vector<int32_t> shown;
    int32_t number = 0;
    // OnUpdate runs after the setter, so the first number noted is 31 and not the starting 0.
    Tweens::To<int32_t>([&] { return number; }, [&](int32_t v) { number = v; }, 250, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { shown.push_back(number); });
    Step(8);
    // Each step adds 31.25 to the exact value, which is then rounded to the nearest whole number:
    // 93.75 shows as 94. Halves go to the even neighbour, so 62.5 gives 62 and 187.5 gives 188.
    EXPECT_EQ(shown, (std::vector<int32_t>{31, 62, 94, 125, 156, 188, 219, 250}));
}

} // namespace tween::testing
