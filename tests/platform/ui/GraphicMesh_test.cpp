/*
 * Builds graphics of several kinds, runs a frame so that their meshes are rebuilt, then reads
 * vertices, texture and colour back from the canvas renderer. Expected coordinates are relative to
 * a centred pivot, so a width of 200 runs from -100 to 100. Changes to a graphic only mark it
 * dirty and reach the renderer with the next Step, so that call has to stand between a change and
 * a check of the mesh.
 */
#include "platform/engine/Time.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/VertexHelper.h"
#include "tests/platform/ui/MeshQuads.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ui::testing {

namespace {

// The area the triangles of a mesh cover.
float AreaOf(const CanvasRenderer& renderer)
{
    const auto& v = renderer.vertices();
    const auto& idx = renderer.indices();
    float area = 0.0f;
    // Indices are taken three at a time. An empty mesh gives 0, which the "empty" fill case relies
    // on.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const engine::Vector3 a = v[static_cast<std::size_t>(idx[i])].position;
        const engine::Vector3 b = v[static_cast<std::size_t>(idx[i + 1])].position;
        const engine::Vector3 c = v[static_cast<std::size_t>(idx[i + 2])].position;
        // Half the absolute cross product, so winding doesn't matter: (0, 0), (100, 0), (100, 100)
        // gives |100 * 100 - 100 * 0| / 2 = 5000. Overlapping triangles would be counted twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

} // namespace

class GraphicMeshes : public UiTest
{
protected:
    void TearDown() override
    {
        // The sprite goes before the texture it was cut from, and both before the fixture's own
        // teardown.
        engine::Object::DestroyImmediate(m_sprite.get());
        engine::Object::DestroyImmediate(m_texture.get());
        UiTest::TearDown();
    }

    // A 100 x 100 sprite at 100 pixels per unit, with borders left 10, bottom 20, right 30, top 40.
    engine::Sprite* BorderedSprite()
    {
        // Replaces both members, so a test that calls this in a loop destroys the previous pair
        // first or loses its references to them.
        m_sprite = MakeBorderedSprite(m_texture);
        return m_sprite.get();
    }

    // Each call makes a canvas of its own, which is why the sliced test destroys the image's
    // canvas and not just the image.
    Image* MakeImage(float width, float height)
    {
        Canvas* canvas = MakeCanvas("canvas");
        Placement p;
        p.sizeDelta = {width, height};
        return MakeRect("image", canvas, p)->gameObject()->AddComponent<Image>();
    }

