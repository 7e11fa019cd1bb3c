/*
 * Checks how Gradient recolours a mesh between two vertex colours, here red and blue. Most tests
 * build a mesh by hand, pass it to ModifyMesh and read the vertices back; the last one lets the
 * canvas draw the image. Local mode gives each quad the whole gradient by corner, while Global
 * mode spreads one gradient between the first and last vertex of the triangle stream. Unless
 * overwriting is on, only vertices in the graphic's own colour, white here, are tinted.
 */
#include "vantel/ui/Gradient.h"

#include "InterfaceHelpersFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/VertexHelper.h"

#include <cmath>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Color;
using engine::Color32;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// The midpoint of kRed and kBlue, expected where a diagonal gradient is halfway.
constexpr Color kHalf{0.5f, 0, 0.5f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// A quad as graphics build it: bottom left, top left, top right, bottom right.
void AddQuad(ui::VertexHelper& vh, float x, float y, float size, Color32 color)
{
    // Taken before any vertex is added, so that a second quad's triangles point at its own
    // vertices, 4 to 7, and not at the first quad's.
    const int start = vh.currentVertCount();
    vh.AddVert({x, y, 0}, color, engine::Vector2(0, 0));
    vh.AddVert({x, y + size, 0}, color, engine::Vector2(0, 1));
    vh.AddVert({x + size, y + size, 0}, color, engine::Vector2(1, 1));
    vh.AddVert({x + size, y, 0}, color, engine::Vector2(1, 0));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void ExpectColor(Color32 actual, Color expected)
{
    const Color seen = actual;
    for (int c = 0; c < 4; ++c) {
        // The tolerance is one step of an 8-bit channel. 0.5 would need 127.5 of 255, so a stored
        // half is off by about 0.002 whichever way it is rounded.
        EXPECT_NEAR(seen[c], expected[c], 1.0f / 255.0f) << "channel " << c;
    }
}

// Puts a Gradient from red to blue on a 100 x 100 image. The mode is left at the component's
// default, and the Global tests below rely on that by not setting it.
class GradientTest : public InterfaceTest
{
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        ui::Canvas* canvas = MakeCanvas("canvas");
        image = MakeImageAt("image", canvas, 100, 100, 100, 100);
        gradient = image->gameObject()->AddComponent<Gradient>();
        gradient->SetVertex1(kRed);
        gradient->SetVertex2(kBlue);
    }

    ui::Image* image = nullptr;
    Gradient* gradient = nullptr;
};

TEST_F(GradientTest, Local_TintsEachQuadByCorner)
{
    struct Case
    {
        const char* name;
        GradientDir dir;
        // One colour for each vertex, in the order AddQuad adds them.
        Color corners[4];
    };
    const Case cases[] = {
        {"vertical", GradientDir::Vertical, {kRed, kRed, kBlue, kBlue}},
        {"horizontal", GradientDir::Horizontal, {kRed, kBlue, kBlue, kRed}},
        {"diagonal left to right", GradientDir::DiagonalLeftToRight, {kRed, kHalf, kBlue, kHalf}},
        {"diagonal right to left", GradientDir::DiagonalRightToLeft, {kHalf, kRed, kHalf, kBlue}},
    };
    gradient->SetGradientMode(GradientMode::Local);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gradient->SetGradientDir(c.dir);
        // Two glyph quads, as a text of two letters builds them: each quad gets the whole gradient.
        ui::VertexHelper vh;
        AddQuad(vh, 0, 0, 10, Color32(kWhite));
        AddQuad(vh, 12, 0, 10, Color32(kWhite));
        gradient->ModifyMesh(vh);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            // i % 4 maps vertices 4 to 7 onto the same corners as 0 to 3, so a gradient stretched
            // over both quads would fail here.
            ExpectColor(vh.PopulateUIVertex(i).color, c.corners[i % 4]);
        }
    }
}

