/*
 * Fixes the rotation conventions: angles in degrees, Euler turns applied z, then x, then y, and
 * products that apply the right operand first. Expected values come from single-axis turns or from
 * axes whose image is known. Since q and -q describe one rotation, most comparisons go through the
 * sign-blind ExpectSameRotation or through the effect on a vector. Degenerate inputs, such as zero
 * vectors, opposite directions and gimbal lock, must still give usable rotations.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same rotation: q and -q both count.
void ExpectSameRotation(Quaternion actual, Quaternion expected)
{
    // For unit quaternions the absolute dot product is the cosine of half the angle between the
    // rotations, so 0.99999 admits a difference of about half a degree. Quaternions that are not
    // of unit length would make this check meaningless.
    EXPECT_GT(std::fabs(Quaternion::Dot(actual, expected)), 0.99999f)
        << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w;
}

TEST(QuaternionEuler, Order_ZThenXThenY)
{
    struct Case
    {
        Vector3 euler;
    };
    // The rows include negative angles, angles past 180 and a pitch of exactly 90, since building
    // a rotation from Euler angles has to work for all of them.
    const Case cases[] = {{{30.0f, 0.0f, 0.0f}},
                          {{10.0f, 20.0f, 30.0f}},
                          {{-45.0f, 120.0f, 75.0f}},
                          {{90.0f, 45.0f, 10.0f}},
                          {{200.0f, -30.0f, 359.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        const Quaternion expected = Quaternion::AngleAxis(c.euler.y, Vector3::up()) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::right()) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::forward());
        ExpectSameRotation(Quaternion::Euler(c.euler), expected);
        // Applied one at a time: z first, y last.
        const Vector3 point(0.3f, -1.2f, 2.0f);
        // The brackets make each turn act on a vector and not on another quaternion, so this check
        // does not depend on the quaternion product used above.
        const Vector3 stepwise = Quaternion::AngleAxis(c.euler.y, Vector3::up()) *
                                 (Quaternion::AngleAxis(c.euler.x, Vector3::right()) *
                                  (Quaternion::AngleAxis(c.euler.z, Vector3::forward()) * point));
        ExpectNear(Quaternion::Euler(c.euler) * point, stepwise, 1e-4f);
    }
}

TEST(QuaternionEuler, EulerAngles_RoundTripIntoZeroTo360)
{
    struct Case
    {
        Vector3 euler;
        Vector3 expected;
    };
    // Angles come back in [0, 360), so -10 reads 350 and 735 reads 15. A pitch past 90 has a
    // second description: 100 about x equals 80 about x with y and z both turned by 180.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-10.0f, 0.0f, 0.0f}, {350.0f, 0.0f, 0.0f}},
        {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
        {{45.0f, 200.0f, 300.0f}, {45.0f, 200.0f, 300.0f}},
        {{0.0f, 0.0f, 720.0f + 15.0f}, {0.0f, 0.0f, 15.0f}},
        {{85.0f, 10.0f, 5.0f}, {85.0f, 10.0f, 5.0f}},
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}}, // the same turn, x kept within +-90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        const Vector3 angles = Quaternion::Euler(c.euler).eulerAngles();
        ExpectNear(angles, c.expected, 2e-3f);
        for (float a : {angles.x, angles.y, angles.z}) {
            // The tolerance above would accept -0.001 for 0 or a full 360 in place of 359.999, so
            // the range is checked on its own.
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(QuaternionEuler, GimbalLock_AnglesStillRebuildTheRotation)
{
    // With x at +90 or -90 the y and z turns share one axis, so their separate values cannot be
    // recovered. The z angle is reported as exactly 0 and y takes up the whole turn: (90, 30, 20)
    // is the same rotation as (90, 10, 0), and (-90, 10, 50) the same as (-90, 60, 0).
    for (const Vector3 euler :
         {Vector3(90.0f, 30.0f, 20.0f), Vector3(-90.0f, 10.0f, 50.0f), Vector3(90.0f, 0.0f, 0.0f)}) {
        SCOPED_TRACE(testing::Message() << euler.x << ", " << euler.y << ", " << euler.z);
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 angles = q.eulerAngles();
        EXPECT_EQ(angles.z, 0.0f);
        ExpectSameRotation(Quaternion::Euler(angles), q);
    }
}

TEST(QuaternionRotate, TimesVector_TurnsAxesAsExpected)
{
    struct Case
    {
        Quaternion rotation;
        Vector3 point;
        Vector3 expected;
    };
    // Positive turns follow a left-handed frame: 90 about y takes forward to right, and 90 about x
    // takes forward to down. A turn of 120 about the diagonal passes x to y, y to z and z to x. A
    // zero axis defines no turn and must act as the identity.
    const Case cases[] = {
        {Quaternion::identity(), {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}},
        {Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::forward(), Vector3::right()},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::forward(), Vector3::down()},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(180.0f, Vector3::up()), {1.0f, 2.0f, 3.0f}, {-1.0f, 2.0f, -3.0f}},
        {Quaternion::AngleAxis(120.0f, {1.0f, 1.0f, 1.0f}), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(90.0f, Vector3::zero()), {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected.x << ", " << c.expected.y << ", " << c.expected.z);
        ExpectNear(c.rotation * c.point, c.expected, 1e-5f);
        // Turning back must restore the original point, which also catches a rotation that changes
        // lengths.
        ExpectNear(Quaternion::Inverse(c.rotation) * (c.rotation * c.point), c.point, 1e-5f);
    }
}

TEST(QuaternionRotate, Product_AppliesRightOperandFirst)
{
    const Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::up());
    const Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::right());
    // pitch turns forward to down, yaw leaves down alone.
    ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down(), 1e-5f);
    // yaw turns forward to right, pitch leaves right alone.
    ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right(), 1e-5f);
    EXPECT_TRUE(yaw * Quaternion::Inverse(yaw) == Quaternion::identity());
}

TEST(QuaternionDirections, FromToAndLookRotation_HitTheTargetDirection)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
    };
    // Opposite directions are the hard case: their cross product is zero and gives no axis, so
    // some perpendicular axis has to be chosen. Equal directions have a zero cross product as
    // well, but need no turn.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()},   {Vector3::up(), {1.0f, 1.0f, 0.0f}},
        {Vector3::right(), Vector3::left()},     // opposite
        {Vector3::up(), Vector3::down() * 2.0f}, // opposite, and not unit
        {{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}}, {{0.2f, -0.7f, 0.1f}, {-3.0f, 0.5f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << ", " << c.from.y << ", " << c.from.z << " -> " << c.to.x << ", "
                                        << c.to.y << ", " << c.to.z);
        // A rotation keeps length, so both sides are normalized and the check is about direction
        // alone.
        ExpectNear(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized(), 1e-5f);
        const Quaternion look = Quaternion::LookRotation(c.to);
        ExpectNear(look * Vector3::forward(), c.to.normalized(), 1e-5f);
    }
}

TEST(QuaternionDirections, LookRotation_KeepsUpAndHandlesDegenerateInput)
{
    // Equal x and z parts point halfway between forward and right, which is a yaw of 45 degrees.
    // The vector is not of unit length on purpose of the input, and the rotation must not depend
    // on that.
    const Vector3 forward(1.0f, 0.0f, 1.0f);
    const Quaternion look = Quaternion::LookRotation(forward, Vector3::up());
    ExpectNear(look * Vector3::up(), Vector3::up(), 1e-5f);
    ExpectSameRotation(look, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // A tilted up vector is projected onto the plane normal to forward.
    const Quaternion tilted = Quaternion::LookRotation(Vector3::forward(), {1.0f, 1.0f, 0.0f});
    // The up vector here is already at a right angle to forward, so projection leaves it alone and
    // normalizing is all that changes it.
    ExpectNear(tilted * Vector3::up(), Vector3(1.0f, 1.0f, 0.0f).normalized(), 1e-5f);
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
    // With forward parallel to up the roll is undefined, so the test asks just for the forward
    // direction.
    ExpectNear(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up(), 1e-5f);
}

TEST(QuaternionInterpolation, SlerpLerpRotateTowards_ShortArcAndClamped)
{
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::up());
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up()));
    // Slerp clamps t to 1 and stops at b, while the unclamped form below carries on to twice the
    // 90 degrees.
    ExpectSameRotation(Quaternion::Slerp(a, b, 1.5f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180.0f, Vector3::up()));
    // Halfway, normalized linear blending meets the spherical path by symmetry; at other values of
    // t the two may differ, so 0.5 is the value that can be compared.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up()));
    // The same rotation written as -b: still the short way, not 270 degrees round.
    const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up()));
    ExpectSameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up()));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-2f);
    // The sign of a quaternion must not count as distance: the plain dot product is negative here,
    // and without its absolute value the angle would read 270.
    EXPECT_NEAR(Quaternion::Angle(a, negated), 90.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-2f);
    // The step of 120 is larger than the 90 degrees between the two, so the result stops at b.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 120.0f), b);
}

TEST(QuaternionNormalize, ZeroAndScaled_GiveIdentityAndUnitLength)
{
    EXPECT_TRUE(Quaternion::Normalize({0.0f, 0.0f, 0.0f, 0.0f}) == Quaternion::identity());
    // The length is the square root of 8; dividing by it leaves y and w at about 0.7071, the sine
    // and cosine of 45 degrees, which is a 90 degree turn about y.
    const Quaternion scaled(0.0f, 2.0f, 0.0f, 2.0f);
    const Quaternion unit = scaled.normalized();
    EXPECT_NEAR(Quaternion::Dot(unit, unit), 1.0f, 1e-6f);
    ExpectSameRotation(unit, Quaternion::AngleAxis(90.0f, Vector3::up()));
    // Equality compares the components with their sign, so two quaternions for the same rotation
    // can be unequal; use the absolute dot product to compare rotations.
    EXPECT_FALSE(unit == Quaternion(-unit.x, -unit.y, -unit.z, -unit.w));
    EXPECT_THROW((void)unit[4], base::IndexOutOfRangeException);
}

} // namespace
} // namespace engine
