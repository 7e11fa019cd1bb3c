/*
 * Pins down the geometry of an axis-aligned box: containment, corners, growth, overlap and
 * distance. The tests share one fixture box, which is built anew for each test, so those that
 * change it do not affect the others. Within a test the changes add up, and later expectations
 * build on earlier calls.
 */
#include "platform/engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A box from (-1, 0, 2) to (3, 2, 8).
class BoundsTest : public testing::Test
{
protected:
    // The arguments are the centre and the full size, so each side lies half the size away: in x,
    // 1 - 2 = -1 and 1 + 2 = 3.
    Bounds box{{1.0f, 1.0f, 5.0f}, {4.0f, 2.0f, 6.0f}};
};

TEST_F(BoundsTest, Contains_FacesEdgesAndCornersInside)
{
    struct Case
    {
        Vector3 point;
        bool inside;
    };
    // The faces belong to the box, yet a point only 0.0001 beyond one is already outside, so any
    // tolerance must be smaller than that.
    const Case cases[] = {
        {{1.0f, 1.0f, 5.0f}, true},  // centre
        {{-1.0f, 1.0f, 5.0f}, true}, // min x face
        {{3.0f, 1.0f, 5.0f}, true},  // max x face
        {{1.0f, 2.0f, 8.0f}, true},  // edge
        {{-1.0f, 0.0f, 2.0f}, true}, // min corner
        {{3.0f, 2.0f, 8.0f}, true},  // max corner
        {{3.0001f, 1.0f, 5.0f}, false}, {{1.0f, -0.0001f, 5.0f}, false}, {{1.0f, 1.0f, 8.001f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
        EXPECT_EQ(box.Contains(c.point), c.inside);
    }
}

TEST_F(BoundsTest, Corners_FollowCentreAndSize)
{
    EXPECT_EQ(box.min(), Vector3(-1.0f, 0.0f, 2.0f));
    EXPECT_EQ(box.max(), Vector3(3.0f, 2.0f, 8.0f));
    EXPECT_EQ(box.extents(), Vector3(2.0f, 1.0f, 3.0f));
    // Moving one corner recomputes centre and size: from (0, 0, 0) to (3, 2, 8) the centre is
    // (1.5, 1, 4).
    box.SetMin({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(box.max(), Vector3(3.0f, 2.0f, 8.0f)); // the other corner stays
    EXPECT_EQ(box.center(), Vector3(1.5f, 1.0f, 4.0f));
    box.SetMax({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(box.min(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.size(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(BoundsTest, Encapsulate_GrowsOnlyWhereNeeded)
{
    box.Encapsulate(Vector3(0.0f, 5.0f, 3.0f)); // inside in x and z, above in y
    EXPECT_EQ(box.min(), Vector3(-1.0f, 0.0f, 2.0f));
    EXPECT_EQ(box.max(), Vector3(3.0f, 5.0f, 8.0f));
    // This box reaches from -11 to -9 in x and lies within the current one in y and z, so only the
    // lower x moves.
    box.Encapsulate(Bounds({-10.0f, 1.0f, 5.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(box.min(), Vector3(-11.0f, 0.0f, 2.0f));
    EXPECT_EQ(box.max(), Vector3(3.0f, 5.0f, 8.0f));

    Bounds empty;
    empty.Encapsulate(Vector3(2.0f, -2.0f, 0.0f));
    // The empty box at the origin is a point that takes part: the result spans both.
    EXPECT_EQ(empty.min(), Vector3(0.0f, -2.0f, 0.0f));
    EXPECT_EQ(empty.max(), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(BoundsTest, Expand_AddsToSizeHalfEachSide)
{
    box.Expand(2.0f);
    EXPECT_EQ(box.size(), Vector3(6.0f, 4.0f, 8.0f));
    EXPECT_EQ(box.center(), Vector3(1.0f, 1.0f, 5.0f));
    // A negative amount shrinks the box: 6 - 6 leaves a size of 0 in x, a flat box.
    box.Expand({-6.0f, 0.0f, 0.0f});
    EXPECT_EQ(box.size(), Vector3(0.0f, 4.0f, 8.0f));
}

TEST_F(BoundsTest, Intersects_TouchingCountsApartDoesNot)
{
    EXPECT_TRUE(box.Intersects(Bounds({4.0f, 1.0f, 5.0f}, {2.0f, 2.0f, 2.0f}))); // faces touch at x = 3
    EXPECT_FALSE(box.Intersects(Bounds({4.1f, 1.0f, 5.0f}, {2.0f, 2.0f, 2.0f})));
    EXPECT_TRUE(box.Intersects(Bounds({1.0f, 1.0f, 5.0f}, {0.5f, 0.5f, 0.5f})));     // inside
    // Boxes meet only if their ranges meet on all three axes. Here y runs from 9 to 11 against 0
    // to 2, and the wide overlap in x and z does not help.
    EXPECT_FALSE(box.Intersects(Bounds({1.0f, 10.0f, 5.0f}, {50.0f, 2.0f, 50.0f}))); // apart in y only
}

TEST_F(BoundsTest, ClosestPointAndSqrDistance_ClampOntoTheBox)
{
    struct Case
    {
        Vector3 point;
        Vector3 closest;
        float sqrDistance;
    };
    // Each coordinate is clamped on its own, and an inside point is its own closest point. For
    // (-2, -1, 0) the offsets to the corner are 1, 1 and 2, so the squared distance is 1 + 1 + 4 =
    // 6.
    const Case cases[] = {
        {{1.0f, 1.0f, 5.0f}, {1.0f, 1.0f, 5.0f}, 0.0f},
        {{5.0f, 1.0f, 5.0f}, {3.0f, 1.0f, 5.0f}, 4.0f},
        {{-2.0f, -1.0f, 0.0f}, {-1.0f, 0.0f, 2.0f}, 6.0f},
        {{3.0f, 2.0f, 8.0f}, {3.0f, 2.0f, 8.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
        EXPECT_EQ(box.ClosestPoint(c.point), c.closest);
        EXPECT_FLOAT_EQ(box.SqrDistance(c.point), c.sqrDistance);
    }
}

} // namespace
} // namespace engine
