/*
 * Checks the VectorUtils functions with small values that can be worked out by hand. The tests
 * share no state, so their order does not matter. Many of them fix a convention that a caller
 * could easily get wrong: which way a rotation turns, whether a wrapped value starts at zero or at
 * the minimum, how halves and ties are settled, and when the result is NaN. Exact comparison is
 * used where a component is copied or cut, and a tolerance where arithmetic may round.
 */
#include "vantel/utils/VectorUtils.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using QX::Vantel::Utils::VectorUtils;

// The tolerance is needed for results built from sines and cosines, since a quarter turn in float
// seldom gives an exact zero.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The first form turns +x towards +z, and the second turns +x towards -z. The form with a centre
// turns like the second: the offset (2, 0) from the centre becomes (0, -2), which lands on x = 1
// and z = -1.
TEST(VectorUtilsTests, RotateInXZ_QuarterTurns_TurnOppositeWaysAndKeepY)
{
    ExpectNear(VectorUtils::Vector3RotateInXZ({1, 7, 0}, 90), {0, 7, 1});
    ExpectNear(VectorUtils::Vector3RotateInXZ2({1, 7, 0}, 90), {0, 7, -1});
    // The two forms undo each other.
    ExpectNear(VectorUtils::Vector3RotateInXZ2(VectorUtils::Vector3RotateInXZ({2, -1, 3}, 37), 37), {2, -1, 3});
    // Turned about the centre; the position's own y stays, not the centre's.
    ExpectNear(VectorUtils::PostionRotateInXZ({3, 5, 1}, {1, -9, 1}, 90), {1, 5, -1});
}

// The angle has a direction: from +z to +x is 90, so from +x to +z is the long way round, 270, and
// not 90 again.
TEST(VectorUtilsTests, GetRotationAngle_UnitVectors_MeasuresTheTurnInZeroTo360)
{
    // The length of each part that makes a diagonal in the XZ plane one unit long, as the function
    // requires.
    const float diagonal = std::sqrt(0.5f);
    struct Case
    {
        Vector3 dir;
        Vector3 aim;
        float expected;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 270},
        {{0, 0, 1}, {1, 0, 0}, 90},
        {{0, 0, 1}, {0, 0, 1}, 0},
        {{0, 0, 1}, {0, 0, -1}, 180},
        {{0, 0, 1}, {diagonal, 0, diagonal}, 45},
        {{0, 0, 1}, {-diagonal, 0, diagonal}, 315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.z);
        EXPECT_NEAR(VectorUtils::GetRotationAngle(c.dir, c.aim), c.expected, 1e-3f);
    }
    // Both inputs must have length one. These have a dot product of 6, which is not the cosine of
    // an angle, and the result is NaN even though they point the same way.
    EXPECT_TRUE(std::isnan(VectorUtils::GetRotationAngle({2, 0, 0}, {3, 0, 0})));
}

// WrapAngle takes any number of turns off and stays below 360, so whole turns give 0 from both
// signs. ClampAngle corrects by a single turn at most before it applies the limits.
TEST(VectorUtilsTests, AngleHelpers_Table_WrapAndClampAsDocumented)
{
    EXPECT_FLOAT_EQ(VectorUtils::WrapAngle(-30), 330);
    EXPECT_FLOAT_EQ(VectorUtils::WrapAngle(720), 0);
    EXPECT_FLOAT_EQ(VectorUtils::WrapAngle(-720), 0);
    EXPECT_FLOAT_EQ(VectorUtils::WrapAngle(359.5f), 359.5f);

    // Brought once from either side, then clamped.
    EXPECT_FLOAT_EQ(VectorUtils::ClampAngle(-400, -90, 90), -40);
    EXPECT_FLOAT_EQ(VectorUtils::ClampAngle(370, -90, 90), 10);
    // One turn takes -800 to -440 and no further. The limits are wide enough to leave that value
    // alone and make it visible.
    EXPECT_FLOAT_EQ(VectorUtils::ClampAngle(-800, -1000, 1000), -440);

    // The allowed range is moved by the offset and up one full turn: -45 to 45 becomes 315 to 405,
    // or 405 to 495 with an offset of 90. So 10 gives 370, 90 becomes 450 and stops at 405, and
    // -90 becomes 270 and is raised to 315.
    struct Case
    {
        float angle;
        float min;
        float max;
        float offset;
        float expected;
    } cases[] = {
        {10, -45, 45, 0, 370},  {90, -45, 45, 0, 405},   {-90, -45, 45, 0, 315},
        {350, -45, 45, 0, 350}, {100, -45, 45, 90, 460}, {200, -45, 45, 90, 495},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(VectorUtils::ClampRotation(c.angle, c.min, c.max, c.offset), c.expected);
    }
}