TEST_F(GradientTest, OnlyVerticesInTheGraphicsColour_AreTinted_UnlessOverwriteAll)
{
    struct Case
    {
        const char* name;
        GradientMode mode;
        bool overwriteAll;
        Color32 other;
        bool otherTinted;
    };
    // Local mode lets a vertex within 0.003 of the graphic's colour count as it; Global needs equal colours.
    const Case cases[] = {
        {"local skips another colour", GradientMode::Local, false, Color32(0, 255, 0, 255), false},
        {"local overwrites all", GradientMode::Local, true, Color32(0, 255, 0, 255), true},
        {"global skips another colour", GradientMode::Global, false, Color32(0, 255, 0, 255), false},
        {"global overwrites all", GradientMode::Global, true, Color32(0, 255, 0, 255), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gradient->SetGradientMode(c.mode);
        gradient->SetGradientDir(GradientDir::Vertical);
        // One component serves all the cases, so each setting is written on every pass; otherwise
        // the value of the case before would carry over.
        gradient->SetOverwriteAllColor(c.overwriteAll);
        ui::VertexHelper vh;
        AddQuad(vh, 0, 0, 10, Color32(kWhite));
        AddQuad(vh, 12, 0, 10, c.other);
        gradient->ModifyMesh(vh);
        // The first quad has the graphic's colour, so it is tinted in all four cases.
        EXPECT_NE(Color(vh.PopulateUIVertex(0).color), kWhite);
        // Vertex 4 is the first of the second quad, the one drawn in the other colour.
        const Color32 after = vh.PopulateUIVertex(4).color;
        if (c.otherTinted) {
            EXPECT_NE(Color(after), Color(c.other));
        } else {
            EXPECT_EQ(Color(after), Color(c.other));
        }
    }
}

// A triangle stream whose first vertex is the top left and last the bottom right corner of a 100 x 100
// square, so both axes have a range.
ui::VertexHelper SquareStream()
{
    const Color32 white(kWhite);
    // Two triangles that share a diagonal, with its ends repeated: index 0 is the top left, 1 the
    // top right and 5 the bottom right corner. The test below reads the colours back by these
    // indices.
    const engine::Vector3 corners[] = {{0, 100, 0}, {100, 100, 0}, {0, 0, 0}, {100, 100, 0}, {0, 0, 0}, {100, 0, 0}};
    std::vector<ui::UIVertex> stream;
    for (const engine::Vector3& p : corners) {
        ui::UIVertex v;
        v.position = p;
        v.color = white;
        stream.push_back(v);
    }
    ui::VertexHelper vh;
    vh.AddUIVertexTriangleStream(stream);
    return vh;
}

TEST_F(GradientTest, Global_BlendsFromTheLastVertexToTheFirst)
{
    struct Case
    {
        const char* name;
        GradientDir set;
        // The direction the component reports once the mesh has been modified. Global mode has no
        // diagonals, so both end up as Vertical.
        GradientDir after;
        // Expected at the top left (the first vertex) and the bottom right (the last).
        Color topLeft;
        Color bottomRight;
        // This corner tells the axes apart, as the other two are red and blue in every case. It
        // shares its y with the first vertex and so is red vertically, and its x with the last and
        // so is blue horizontally.
        Color topRight;
    };
    const Case cases[] = {
        {"vertical", GradientDir::Vertical, GradientDir::Vertical, kRed, kBlue, kRed},
        {"horizontal", GradientDir::Horizontal, GradientDir::Horizontal, kRed, kBlue, kBlue},
        {"a diagonal becomes vertical", GradientDir::DiagonalLeftToRight, GradientDir::Vertical, kRed, kBlue, kRed},
        {"so does the other", GradientDir::DiagonalRightToLeft, GradientDir::Vertical, kRed, kBlue, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gradient->SetGradientDir(c.set);
        // A fresh mesh for each case, because ModifyMesh changes the colours in place and vertices
        // already tinted would no longer match the graphic's white.
        ui::VertexHelper vh = SquareStream();
        gradient->ModifyMesh(vh);
        EXPECT_EQ(gradient->GradientDir(), c.after);
        ExpectColor(vh.PopulateUIVertex(0).color, c.topLeft);
        ExpectColor(vh.PopulateUIVertex(5).color, c.bottomRight);
        ExpectColor(vh.PopulateUIVertex(1).color, c.topRight);
    }
}

TEST_F(GradientTest, Global_WithNoRangeAlongTheDirection_TakesTheSecondColour)
{
    // A plain quad's stream starts and ends on the same corner.
    ui::VertexHelper vh;
    AddQuad(vh, 0, 0, 10, Color32(kWhite));
    // The triangles use vertices 0, 1, 2, 2, 3, 0, so the stream begins and ends at (0, 0). The
    // range is 0 on both axes, which leaves no ratio to blend by, and every corner gets the second
    // colour.
    gradient->ModifyMesh(vh);
    for (int i = 0; i < 4; ++i) {
        ExpectColor(vh.PopulateUIVertex(i).color, kBlue);
    }
}

TEST_F(GradientTest, Settings_RebuildTheGraphic_AndTheDrawnMeshCarriesTheTint)
{
    gradient->SetGradientMode(GradientMode::Local);
    // Lets the rebuild caused by the mode change happen first. Without a clean state here, the
    // dirty check after SetGradientDir would prove nothing.
    Step();
    ASSERT_FALSE(image->verticesDirty());
    gradient->SetGradientDir(GradientDir::Horizontal);
    EXPECT_TRUE(image->verticesDirty());
    // Rebuilds the mesh right away, so the drawn vertices can be read without stepping a frame.
    ui::Canvas::ForceUpdateCanvases();
    const std::vector<ui::UIVertex>& drawn = image->canvasRenderer().vertices();
    ASSERT_EQ(drawn.size(), 4u);
    ExpectColor(drawn[0].color, kRed);
    // Horizontal gives the second vertex blue where Vertical would leave it red, so this shows
    // that the new direction reached the mesh.
    ExpectColor(drawn[1].color, kBlue);

    // Switched off, the image draws in its own colour again.
    gradient->SetEnabled(false);
    ui::Canvas::ForceUpdateCanvases();
    // This vertex was blue while the gradient was on, so white here shows that disabling it also
    // caused a rebuild.
    ExpectColor(image->canvasRenderer().vertices()[1].color, kWhite);
}

} // namespace
} // namespace QX::Vantel::UI::testing
