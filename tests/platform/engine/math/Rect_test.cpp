/*
 * Covers the rectangle's edge rules: which borders count as inside, how negative sizes are
 * treated, and which side stays put when an edge is set. A rectangle is built from its position
 * and size, and the maximum edge is position plus size. The edge test reuses one rectangle
 * throughout, so its steps depend on the order in which they run.
 */
#include "platform/engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectContains, MinEdgesInsideMaxEdgesOutside)
{
    const Rect rect(1.0f, 2.0f, 4.0f, 3.0f); // x in [1, 5), y in [2, 5)
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1.0f, 2.0f}, true},  // min corner
        {{3.0f, 2.0f}, true},  // bottom edge
        {{1.0f, 4.0f}, true},  // left edge
        {{5.0f, 3.0f}, false}, // right edge
        {{3.0f, 5.0f}, false}, // top edge
        {{5.0f, 5.0f}, false}, // max corner
        {{4.9999f, 4.9999f}, true}, {{0.9999f, 3.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(rect.Contains(c.point), c.inside);
        EXPECT_EQ(rect.Contains(Vector3(c.point.x, c.point.y, 100.0f)), c.inside); // z is ignored
    }
}

TEST(RectContains, NegativeSize_OnlyWithAllowInverse)
{
    const Rect inverted(5.0f, 5.0f, -4.0f, -3.0f); // covers x in [1, 5], y in [2, 5]
    const Vector3 point(3.0f, 3.0f, 0.0f);
    // With a negative size the maximum edge lies below the minimum, so the ordinary comparison can
    // match no point; the flag has to be asked for.
    EXPECT_FALSE(inverted.Contains(point));
    EXPECT_FALSE(inverted.Contains(point, false));
    EXPECT_TRUE(inverted.Contains(point, true));
    EXPECT_TRUE(inverted.Contains(Vector3(1.0f, 2.0f, 0.0f), true));
    // The half-open rule holds for inverted rectangles too: the lower edge at x = 1 counts as
    // inside and the upper one at x = 5 does not.
    EXPECT_FALSE(inverted.Contains(Vector3(5.0f, 3.0f, 0.0f), true));
}

TEST(RectOverlaps, SharedEdge_DoesNotOverlap)
{
    const Rect a(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_TRUE(a.Overlaps(Rect(1.0f, 1.0f, 2.0f, 2.0f)));
    // This one begins at x = 2, exactly where the first ends, so they share an edge but no area.
    EXPECT_FALSE(a.Overlaps(Rect(2.0f, 0.0f, 2.0f, 2.0f)));
    EXPECT_FALSE(a.Overlaps(Rect(0.0f, -2.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(a.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    // Position 3 and size -2 cover 1 to 3 on both axes, which overlaps the first rectangle between
    // 1 and 2 once inversion is allowed.
    const Rect inverted(3.0f, 3.0f, -2.0f, -2.0f);
    EXPECT_FALSE(a.Overlaps(inverted));
    EXPECT_TRUE(a.Overlaps(inverted, true));
}

TEST(RectEdges, SettingOneEdge_KeepsTheOpposite)
{
    Rect rect = Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 6.0f);
    EXPECT_EQ(rect, Rect(1.0f, 2.0f, 4.0f, 4.0f));
    // Moving the left edge from 1 to 0 while the right stays at 5 makes the width grow from 4 to
    // 5; the later setters follow the same rule.
    rect.SetXMin(0.0f);
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.width(), 5.0f);
    rect.SetYMax(10.0f);
    EXPECT_EQ(rect.yMin(), 2.0f);
    EXPECT_EQ(rect.height(), 8.0f);
    rect.SetYMin(4.0f);
    EXPECT_EQ(rect.yMax(), 10.0f);
    rect.SetXMax(2.0f);
    EXPECT_EQ(rect, Rect(0.0f, 4.0f, 2.0f, 6.0f));
    // Centering keeps the size of 2 by 6, so the position becomes minus half of it: (-1, -3).
    rect.SetCenter({0.0f, 0.0f});
    EXPECT_EQ(rect, Rect(-1.0f, -3.0f, 2.0f, 6.0f));
    // Unlike SetPosition below, this keeps the maximum corner at (1, 3), so the size grows to 3 by
    // 7.
    rect.SetMin({-2.0f, -4.0f});
    EXPECT_EQ(rect.max(), Vector2(1.0f, 3.0f));
    rect.SetPosition({10.0f, 10.0f}); // moves without resizing
    EXPECT_EQ(rect, Rect(10.0f, 10.0f, 3.0f, 7.0f));
}

TEST(RectNormalized, PointsAndCoordinates_ClampToTheRect)
{
    const Rect rect(10.0f, 20.0f, 100.0f, 50.0f);
    // Per axis the result is position plus fraction times size: 10 + 0.5 * 100 = 60 and 20 + 0.2 *
    // 50 = 30.
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {0.5f, 0.2f}), Vector2(60.0f, 30.0f));
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {1.5f, -1.0f}), Vector2(110.0f, 20.0f));
    // The inverse mapping: (35 - 10) / 100 = 0.25 and (45 - 20) / 50 = 0.5.
    EXPECT_EQ(Rect::PointToNormalized(rect, {35.0f, 45.0f}), Vector2(0.25f, 0.5f));
    EXPECT_EQ(Rect::PointToNormalized(rect, {0.0f, 1000.0f}), Vector2(0.0f, 1.0f));
    // A rectangle of zero size has nothing to divide by, so both coordinates come back as 0.
    EXPECT_EQ(Rect::PointToNormalized(Rect(1.0f, 1.0f, 0.0f, 0.0f), {5.0f, 5.0f}), Vector2(0.0f, 0.0f));
}

} // namespace
} // namespace engine