    engine::Ref<engine::Texture2D> m_texture;
    engine::Ref<engine::Sprite> m_sprite;
};

TEST_F(GraphicMeshes, SlicedImage_KeepsItsBorders_AndShrinksThemWhenTheyDoNotFit)
{
    const struct
    {
        const char* name;
        float width;
        bool fillCenter;
        // The x of the four vertical grid lines: left edge, left plus 10, right minus 30, right
        // edge. For a width of 20 the borders are scaled by 20 / 40 to 5 and 15, so the inner
        // lines meet at -5 and the middle column has no width.
        float columns[4];
    } cases[] = {
        {"wide", 200.0f, true, {-100.0f, -90.0f, 70.0f, 100.0f}},
        {"no centre", 200.0f, false, {-100.0f, -90.0f, 70.0f, 100.0f}},
        // 20 wide for borders of 10 + 30: both halve.
        {"narrower than its borders", 20.0f, true, {-10.0f, -5.0f, -5.0f, 10.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image* image = MakeImage(c.width, 150.0f);
        image->SetSprite(BorderedSprite());
        image->SetType(Image::Type::Sliced);
        image->SetFillCenter(c.fillCenter);
        Step();
        // The same for the height of 150: -75 + 20 = -55 and 75 - 40 = 35.
        const float rows[4] = {-75.0f, -55.0f, 35.0f, 75.0f};
        // Borders as shares of the 100-pixel sprite: 10 / 100 and 1 - 30 / 100. They hold for the
        // narrow case too, because borders shrink on screen but still show their whole part of the
        // texture.
        const float us[4] = {0.0f, 0.1f, 0.7f, 1.0f};
        const float vs[4] = {0.0f, 0.2f, 0.6f, 1.0f};
        ExpectSlicedGrid(image->canvasRenderer(), c.columns, rows, us, vs, c.fillCenter);
        engine::Object::DestroyImmediate(image->canvas()->gameObject());
        engine::Object::DestroyImmediate(m_sprite.get());
        engine::Object::DestroyImmediate(m_texture.get());
    }
}

TEST_F(GraphicMeshes, SimpleImage_PreservesTheSpriteAspect_AroundThePivot)
{
    Image* image = MakeImage(200.0f, 100.0f);
    image->SetSprite(BorderedSprite());
    image->SetPreserveAspect(true);
    Step();
    const std::vector<Quad> quads = QuadsOf(image->canvasRenderer());
    ASSERT_EQ(quads.size(), 1u);
    // The square sprite in a 200 by 100 rect is limited by the height, giving 100 by 100 centred
    // on the pivot.
    ExpectNear(quads[0].min, {-50.0f, -50.0f});
    ExpectNear(quads[0].max, {50.0f, 50.0f});
    EXPECT_EQ(image->mainTexture(), m_texture.get());
}

TEST_F(GraphicMeshes, FilledImage_ShowsItsShare)
{
    // Each area is the amount times the full 100 by 100. For the radial rows this works because
    // the cuts fall on multiples of 45 degrees, where equal angles of a square have equal areas:
    // 0.375 of a turn is 135 degrees, or 3750.
    const struct
    {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
    } cases[] = {
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.25f, 2500.0f},
        {"vertical", Image::FillMethod::Vertical, 0, true, 0.5f, 5000.0f},
        {"radial 360 quarter", Image::FillMethod::Radial360, 2, true, 0.25f, 2500.0f},
        {"radial 360 three eighths", Image::FillMethod::Radial360, 0, false, 0.375f, 3750.0f},
        {"radial 180 half", Image::FillMethod::Radial180, 0, true, 0.5f, 5000.0f},
        {"radial 90 all", Image::FillMethod::Radial90, 3, false, 1.0f, 10000.0f},
        {"empty", Image::FillMethod::Radial360, 0, true, 0.0f, 0.0f},
    };
    Image* image = MakeImage(100.0f, 100.0f);
    image->SetSprite(BorderedSprite());
    image->SetType(Image::Type::Filled);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Step();
        EXPECT_NEAR(AreaOf(image->canvasRenderer()), c.area, 0.5f);
    }
    // Area alone can't tell which side is kept. A quarter from the right covers x from 25 to 50
    // and starts at u 0.75, so the picture is cropped, not squeezed.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    Step();
    const std::vector<Quad> quads = QuadsOf(image->canvasRenderer());
    ASSERT_EQ(quads.size(), 1u);
    ExpectNear(quads[0].min, {25.0f, -50.0f});
    ExpectNear(quads[0].uvMin, {0.75f, 0.0f});
}

TEST_F(GraphicMeshes, TiledImage_RepeatsTheSpriteAtItsSize)
{
    Image* image = MakeImage(250.0f, 100.0f);
    // A sprite without borders, so the whole picture repeats. Tiles start at -125, -25 and 75; the
    // last has only 50 of its 100 units left and stops at u 0.5.
    m_texture = engine::Texture2D::Create(100, 100);
    m_sprite = engine::Sprite::Create(m_texture.get(), {0.0f, 0.0f, 100.0f, 100.0f}, {0.5f, 0.5f});
    image->SetSprite(m_sprite.get());
    image->SetType(Image::Type::Tiled);
    Step();
    const std::vector<Quad> quads = QuadsOf(image->canvasRenderer());
    ASSERT_EQ(quads.size(), 3u);
    ExpectNear(quads[2].min, {75.0f, -50.0f});
    ExpectNear(quads[2].uvMax, {0.5f, 1.0f}); // the last tile is cut, not squeezed
}

TEST_F(GraphicMeshes, MeshEffects_AddShadowsUnderTheGraphic_InComponentOrder)
{
    Canvas* canvas = MakeCanvas("canvas");
    Placement p;
    p.sizeDelta = {10.0f, 10.0f};
    RectTransform* rect = MakeRect("raw", canvas, p);
    auto* graphic = rect->gameObject()->AddComponent<RawImage>();
    auto* shadow = rect->gameObject()->AddComponent<Shadow>();
    // The effect turns the quad's two triangles into 6 separate vertices and puts a shifted copy
    // ahead of them, so vertices 0 to 5 are the shadow and 6 to 11 the graphic.
    shadow->SetEffectDistance({2.0f, -3.0f});
    Step();
    const auto& shadowed = graphic->canvasRenderer().vertices();
    ASSERT_EQ(shadowed.size(), 12u) << "two triangles, each drawn twice as a plain stream";
    EXPECT_FLOAT_EQ(shadowed[0].position.x, -5.0f + 2.0f);
    EXPECT_FLOAT_EQ(shadowed[0].position.y, -5.0f - 3.0f);
    EXPECT_EQ(shadowed[0].color.a, 128) << "the shadow colour's alpha, 0.5, times the graphic's full alpha";
    EXPECT_EQ(shadowed[6].color.a, 255) << "the graphic itself comes last, on top";
    // Added after the shadow, the outline works on the shadow's output: four offset copies plus
    // the original make 12 * 5 = 60 vertices. With the shadow disabled it gets the bare 6, giving
    // 30.
    rect->gameObject()->AddComponent<Outline>();
    Step();
    EXPECT_EQ(graphic->canvasRenderer().vertices().size(), 12u * 5u);
    shadow->SetEnabled(false);
    Step();
    EXPECT_EQ(graphic->canvasRenderer().vertices().size(), 6u * 5u);
}

TEST_F(GraphicMeshes, DirtyMarks_RaiseCallbacksAtOnce_AndRebuildOncePerUpdate)
{
    Image* image = MakeImage(10.0f, 10.0f);
    int verticesDirty = 0;
    int layoutDirty = 0;
    image->RegisterDirtyVerticesCallback([&] { ++verticesDirty; });
    image->RegisterDirtyLayoutCallback([&] { ++layoutDirty; });
    // Builds the first mesh, so the version read next is a settled baseline.
    Step();
    const uint32_t version = image->canvasRenderer().meshVersion();
    image->SetColor(engine::Color::red());
    image->SetColor(engine::Color::green());
    // Setting the colour it already has marks nothing, so three calls give two callbacks. Both
    // marks are then served by a single rebuild, which uses the last colour.
    image->SetColor(engine::Color::green());
    EXPECT_EQ(verticesDirty, 2);
    EXPECT_EQ(layoutDirty, 0);
    EXPECT_TRUE(image->verticesDirty());
    EXPECT_EQ(image->canvasRenderer().meshVersion(), version);
    Step();
    EXPECT_EQ(image->canvasRenderer().meshVersion(), version + 1);
    EXPECT_EQ(image->canvasRenderer().vertices()[0].color, engine::Color32(0, 255, 0, 255));
    image->rectTransform()->SetSizeDelta({20.0f, 20.0f});
    EXPECT_EQ(layoutDirty, 1) << "a new size relayouts the parent";
}

TEST_F(GraphicMeshes, PlainGraphic_DrawsWithTheWhiteTextureAndTheDefaultMaterial)
{
    Image* image = MakeImage(10.0f, 10.0f);
    Step();
    engine::Texture2D* white = engine::Texture2D::whiteTexture();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->width(), 4);
    // The corner furthest from the origin of the 4 by 4 texture.
    EXPECT_EQ(white->GetPixel(3, 3), engine::Color::white());
    EXPECT_EQ(image->canvasRenderer().GetTexture(), white);
    EXPECT_EQ(image->canvasRenderer().GetMaterial(), Graphic::defaultGraphicMaterial());
    EXPECT_EQ(image->canvasRenderer().GetMaterial()->GetInt("_StencilComp"), 8);
}

