/*
 * Checks the mesh a mask builds on the CPU, by reading the vertices and indices left in its canvas
 * renderer after a Step. Without targets the mask is a plain rectangle; with them it either
 * triangulates the scene around the targets or draws the scene or a target as one textured
 * rectangle, depending on the mode fields. The scene is 800 by 600 with its centre at the canvas
 * origin, so the expected corners lie at 400 and 300 to either side.
 */
#include "vantel/ui/UIGraphicMaskVertex.h"

#include "platform/ui/UIVertex.h"
#include "tests/vantel/ui/GraphicMaskFixture.h"
#include "vantel/ui/Geometry2DUtility.h"
#include "vantel/ui/Polygon2DUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

class UIGraphicMaskVertexTest : public GraphicMaskTest
{
protected:
    static bool HasVertexAt(const ui::CanvasRenderer& renderer, Vector3 position)
    {
        const auto& v = renderer.vertices();
        return std::any_of(v.begin(), v.end(), [position](const ui::UIVertex& x) { return x.position == position; });
    }

    // Whether some drawn triangle has all its corners inside rect.
    static bool DrawsInside(const ui::CanvasRenderer& renderer, const Rect& rect)
    {
        // Three indices make one triangle. A triangle that overlaps rect but has a corner outside
        // it is not reported, which is why the callers also compare the total area.
        const auto& v = renderer.vertices();
        const auto& i = renderer.indices();
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            if (Geometry2DUtility::IsPointInRect(v[i[t]].position, rect) &&
                Geometry2DUtility::IsPointInRect(v[i[t + 1]].position, rect) &&
                Geometry2DUtility::IsPointInRect(v[i[t + 2]].position, rect)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(UIGraphicMaskVertexTest, WithoutTargets_DrawsItsPlainRectangle)
{
    auto* mask = MakeMask<UIGraphicMaskVertex>();
    mask->SetColor(engine::Color(0, 0, 0, 0.5f));
    Step();
    const ui::CanvasRenderer& drawn = mask->canvasRenderer();
    ASSERT_EQ(drawn.vertices().size(), 4u);
    EXPECT_EQ(drawn.indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(drawn.vertices()[0].position, Vector3(-400, -300, 0));
    EXPECT_EQ(drawn.vertices()[2].position, Vector3(400, 300, 0));
    // The alpha of 0.5 becomes 127.5 on the scale of 255 and is rounded up to 128.
    EXPECT_EQ(drawn.vertices()[1].color, engine::Color32(0, 0, 0, 128));
    // Creating the mask and changing its colour before the Step lead to a single rebuild.
    EXPECT_EQ(CountMessages(std::string(UIGraphicMaskVertex::kRebuildTrace)), 1u);
}

// The mask covers x -400 to 400 and y -300 to 300 of the canvas; the targets' rectangles are given in
// canvas space.
TEST_F(UIGraphicMaskVertexTest, ExceptMask_CutsTheTargetsOutOfTheScene)
{
    // The scene and the targets bring four corners each: 4 + 4 = 8, and 4 + 8 plus one repair
    // point = 13. openArea counts what lies within the scene: 100 * 60 = 6000; the target starting
    // at -430 keeps 70 of its 100 units, so 70 * 100 = 7000; and 100 * 100 + 80 * 120 = 19600.
    const struct
    {
        const char* name;
        std::vector<Rect> targets;
        std::size_t vertices;
        float openArea;
        std::vector<Vector3> corners;
    } cases[] = {
        {"one target inside", {Rect(-150, -80, 100, 60)}, 8, 6000, {{-150, -80, 0}, {-50, -20, 0}}},
        {"one target past the left edge", {Rect(-430, -50, 100, 100)}, 8, 7000, {{-400, -50, 0}, {-400, 50, 0}}},
        // The sweep misses a side of the scene here: the repair adds one point on it.
        {"two targets apart", {Rect(-300, -200, 100, 100), Rect(100, 50, 80, 120)}, 13, 19600, {{180, 170, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* mask = MakeMask<UIGraphicMaskVertex>();
        std::vector<Rect> holes;
        for (std::size_t i = 0; i < c.targets.size(); ++i) {
            const Rect& r = c.targets[i];
            // Target takes a centre measured from the scene's lower left corner, so half the
            // scene's size is added to the canvas position.
            mask->AddGraphicMask(
                Target("target" + std::to_string(i), r.center().x + 400, r.center().y + 300, r.width(), r.height()));
        }
        Step();
        const ui::CanvasRenderer& drawn = mask->canvasRenderer();
        EXPECT_EQ(drawn.vertices().size(), c.vertices);
        EXPECT_EQ(mask->delaunayResult().vertexs.size(), c.vertices);
        // The full scene is 800 * 600 = 480000. Triangles that overlapped or reached into a hole
        // would make the sum too large.
        EXPECT_NEAR(MeshArea(drawn), 480000.0f - c.openArea, 0.5f);
        for (const Rect& r : c.targets) {
            // The left side is clipped because the second case starts at -430, outside the scene;
            // the other sides of these targets lie within it.
            const Rect inside = Rect::MinMaxRect(std::max(r.xMin(), -400.0f), r.yMin(), r.xMax(), r.yMax());
            EXPECT_FALSE(DrawsInside(drawn, inside)) << "the hole is left open";
        }
        for (const Vector3& corner : c.corners) {
            EXPECT_TRUE(HasVertexAt(drawn, corner)) << corner.x << ", " << corner.y;
        }
        // The corners of the scene and of the targets come first in the mesh, so with two targets
        // index 12 is where the repair points begin. With one target the loop has nothing to
        // visit.
        for (std::size_t i = 4 * (c.targets.size() + 1); i < drawn.vertices().size(); ++i) {
            const Vector3 made = drawn.vertices()[i].position;
            EXPECT_TRUE(std::fabs(made.x) == 400 || std::fabs(made.y) == 300) << "repair points lie on the border";
        }
        for (const ui::UIVertex& v : drawn.vertices()) {
            EXPECT_NEAR(v.uv0.x, (v.position.x + 400) / 800, 1e-6f) << "texture coordinates span the scene";
            EXPECT_NEAR(v.uv0.y, (v.position.y + 300) / 600, 1e-6f);
            EXPECT_EQ(v.normal, Vector3::zero());
        }
        // The mask is removed at once, so that it is gone before the next case builds its own.
        engine::Object::DestroyImmediate(mask->gameObject());
    }
}

TEST_F(UIGraphicMaskVertexTest, SceneAndMaskDrawings_MapTheSpriteByFillMode)
{
    // The sprite takes the right half of its texture: u 0.5 to 1, v 0 to 1.
    engine::Sprite* picture = MakeSprite(Rect(32, 0, 32, 32));
    auto* mask = MakeMask<UIGraphicMaskVertex>();
    mask->sprite = picture;
    // Canvas x -430 to -330, y -50 to 50: past the scene's left edge.
    mask->AddGraphicMask(Target("target", 20, 300, 100, 100));

    // Vertex 0 is the lower left corner and vertex 2 the upper right. The first two rows stretch
    // the sprite's part of the texture over the drawn rectangle, which in the second is the
    // unclipped target from x -430. In the third the target is clipped to the scene at -400 and
    // its coordinates are its place in the scene: (-50 + 300) / 600 = 250/600 and (-330 + 400) /
    // 800 = 70/800.
    const struct
    {
        enGraphicMaskClassify drawing;
        enGraphicSpriteFillClassify fill;
        Vector3 firstCorner;
        Vector2 firstUv;
        Vector2 thirdUv;
    } cases[] = {
        {enGraphicMaskClassify::Scene, enGraphicSpriteFillClassify::SceneRatioFill, {-400, -300, 0}, {0.5f, 0}, {1, 1}},
        {enGraphicMaskClassify::Mask, enGraphicSpriteFillClassify::MaskAloneFill, {-430, -50, 0}, {0.5f, 0}, {1, 1}},
        {enGraphicMaskClassify::Mask,
         enGraphicSpriteFillClassify::SceneRatioFill,
         {-400, -50, 0},
         {0, 250.0f / 600},
         {70.0f / 800, 350.0f / 600}},
    };
    for (const auto& c : cases) {
        // The drawing mode is in the tens and the fill mode in the units, so one number identifies
        // a failing row.
        SCOPED_TRACE(static_cast<int>(c.drawing) * 10 + static_cast<int>(c.fill));
        mask->graphicClassify = c.drawing;
        mask->graphicSpriteFillClassify = c.fill;
        // The modes are set as plain fields, so the test requests the rebuild itself.
        mask->SetVerticesDirty();
        Step();
        const ui::CanvasRenderer& drawn = mask->canvasRenderer();
        ASSERT_EQ(drawn.vertices().size(), 4u);
        EXPECT_EQ(drawn.indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
        EXPECT_EQ(drawn.vertices()[0].position, c.firstCorner);
        EXPECT_NEAR(drawn.vertices()[0].uv0.x, c.firstUv.x, 1e-6f);
        EXPECT_NEAR(drawn.vertices()[0].uv0.y, c.firstUv.y, 1e-6f);
        EXPECT_NEAR(drawn.vertices()[2].uv0.x, c.thirdUv.x, 1e-6f);
        EXPECT_NEAR(drawn.vertices()[2].uv0.y, c.thirdUv.y, 1e-6f);
    }
}

// A mask of size 0 leaves no area to triangulate. The error does not escape from Step but ends up
// in the log as an exception entry, so the log is what the test searches.
TEST_F(UIGraphicMaskVertexTest, ExceptMask_OfAnEmptyRectangle_FailsItsRebuild)
{
    Placement point;
    point.sizeDelta = {0, 0};
    auto* mask = MakeRect("mask", canvas, point)->gameObject()->AddComponent<UIGraphicMaskVertex>();
    mask->AddGraphicMask(Target("target", 400, 300, 50, 50));
    Step();
    const bool failed = std::any_of(logs.begin(), logs.end(), [](const ui::testing::LogEntry& entry) {
        return entry.type == engine::LogType::Exception &&
               entry.message.find(Polygon2DUtility::kNotEnoughVertexs) != std::string::npos;
    });
    EXPECT_TRUE(failed);
}

} // namespace
} // namespace QX::Vantel::UI::testing
