/*
 * Checks the plane geometry behind polygon triangulation: circumscribed circles, segment
 * crossings, points in rectangles and triangles, and the keys that identify edges. Most tests walk
 * a table of small shapes whose answers can be worked out by hand. The cases on a boundary matter
 * most, because the rules differ: a point on a circle is outside, a point on a triangle's side or
 * a rectangle's edge is inside, and segments that merely touch do not cross.
 */
#include "vantel/ui/Geometry2DUtility.h"

#include "vantel/ui/PolygonEdge2D.h"
#include "vantel/ui/PolygonTriangle2D.h"

#include <gtest/gtest.h>

#include <set>

namespace QX::Vantel::UI {
namespace {

using engine::Rect;
using engine::Vector3;

PolygonEdge2D Edge(int first, Vector3 a, Vector3 b)
{
    // The second index is always first + 1, so the calls with 0 and 2 below give indices 0, 1 and
    // 2, 3. Segments that share an end therefore share only a position, never an index.
    return PolygonEdge2D(PolygonPoint2D(first, a), PolygonPoint2D(first + 1, b));
}

TEST(Geometry2DUtilityTest, TriangleCircumCircle_IsEquallyFarFromTheThreePoints)
{
    const struct
    {
        Vector3 a, b, c;
        float x, y;
    } cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 1, 1},
        {{-3, 0, 0}, {3, 0, 0}, {0, 3, 0}, 0, 0},
        {{1, 1, 5}, {5, 1, -2}, {1, 7, 0}, 3, 4}, // z plays no part
    };
    for (const auto& c : cases) {
        // In the third case the right angle is at (1, 1), so the centre is the middle of the
        // opposite side: ((5 + 1) / 2, (1 + 7) / 2) = (3, 4).
        const engine::Vector2 centre = Geometry2DUtility::TriangleCircumCircle(c.a, c.b, c.c);
        EXPECT_NEAR(centre.x, c.x, 1e-5f);
        EXPECT_NEAR(centre.y, c.y, 1e-5f);
    }
    const PolygonTriangle2D triangle(PolygonPoint2D(0, {0, 0, 0}), PolygonPoint2D(1, {2, 0, 0}),
                                     PolygonPoint2D(2, {0, 2, 0}));
    EXPECT_NEAR(triangle.circumCircleRadius, 1.41421356f, 1e-5f);
    // The centre is (1, 1) and the radius is the root of 2, about 1.414. This point is 0.9 times
    // that root away, about 1.27, while (2, 2) is exactly one radius away.
    EXPECT_TRUE(triangle.IsInCircumCircle({1.9f, 1.9f, 0}));
    EXPECT_FALSE(triangle.IsInCircumCircle({2, 2, 0})) << "on the circle is not inside";
    // The long side is the line x + y = 2, which (1, 1) meets exactly; (1.1, 1.1) adds up to 2.2
    // and lies beyond it.
    EXPECT_TRUE(triangle.IsInTriangle({1, 1, 0})) << "on a side counts";
    EXPECT_FALSE(triangle.IsInTriangle({1.1f, 1.1f, 0}));
}

TEST(Geometry2DUtilityTest, EdgeIntersection_CountsOnlyProperCrossings)
{
    const struct
    {
        const char* name;
        Vector3 a, b, c, d;
        bool crosses;
        // Read only when crosses is true. For the vertical first segment, x is 1 and the other
        // line is y = x / 2, hence (1, 0.5).
        Vector3 point;
    } cases[] = {
        {"an X", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true, {1, 1, 0}},
        {"a vertical first segment", {1, -1, 0}, {1, 3, 0}, {0, 0, 0}, {4, 2, 0}, true, {1, 0.5f, 0}},
        {"a vertical second segment", {0, 0, 0}, {4, 2, 0}, {2, -1, 0}, {2, 3, 0}, true, {2, 1, 0}},
        {"sharing an end", {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 3, 0}, false, {}},
        {"an end on the other segment", {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {2, 3, 0}, false, {}},
        {"collinear overlap", {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {6, 0, 0}, false, {}},
        {"parallel", {0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, false, {}},
        {"apart", {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, false, {}},
        {"an end within the tolerance of the line",
         {0, 0, 0},
         {1, 0, 0},
         {0.5f, -0.000001f, 0},
         {0.5f, 1, 0},
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PolygonEdge2D first = Edge(0, c.a, c.b);
        const PolygonEdge2D second = Edge(2, c.c, c.d);
        EXPECT_EQ(Geometry2DUtility::EdgeIntersection(first, second), c.crosses);
        // A value that no case yields, so a write to the output on failure would show.
        Vector3 point(-7, -7, -7);
        EXPECT_EQ(Geometry2DUtility::EdgeIntersection(first, second, point), c.crosses);
        const Vector3 expected = c.crosses ? c.point : Vector3(-7, -7, -7);
        EXPECT_NEAR(point.x, expected.x, 1e-5f);
        EXPECT_NEAR(point.y, expected.y, 1e-5f);
        EXPECT_EQ(point.z, expected.z) << "z 0 on success, untouched on failure";
    }
}

TEST(Geometry2DUtilityTest, IsPointInRect_IncludesEveryEdge)
{
    // The arguments are x, y, width and height, so the far corner is (3, 5), and it counts as
    // inside.
    const Rect rect(-1, 2, 4, 3); // x -1 to 3, y 2 to 5
    const struct
    {
        Vector3 point;
        bool inside;
    } cases[] = {
        {{0, 3, 0}, true},       {{-1, 2, 0}, true},     {{3, 5, 0}, true},      {{3, 2, 9}, true},
        {{-1.01f, 3, 0}, false}, {{3.01f, 3, 0}, false}, {{0, 1.99f, 0}, false}, {{0, 5.01f, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Geometry2DUtility::IsPointInRect(c.point, rect), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST(PolygonEdge2DTest, Keys_NameEachUnorderedPairOfIndicesExactly)
{
    std::set<int64_t> keys;
    constexpr int kIndices = 300;
    for (int a = 0; a < kIndices; ++a) {
        // Starting b at a visits each unordered pair once, equal indices included: 300 * 301 / 2 =
        // 45150 keys, all of which must differ.
        for (int b = a; b < kIndices; ++b) {
            ASSERT_EQ(PolygonEdge2D::KeyOf(a, b), PolygonEdge2D::KeyOf(b, a));
            keys.insert(PolygonEdge2D::KeyOf(a, b));
        }
    }
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(kIndices * (kIndices + 1) / 2));
    // Close to the largest int, neighbouring pairs must still get different keys, so the key may
    // neither overflow nor round.
    EXPECT_NE(PolygonEdge2D::KeyOf(2147483647, 2147483646), PolygonEdge2D::KeyOf(2147483647, 2147483645));
    const PolygonEdge2D forth(PolygonPoint2D(4, {0, 0, 0}), PolygonPoint2D(9, {1, 0, 0}));
    const PolygonEdge2D back(PolygonPoint2D(9, {5, 5, 0}), PolygonPoint2D(4, {6, 6, 0}));
    EXPECT_EQ(forth, back) << "edges compare by key alone";
}

} // namespace
} // namespace QX::Vantel::UI