TEST_F(GraphicMeshes, CrossFade_MovesTheRendererColour_OnTheChosenClock)
{
    Image* image = MakeImage(10.0f, 10.0f);
    image->CrossFadeColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f), 1.0f, false, false);
    // Takes over from the fade above before a frame has run, so red is still at its starting 1.
    image->CrossFadeAlpha(0.0f, 1.0f, true);
    engine::Time::SetTimeScale(0.5f);
    // Half a second of unscaled time, which takes alpha from 1 to 0.5. On the scaled clock only
    // 0.25 seconds would pass and alpha would be 0.75.
    Step(4, 0.125);
    const engine::Color shown = image->canvasRenderer().GetColor();
    EXPECT_NEAR(shown.a, 0.5f, 1e-4f) << "unscaled: half of one second";
    EXPECT_NEAR(shown.r, 1.0f, 1e-4f) << "the later fade started over from the colour shown";
    // Fades act on the renderer's colour alone; the graphic's own colour stays as it was.
    EXPECT_EQ(image->color(), engine::Color::white());
}

TEST_F(GraphicMeshes, Text_HasAQuadPerVisibleCharacter_OnItsLines)
{
    Canvas* canvas = MakeCanvas("canvas");
    Placement p;
    p.sizeDelta = {100.0f, 100.0f};
    auto* text = MakeRect("text", canvas, p)->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("ab c\nd");
    Step();
    const std::vector<Quad> quads = QuadsOf(text->canvasRenderer());
    // Six characters, but the space and the line break have no quad.
    ASSERT_EQ(quads.size(), 4u);
    ExpectNear(quads[0].max, {-50.0f + 11.0f, 50.0f});
    // The space still advances the pen: at size 20 a character is 11 wide, so "c" starts at 3 * 11
    // = 33. Lines are 23 high, so "d" returns to the left edge with its top 23 lower.
    ExpectNear(quads[2].min, {-50.0f + 33.0f, 50.0f - 23.0f});
    ExpectNear(quads[3].max, {-50.0f + 11.0f, 50.0f - 23.0f});
}

} // namespace ui::testing