TEST(VectorUtilsTests, WrapAngle_HugeOrInfiniteNegative_Finishes)
{
    // Adding 360 cannot move these values; the wrap must still finish.
    const float wrapped = VectorUtils::WrapAngle(-1e30f);
    EXPECT_GE(wrapped, 0.0f);
    EXPECT_LT(wrapped, 360.0f);
    // An infinite angle has no remainder within a turn. NaN is returned, and ClampRotation passes
    // it on instead of settling on one of its limits.
    EXPECT_TRUE(std::isnan(VectorUtils::WrapAngle(-std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(VectorUtils::ClampRotation(-std::numeric_limits<float>::infinity(), -45, 45)));
}

// The component with the largest size is kept with its sign and length, so the result is not a
// unit vector. On a tie the earlier axis wins: x before y in the first row, y before z in the
// second.
TEST(VectorUtilsTests, AlignAndSign_Table_PickAxesAndSigns)
{
    struct Case
    {
        Vector3 v;
        Vector3 aligned;
    } cases[] = {
        {{3, -3, 1}, {3, 0, 0}},
        {{1, -3, 3}, {0, -3, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{1, 2, -5}, {0, 0, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y << "," << c.v.z);
        const Vector3 aligned = VectorUtils::AlignToNearestWorldAxis(c.v);
        EXPECT_EQ(aligned.x, c.aligned.x);
        EXPECT_EQ(aligned.y, c.aligned.y);
        EXPECT_EQ(aligned.z, c.aligned.z);
    }
    // Zero counts as positive here, so no component of the result is ever 0.
    const Vector3 sign = VectorUtils::Sign({0, -2, 5});
    EXPECT_EQ(sign.x, 1);
    EXPECT_EQ(sign.y, -1);
    EXPECT_EQ(sign.z, 1);
}

// Snapping rounds halves to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Floor and ceil
// follow the number line for negative values too: -7 on a grid of 5 goes down to -10 or up to -5.
// The offset is added after rounding and so moves the result off the grid, as in 10 + 1 = 11.
TEST(VectorUtilsTests, GridForms_Table_RoundFloorAndCeilPerComponent)
{
    ExpectNear(VectorUtils::SnapToGrid({2.5f, 3.5f, -2.5f}, 1, 1, 1), {2, 4, -2});
    ExpectNear(VectorUtils::SnapToGrid({2.5f, 3.5f, -2.5f}, 1, 1, 1, 0.1f, 0, 0), {2.1f, 4, -2});
    ExpectNear(VectorUtils::SnapToGrid({7, 7, 7}, 5, 2, 0.5f), {5, 8, 7});
    ExpectNear(VectorUtils::FloorToGrid({7, -7, 7.4f}, 5, 5, 0.5f), {5, -10, 7});
    ExpectNear(VectorUtils::CeilToGrid({7, -7, 7.4f}, 5, 5, 0.5f, 1, 1, 1), {11, -4, 8.5f});
    // A cell size of zero divides 0 by 0. The x component becomes NaN and no exception is thrown.
    EXPECT_TRUE(std::isnan(VectorUtils::SnapToGrid({0, 1, 1}, 0, 1, 1).x));
}

// In y, -1 in a range of length 4 comes round to 3. In z, 5 equals the length and so starts again
// at 0.
TEST(VectorUtilsTests, WrapVector_PerComponent_LiesFromZeroToTheRangeLength)
{
    // Each component wraps into [0, max - min): min is not added back.
    ExpectNear(VectorUtils::WrapVector({12, -1, 5}, {10, 0, 0}, {20, 4, 5}), {2, 3, 0});
}

TEST(VectorUtilsTests, Conversions_Table_CutTowardZeroAndKeepOrder)
{
    const Vector2Int v2i = VectorUtils::ToV2I(Vector3(1.9f, -1.9f, 7));
    EXPECT_EQ(v2i, Vector2Int(1, -1));
    EXPECT_EQ(VectorUtils::ToV2I(Vector2(-0.5f, 2.99f)), Vector2Int(0, 2));
    // 1e20 does not fit in 32 bits and is held at the largest integer. A bare cast would be
    // undefined behaviour in C++.
    EXPECT_EQ(VectorUtils::ToV3I({-3.7f, 3.7f, 1e20f}), Vector3Int(-3, 3, std::numeric_limits<int32_t>::max()));
    ExpectNear(VectorUtils::ToV3(Vector2Int(2, 3), 5), {2, 3, 5});
    ExpectNear(VectorUtils::ToV3(Vector2(2, 3)), {2, 3, 0});
    EXPECT_EQ(VectorUtils::SetY(Vector3Int(1, 2, 3), 9), Vector3Int(1, 9, 3));
    ExpectNear(VectorUtils::SetZ(Vector3(1, 2, 3), 9), {1, 2, 9});

    // The pair is read as lower and upper end in that order, so a reversed pair contains nothing.
    // Both ends belong to the range.
    EXPECT_FALSE(VectorUtils::Contains({5, 1}, 3));
    EXPECT_TRUE(VectorUtils::Contains({1, 5}, 5));
    EXPECT_TRUE(VectorUtils::Contains({1, 5}, 1));
}

// GetMinMax writes its result back into both arguments and sorts each component by itself, so
// afterwards a and b may equal neither of the vectors that went in.
TEST(VectorUtilsTests, MinMaxAndClamp_ComponentWise_MixComponents)
{
    Vector3 a(1, 5, -2);
    Vector3 b(3, 0, -4);
    VectorUtils::GetMinMax(a, b);
    ExpectNear(a, {1, 0, -4});
    ExpectNear(b, {3, 5, -2});
    ExpectNear(VectorUtils::Clamp(Vector3(-1, 5, 2), {0, 0, 0}, {3, 3, 3}), {0, 3, 2});
    const Vector2 clamped = VectorUtils::Clamp(Vector2(-1, 5), {0, 0}, {3, 3});
    EXPECT_EQ(clamped.x, 0);
    EXPECT_EQ(clamped.y, 3);
}

TEST(VectorUtilsTests, MoveTowards_IntegerForm_CutsTheFloatResult)
{
    // From (0, 0) toward (10, 10) by 5: (3.54, 3.54) cut to (3, 3); never past the target.
    EXPECT_EQ(VectorUtils::MoveTowards(Vector2Int(0, 0), Vector2Int(10, 10), 5), Vector2Int(3, 3));
    // The target is 2 away and the step is 5, so the move ends exactly on the target.
    EXPECT_EQ(VectorUtils::MoveTowards(Vector2Int(0, 0), Vector2Int(-2, 0), 5), Vector2Int(-2, 0));
    const Vector2 moved = VectorUtils::MoveTowards(Vector2(0, 0), Vector2(0, 10), 4);
    EXPECT_FLOAT_EQ(moved.y, 4);
}

// The angles turn the forward axis +z: 90 about y gives +x, and -90 about x points straight up.
TEST(VectorUtilsTests, DirectionAndDistance_EulerAndScaledAxes_FollowTheRotation)
{
    ExpectNear(VectorUtils::VectorToWorldDirection(0, 90, 0), {1, 0, 0});
    ExpectNear(VectorUtils::VectorToWorldDirection(Vector3(-90, 0, 0)), {0, 1, 0});
    // Only x counts when the other axes are scaled away.
    EXPECT_FLOAT_EQ(VectorUtils::DistanceScale({0, 0, 0}, {3, 4, 12}, 1, 0, 0), 3);
    // The scales default to 1, which gives the ordinary distance: the root of 9 + 16 + 144 is 13.
    EXPECT_FLOAT_EQ(VectorUtils::DistanceScale({0, 0, 0}, {3, 4, 12}), 13);
    ExpectNear(VectorUtils::MidPoint({0, 2, 4}, {2, 2, 0}), {1, 2, 2});
}

} // namespace
