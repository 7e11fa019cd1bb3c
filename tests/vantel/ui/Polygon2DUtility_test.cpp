/*
 * Checks the Delaunay triangulation of 2D point sets, with and without a boundary given as a loop
 * of point indices. Small inputs with known results pin down the sweep order, the numbering, the
 * errors and the triangle counts, while a large random set is compared with a slower build that
 * retires no triangles. The helpers reduce a result to areas, index sets and edges, so the checks
 * do not depend on the order of triangles or of their corners. The last tests cover the repair of
 * missed boundary sides and the single insertion step on its own.
 */
#include "vantel/ui/Polygon2DUtility.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/math/SeededRandom.h"
#include "vantel/ui/Geometry2DUtility.h"
#include "vantel/ui/detail/DelaunaySweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace QX::Vantel::UI {
namespace {

using engine::Vector3;

// Names the first four points as the boundary, with the last side running from 3 back to 0. Inputs
// that use it therefore list their outer corners first.
const std::vector<int32_t> kCorners{0, 1, 2, 3};

// Corners of a rectangle in the order the masks hand them over: bottom-left, top-left, top-right,
// bottom-right.
std::vector<Vector3> Rectangle(float xMin, float yMin, float xMax, float yMax)
{
    return {{xMin, yMin, 0}, {xMin, yMax, 0}, {xMax, yMax, 0}, {xMax, yMin, 0}};
}

// Half the absolute cross product of two sides, so the winding does not matter; z is left out.
float Area(const PolygonTriangle2D& t)
{
    const Vector3 a = t.vertexs[0].position;
    const Vector3 b = t.vertexs[1].position;
    const Vector3 c = t.vertexs[2].position;
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

// Gaps lower the sum and overlaps raise it, so comparing it with the boundary's area tests the
// covering as a whole.
float TotalArea(const PolygonDelaunayResult2D& result)
{
    float sum = 0.0f;
    for (const PolygonTriangle2D& t : result.delaunayTriangle) {
        sum += Area(t);
    }
    return sum;
}

// As a set, the corners compare equal in whatever order the triangle stores them.
std::set<int32_t> Indices(const PolygonTriangle2D& t)
{
    return {t.vertexs[0].index, t.vertexs[1].index, t.vertexs[2].index};
}

bool HasEdge(const PolygonDelaunayResult2D& result, int32_t a, int32_t b)
{
    return std::any_of(result.delaunayTriangle.begin(), result.delaunayTriangle.end(), [&](const PolygonTriangle2D& t) {
        return std::any_of(t.edges.begin(), t.edges.end(),
                           [&](const PolygonEdge2D& e) { return e.key == PolygonEdge2D::KeyOf(a, b); });
    });
}

std::vector<int32_t> SweepOrder(const PolygonDelaunayResult2D& result)
{
    std::vector<int32_t> order;
    for (const PolygonPoint2D& p : result.vertexs) {
        order.push_back(p.index);
    }
    return order;
}

TEST(Polygon2DUtilityTest, ThreePoints_GiveOneTriangleWhateverTheirOrder)
{
    // The same three places are listed in different orders. An index refers to the position in the
    // input, so the set stays 0, 1, 2, while the sweep puts x 0 first and x 4 last.
    const std::vector<std::vector<Vector3>> inputs = {
        {{0, 0, 0}, {4, 0, 0}, {1, 3, 0}},
        {{1, 3, 0}, {4, 0, 0}, {0, 0, 0}},
        {{4, 0, 0}, {1, 3, 0}, {0, 0, 0}},
    };
    for (const auto& input : inputs) {
        const PolygonDelaunayResult2D result = Polygon2DUtility::BuilderDelaunay2D(input);
        ASSERT_EQ(result.delaunayTriangle.size(), 1u);
        EXPECT_EQ(Indices(result.delaunayTriangle[0]), (std::set<int32_t>{0, 1, 2}));
        ASSERT_EQ(result.vertexs.size(), 3u);
        EXPECT_FLOAT_EQ(result.vertexs.front().position.x, 0.0f) << "points come in sweep order";
        EXPECT_FLOAT_EQ(result.vertexs.back().position.x, 4.0f);
        EXPECT_TRUE(result.supperTriangle.vertexs[0].isSupperPoint);
        // The enclosing triangle's points are numbered on from the input: three points take 0 to
        // 2, so it gets 3 to 5.
        EXPECT_EQ(Indices(result.supperTriangle), (std::set<int32_t>{3, 4, 5}));
    }
}

TEST(Polygon2DUtilityTest, SweepOrder_IsAscendingXThenAscendingY)
{
    const std::vector<Vector3> input{{2, 5, 0}, {0, 1, 0}, {2, -1, 0}, {0, 0, 0}, {1, 9, 7}};
    const PolygonDelaunayResult2D result = Polygon2DUtility::BuilderDelaunay2D(input);
    // Indices 3 and 1 share x 0 and are ordered by y 0 and 1; index 4 follows at x 1; indices 2
    // and 0 share x 2 with y -1 and 5.
    EXPECT_EQ(SweepOrder(result), (std::vector<int32_t>{3, 1, 4, 2, 0}));
    EXPECT_FLOAT_EQ(result.vertexs[2].position.z, 0.0f) << "points lie in the plane";
    EXPECT_FLOAT_EQ(result.bounds.max().z, 7.0f) << "the box keeps the input's z";
    EXPECT_FLOAT_EQ(result.bounds.min().x, 0.0f);
    EXPECT_FLOAT_EQ(result.bounds.max().y, 9.0f);
}

TEST(Polygon2DUtilityTest, FewerThanThreePoints_Fail)
{
    for (std::size_t count = 0; count < 3; ++count) {
        const std::vector<Vector3> input(count, Vector3(1, 1, 0));
        // The boundary names indices these inputs do not have, so getting this message shows that
        // the number of points is checked before the boundary. Catching by hand gives access to
        // the text.
        try {
            (void)Polygon2DUtility::BuilderDelaunay2D(input, &kCorners);
            ADD_FAILURE() << count << " points gave a result";
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(),
                      "There are not enough vertexs to constitute polygon,the vertexs are least of three.");
        }
    }
}

TEST(Polygon2DUtilityTest, Boundaries_ThatRepeatASideOrOutgrowTheInput_Fail)
{
    const std::vector<Vector3> points = Rectangle(0, 0, 4, 2);
    const std::vector<int32_t> twoPoints{0, 1}; // 0 to 1 and back again
    EXPECT_THROW((void)Polygon2DUtility::BuilderDelaunay2D(points, &twoPoints), base::ArgumentException);
    // Five entries are too many for four points, and index 4 is one past the last of them.
    const std::vector<int32_t> fivePoints{0, 1, 2, 3, 4};
    EXPECT_THROW((void)Polygon2DUtility::BuilderDelaunay2D(points, &fivePoints), base::ArgumentOutOfRangeException);
}

TEST(Polygon2DUtilityTest, RectanglesAndRings_AreCoveredWithoutRepairPoints)
{
    std::vector<Vector3> ring = Rectangle(-10, -10, 10, 10);
    for (const Vector3& inner : Rectangle(-3, -2, 4, 3)) {
        ring.push_back(inner);
    }
    std::vector<Vector3> sideMidpoint = Rectangle(0, 0, 8, 4);
    sideMidpoint.push_back({4, 0, 0}); // on the side from corner 3 back to corner 0
    // The counts follow from 2n - 2 - h for n points with h of them on the outline: the rectangle
    // gives 8 - 2 - 4 = 2, the ring 16 - 2 - 4 = 10, and the side point, itself on the outline, 10
    // - 2 - 5 = 3.
    const struct
    {
        const char* name;
        std::vector<Vector3> points;
        std::size_t triangles;
        float area;
    } cases[] = {
        {"a rectangle", Rectangle(0, 0, 6, 3), 2, 18},
        {"a rectangle round a smaller one", ring, 10, 400},
        {"a point on a boundary side", sideMidpoint, 3, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PolygonDelaunayResult2D result = Polygon2DUtility::BuilderDelaunay2D(c.points, &kCorners);
        EXPECT_EQ(result.vertexs.size(), c.points.size()) << "no repair points";
        EXPECT_EQ(result.delaunayTriangle.size(), c.triangles);
        EXPECT_NEAR(TotalArea(result), c.area, 1e-3f);
    }

    const PolygonDelaunayResult2D rings = Polygon2DUtility::BuilderDelaunay2D(ring, &kCorners);
    const auto insideInner =
        std::count_if(rings.delaunayTriangle.begin(), rings.delaunayTriangle.end(), [](const PolygonTriangle2D& t) {
            const std::set<int32_t> ids = Indices(t);
            // The inner rectangle was appended after the four outer corners, so it holds indices 4
            // to 7. A smallest index of 4 or more means that all three corners belong to it.
            return *ids.begin() >= 4;
        });
    EXPECT_EQ(insideInner, 2) << "two triangles over the inner rectangle, eight round it";

    const PolygonDelaunayResult2D split = Polygon2DUtility::BuilderDelaunay2D(sideMidpoint, &kCorners);
    EXPECT_FALSE(HasEdge(split, 3, 0)) << "the side is cut by the point on it";
    EXPECT_TRUE(HasEdge(split, 3, 4));
    EXPECT_TRUE(HasEdge(split, 4, 0));
}

// Every triangle's circumcircle is empty of the other points, and the sweep ends with the triangles that
// the plain insertion, which keeps every triangle active, ends with.
TEST(Polygon2DUtilityTest, RandomPoints_GiveTheTriangulationOfThePlainInsertion)
{
    // The fixed seed gives the same points on each run, so a failure can be repeated.
    engine::SeededRandom random(20261227);
    std::vector<Vector3> points;
    for (int i = 0; i < 300; ++i) {
        points.emplace_back(static_cast<float>(random.NextDouble() * 100.0),
                            static_cast<float>(random.NextDouble() * 60.0), 0.0f);
    }
    const PolygonDelaunayResult2D swept = Polygon2DUtility::BuilderDelaunay2D(points);
    // With retirement off, every triangle stays open to later points. A triangle that the normal
    // sweep closed too early would make the two results differ.
    const PolygonDelaunayResult2D plain = detail::BuildDelaunay2D(points, nullptr, detail::SweepRetirement::Off);

    // Sets of index sets ignore both the order of the triangles and the order of corners within
    // them.
    auto keyed = [](const PolygonDelaunayResult2D& result) {
        std::set<std::set<int32_t>> triangles;
        for (const PolygonTriangle2D& t : result.delaunayTriangle) {
            triangles.insert(Indices(t));
        }
        return triangles;
    };
    EXPECT_EQ(keyed(swept), keyed(plain));
    // 300 points have at most 598 triangles less one for each outline point. The bound stops two
    // nearly empty results from passing as equal.
    EXPECT_GT(swept.delaunayTriangle.size(), 500u);
    for (const PolygonTriangle2D& t : swept.delaunayTriangle) {
        for (const Vector3& p : points) {
            // The triangle's own corners are among the points and lie on the circle itself, so the
            // relative tolerance is needed to absorb float rounding.
            const float distance = Vector3::Distance(t.circumCircleCenter, p);
            ASSERT_GE(distance, t.circumCircleRadius * (1.0f - 1e-3f)) << "a point inside a circumcircle";
        }
    }
}

// A point close to the long side of a flat boundary: the side's triangle has a circle wide enough to take
// in a super point, so the side is not reproduced and the triangles over it are repaired.
TEST(Polygon2DUtilityTest, SidesTheTriangulationMisses_AreRepairedWithCrossingPoints)
{
    std::vector<Vector3> points = Rectangle(0, 0, 100, 10);
    // The circle through this point and the two bottom corners has a radius of about 2500 / (2 *
    // 0.05) = 25000, against a shape only 100 wide.
    points.push_back({50, 0.05f, 0});
    const PolygonDelaunayResult2D result = Polygon2DUtility::BuilderDelaunay2D(points, &kCorners);

    ASSERT_GT(result.vertexs.size(), points.size()) << "the repair made points";
    std::set<std::pair<float, float>> places;
    // Points made by the repair come after all input points in the list, so those beyond the
    // input's size are the new ones.
    for (std::size_t i = points.size(); i < result.vertexs.size(); ++i) {
        const PolygonPoint2D& made = result.vertexs[i];
        EXPECT_EQ(made.index, static_cast<int32_t>(i)) << "repair points count on from the input";
        EXPECT_FALSE(made.isSupperPoint);
        EXPECT_TRUE(std::fabs(made.position.y) < 1e-4f || std::fabs(made.position.y - 10.0f) < 1e-4f)
            << "on the bottom or the top side, which the flat shape's triangulation misses";
        // The insert reports false for a position already present, so two sides crossing at one
        // place must share a point.
        EXPECT_TRUE(places.insert({made.position.x, made.position.y}).second) << "one point per crossing";
    }
    for (const PolygonTriangle2D& t : result.delaunayTriangle) {
        for (const PolygonPoint2D& p : t.vertexs) {
            EXPECT_FALSE(p.isSupperPoint);
            EXPECT_TRUE(Geometry2DUtility::IsPointInRect(p.position, engine::Rect(0, -1e-4f, 100, 10.0002f)));
        }
    }
    EXPECT_NEAR(TotalArea(result), 1000.0f, 1e-2f) << "the repaired triangles fill the boundary";
}

TEST(Polygon2DUtilityTest, FindDelaunayTriangle_RetiresTrianglesTheSweepHasPassed)
{
    std::vector<PolygonTriangle2D> active{
        PolygonTriangle2D(PolygonPoint2D(0, {0, 0, 0}), PolygonPoint2D(1, {2, 0, 0}), PolygonPoint2D(2, {0, 2, 0}))};
    // The circle round (1, 1) reaches x 2.414: a point beyond it finishes the triangle.
    const std::vector<PolygonTriangle2D> done =
        Polygon2DUtility::FindDelaunayTriangle(PolygonPoint2D(3, {2.5f, 9, 0}), active);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(active.empty());

    // The call above emptied the list, so the triangle has to be put back.
    active = {
        PolygonTriangle2D(PolygonPoint2D(0, {0, 0, 0}), PolygonPoint2D(1, {2, 0, 0}), PolygonPoint2D(2, {0, 2, 0}))};
    // The point is 0.2 from the circle's centre, and that is what removes the triangle, although 1
    // + 1.2 > 2 puts it just beyond the slanted side. Joining the three old edges to it gives
    // three triangles, and none is finished.
    EXPECT_TRUE(Polygon2DUtility::FindDelaunayTriangle(PolygonPoint2D(3, {1, 1.2f, 0}), active).empty());
    ASSERT_EQ(active.size(), 3u) << "the point splits the triangle it falls in";
    for (const PolygonTriangle2D& t : active) {
        EXPECT_EQ(t.vertexs[2].index, 3) << "each new triangle ends at the new point";
    }
    // A triangle's own edge runs along its border and not through it, so the cut yields no pieces.
    EXPECT_TRUE(Polygon2DUtility::EdgeCutTriangle(active[0], active[0].edges[0]).empty());
}

} // namespace
} // namespace QX::Vantel::UI
