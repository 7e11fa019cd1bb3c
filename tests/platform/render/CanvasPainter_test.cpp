/*
 * Paints small scenes into an in-memory frame and checks what arrived there, by single pixels, by
 * counts of lit pixels or by the painter's own counter. A test builds canvases or immediate-mode
 * behaviours, then calls Paint(), which steps the engine, sizes the frame to the screen and paints
 * into it. Tests of immediate-mode drawing run the GUI pass themselves before Paint(), so that its
 * draws are recorded when the painter runs. Pixels are read with y counted from the bottom of the
 * screen, while GUI rectangles count y from the top.
 */
#include "platform/render/CanvasPainter.h"

#include "platform/engine/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GuiBehaviour.h"
#include "platform/ui/Text.h"
#include "platform/ui/imgui/ImmediateGui.h"
#include "tests/platform/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace render::testing {

namespace {

using engine::Color;
using engine::Color32;

const Color32 kBlack(0, 0, 0, 255);

class Painting : public RenderTest
{
protected:
    // Lays the frame's canvases out and draws the screen.
    const Rasterizer& Paint()
    {
        // The step comes first because it lays the canvases out; painting before it would miss
        // what the test has just changed. The result refers to m_frame, so the next Paint()
        // overwrites what an earlier reference shows. Finish the checks of one painting before
        // starting another, or copy out the numbers as InkOf does.
        Step();
        m_frame.Resize(engine::Screen::width(), engine::Screen::height());
        m_painter.PaintScreen(m_frame);
        return m_frame;
    }

    // The text sits in a 700 x 200 box centred on (x, y), measured from the canvas's bottom left
    // corner. The defaults put it in the middle of the 800 x 600 screen, with room for a short
    // line at twice the size the tests start from.
    ui::Text* MakeText(ui::Canvas* canvas, const std::string& value, int size, float x = 400, float y = 300)
    {
        auto* text = MakeRect("text", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {700, 200}})
                         ->gameObject()
                         ->AddComponent<ui::Text>();
        text->SetFontSize(size);
        text->SetAlignment(ui::TextAnchor::MiddleCenter);
        text->SetText(value);
        return text;
    }

    // Lit pixels (any channel above 100) in the frame, and the height of the rows that hold them.
    struct Ink
    {
        int pixels = 0;
        int rows = 0;
    };
    // Counts only against a dark background, since it looks at brightness alone. Rows without ink
    // are not counted, so the gap between two lines of text adds nothing to the height.
    static Ink InkOf(const Rasterizer& frame)
    {
        Ink ink;
        for (int y = 0; y < frame.height(); ++y) {
            int inRow = 0;
            for (int x = 0; x < frame.width(); ++x) {
                const Color32 c = At(frame, x, y);
                // The whole condition is one bool, so a pixel adds 1 however many of its channels
                // are bright.
                inRow += c.r > 100 || c.g > 100 || c.b > 100;
            }
            ink.pixels += inRow;
            ink.rows += inRow > 0;
        }
        return ink;
    }

    CanvasPainter m_painter;
    Rasterizer m_frame;
};

// Fades the screen to black by half, as a camera fade does.
class HalfFade : public ui::GuiBehaviour
{
protected:
    // Covers only the left 400 columns, which leaves the right half of the screen as the unfaded
    // comparison.
    void OnGUI() override
    {
        ui::GUI::SetColor({0.0f, 0.0f, 0.0f, 0.5f});
        ui::GUI::DrawTexture({0.0f, 0.0f, 400.0f, 600.0f}, engine::Texture2D::whiteTexture());
    }
};

// A red texture, a window over it, then a green texture over part of the window.
class Layered : public ui::GuiBehaviour
{
protected:
    // The window has the same rectangle as the red texture, so its translucent panel blends with
    // red everywhere. The green covers 200 to 300 from the top, which is 300 to 400 in frame
    // pixels. If textures and controls were painted as two separate batches, one of the overlaps
    // would come out wrong.
    void OnGUI() override
    {
        ui::GUI::SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        ui::GUI::DrawTexture({0.0f, 0.0f, 400.0f, 300.0f}, engine::Texture2D::whiteTexture());
        ui::ImmediateGui::Window(
            1, {0.0f, 0.0f, 400.0f, 300.0f}, [](int) { ui::ImmediateGui::Label("x"); }, "W");
        ui::GUI::SetColor({0.0f, 1.0f, 0.0f, 1.0f});
        ui::GUI::DrawTexture({0.0f, 200.0f, 100.0f, 100.0f}, engine::Texture2D::whiteTexture());
    }
};

// One immediate-mode label, at the top left of the screen.
class LabelOverlay : public ui::GuiBehaviour
{
public:
    // Read when the pass runs, so a new value shows only after another RunPass().
    std::string text;

protected:
    void OnGUI() override { ui::ImmediateGui::Label(text); }
};

} // namespace

TEST_F(Painting, Canvases_DrawBySortingOrderThenHierarchy)
{
    // The canvas with the higher sorting order is made first, so painting in order of creation
    // would leave green at (100, 100) instead of red.
    ui::Canvas* front = MakeCanvas("front", 5);
    ui::Canvas* back = MakeCanvas("back", 0);
    MakeImageAt("front", front, 100, 100, 100, 100)->SetColor({1, 0, 0, 1});
    MakeImageAt("back", back, 100, 100, 100, 100)->SetColor({0, 1, 0, 1});
    ui::Image* under = MakeImageAt("under", back, 300, 100, 100, 100);
    under->SetColor({0, 0, 1, 1});
    MakeImageAt("over", back, 300, 100, 50, 50)->SetColor({1, 1, 1, 1});
    const Rasterizer& frame = Paint();
    ExpectColor(At(frame, 100, 100), Color32(255, 0, 0, 255));
    {
        SCOPED_TRACE("the later sibling on top");
        ExpectColor(At(frame, 300, 100), Color32(255, 255, 255, 255));
    }
    // "under" spans 250 to 350 and "over" 275 to 325, so this point lies on the lower image just
    // outside the upper one.
    ExpectColor(At(frame, 340, 140), Color32(0, 0, 255, 255));
    ExpectColor(At(frame, 500, 500), kBlack);
}

TEST_F(Painting, CanvasGroupAlpha_BlendsAndAtZeroCullsEverythingUnderIt)
{
    ui::Canvas* canvas = MakeCanvas("canvas");
    ui::Image* panel = MakeImageAt("panel", canvas, 200, 200, 200, 200);
    // The child is placed from the panel's bottom left corner. The panel starts at (100, 100), so
    // the child's centre is at (200, 200) on the screen.
    MakeImageAt("child", panel, 100, 100, 50, 50)->SetColor({0, 1, 0, 1});
    MakeImageAt("beside", canvas, 600, 200, 100, 100);
    auto* group = panel->gameObject()->AddComponent<ui::CanvasGroup>();

    group->SetAlpha(0.5f);
    const Rasterizer& half = Paint();
    ExpectColor(At(half, 150, 150), Color32(128, 128, 128, 255));
    // Each graphic blends at half: the child over the panel over black.
    ExpectColor(At(half, 200, 200), Color32(64, 192, 64, 255));
    EXPECT_EQ(m_painter.drawnGraphics(), 3);

    group->SetAlpha(0.0f);
    // half and culled are the same frame, so the pixels of the first painting have to be checked
    // before this line.
    const Rasterizer& culled = Paint();
    ExpectColor(At(culled, 200, 200), kBlack);
    // The counter starts again with each painting: it goes from 3 to 1 rather than adding up. A
    // zero alpha has to skip the graphics, not just blend them to nothing.
    EXPECT_EQ(m_painter.drawnGraphics(), 1) << "only the image outside the group";
}

TEST_F(Painting, SpriteWithoutItsPicture_ShowsARoundedPlaceholderWithItsName)
{
    ui::Canvas* canvas = MakeCanvas("canvas");
    engine::Texture2D* texture = engine::Texture2D::Create(8, 8);
    engine::Sprite* sprite = engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f});
    sprite->SetName("icon_coin");
    ui::Image* image = MakeImageAt("image", canvas, 400, 300, 300, 120);
    image->SetSprite(sprite);
    // The sprite stays assigned to the image while its texture is gone, which is the state under
    // test. The sprite itself has to live until the painting is done, because the placeholder
    // takes its name from it.
    engine::Object::DestroyImmediate(texture);

    const Rasterizer& frame = Paint();
    const Color32 fill = At(frame, 260, 300);
    EXPECT_GT(fill.r + fill.g + fill.b, 200) << "a filled rectangle";
    {
        SCOPED_TRACE("its corners are rounded off");
        // The image spans 250 to 550 by 240 to 360. One pixel in from the corner must still be
        // background, while five pixels in must already be filled, so the rounding is confined to
        // a small radius.
        ExpectColor(At(frame, 251, 241), kBlack, 30);
    }
    ExpectColor(At(frame, 255, 245), fill, 10);
    // The fill's channels add up to more than 200, so a pixel below 150 belongs to the dark
    // lettering. The scan stays 10 pixels inside the box to keep the black outside it and the
    // rounded corners out of the count.
    int ink = 0;
    for (int x = 260; x < 540; ++x) {
        for (int y = 250; y < 350; ++y) {
            const Color32 c = At(frame, x, y);
            ink += c.r + c.g + c.b < 150;
        }
    }
    EXPECT_GT(ink, 100) << "the name is written on it";
    engine::Object::DestroyImmediate(sprite);
}

TEST_F(Painting, Text_SetsRichTextAndChineseCharacters)
{
    ui::Canvas* canvas = MakeCanvas("canvas");
    ui::Text* text = MakeText(canvas, "", 30);
    // Returns the counts by value, so plain stays valid although the later calls paint over the
    // same frame.
    const auto inkOf = [&](const std::string& value) {
        text->SetText(value);
        return InkOf(Paint());
    };
    const Ink plain = inkOf("Bingo");
    EXPECT_GT(plain.pixels, 100);
    // The margins are integer arithmetic on the measured plain text, not fixed pixel counts: bold
    // needs over a fifth more ink, and the doubled size over one and a half times the rows.
    EXPECT_GT(inkOf("<b>Bingo</b>").pixels, plain.pixels * 6 / 5) << "bold strokes are thicker";
    EXPECT_GT(inkOf("<size=60>Bingo</size>").rows, plain.rows * 3 / 2) << "a larger size is taller";
    EXPECT_EQ(inkOf("<color=#00000000>Bingo</color>").pixels, 0) << "a clear colour shows nothing";
    EXPECT_EQ(inkOf("<size=60>Bingo").rows, inkOf("<size=60>Bingo</size>").rows) << "an unclosed tag still styles";
    EXPECT_GT(inkOf("<bogus>Bingo").pixels, plain.pixels) << "an unknown tag is shown as text";

    // Characters the Latin font lacks come from the CJK one, not as empty boxes.
    const Ink chinese = inkOf("恭喜发财");
    const Ink boxes = inkOf("\xEE\x80\x80\xEE\x80\x81\xEE\x80\x82\xEE\x80\x83");
    EXPECT_GT(chinese.pixels, 300);
    EXPECT_NE(chinese.pixels, boxes.pixels);

    text->SetColor({1, 0, 0, 1});
    text->SetText("Bingo");
    const Rasterizer& red = Paint();
    // Without a colour tag the text takes the component's colour. The white count of zero shows
    // that nothing of the earlier painting or the default colour is left.
    EXPECT_GT(CountNear(red, 0, 0, 800, 600, Color32(255, 0, 0, 255)), 50);
    EXPECT_EQ(CountNear(red, 0, 0, 800, 600, Color32(255, 255, 255, 255)), 0);
}

TEST_F(Painting, Text_WrapsInItsRectangleAndTruncatesBelowIt)
{
    ui::Canvas* canvas = MakeCanvas("canvas");
    auto* text = MakeRect("text", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {200, 100}})
                     ->gameObject()
                     ->AddComponent<ui::Text>();
    text->SetFontSize(30);
    text->SetText("Hjg");
    // The letters reach both above and below the body of the line, so this measures close to the
    // full height of one line's ink.
    const Ink line = InkOf(Paint());
    text->SetText("Hjg Hjg Hjg Hjg Hjg Hjg Hjg Hjg");
    const Ink wrapped = InkOf(Paint());
    // The box spans 300 to 500 by 250 to 350, and these three counts cover the screen to its left,
    // to its right and below it. m_frame still holds the wrapped painting, as InkOf only read it.
    EXPECT_EQ(CountNear(m_frame, 0, 0, 300, 600, Color32(255, 255, 255, 255)), 0) << "nothing left of the box";
    EXPECT_EQ(CountNear(m_frame, 500, 0, 800, 600, Color32(255, 255, 255, 255)), 0) << "nothing right of it";
    EXPECT_EQ(CountNear(m_frame, 0, 0, 800, 249, Color32(255, 255, 255, 255)), 0) << "lines below it left out";
    EXPECT_GT(wrapped.rows, line.rows * 3 / 2) << "more than one line";
    EXPECT_LT(wrapped.rows, line.rows * 3) << "but only the lines that fit";
}

TEST_F(Painting, CameraWithTargetTexture_DrawsItsCanvasIntoItAndNotOnTheScreen)
{
    engine::GameObject* go = engine::GameObject::Create("camera");
    auto* camera = go->AddComponent<engine::Camera>();
    engine::RenderTexture* target = engine::RenderTexture::Create(64, 32);
    camera->SetTargetTexture(target);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 1, 1});
    ui::Canvas* canvas = MakeCanvas("canvas", 0, ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The left half of the canvas, in red.
    MakeRect("half", canvas, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        ->gameObject()
        ->AddComponent<ui::Image>()
        ->SetColor({1, 0, 0, 1});

    // Painting the screen also runs the step that lays the canvas out for the camera. The red half
    // would cover (100, 300) if the canvas were drawn on the screen, so black there shows it was
    // left out.
    const Rasterizer& screen = Paint();
    ExpectColor(At(screen, 100, 300), kBlack);
    m_painter.PaintCameraTargets();
    // The canvas keeps the screen's shape, fitted to the height of the camera's wider view.
    ExpectColor(Color32(target->GetDevicePixel(20, 16)), Color32(255, 0, 0, 255));
    {
        SCOPED_TRACE("the camera's clear");
        // An 800 x 600 canvas fitted to a height of 32 is about 43 wide and, centred in 64, spans
        // about 11 to 53. Its red half ends at 32, so x = 20 is red, while 45 is on the canvas but
        // bare.
        ExpectColor(Color32(target->GetDevicePixel(45, 16)), Color32(0, 0, 255, 255));
    }
    engine::Object::DestroyImmediate(target);
}

TEST_F(Painting, ImmediateModeOverlay_DrawsOverTheCanvases)
{
    ui::Canvas* canvas = MakeCanvas("canvas");
    MakeImageAt("full", canvas, 400, 300, 800, 600);
    engine::GameObject::Create("fade")->AddComponent<HalfFade>();
    Step();
    // The pass records the fade, and Paint() then draws it after the canvases. In the other order
    // the frame would show the plain white image.
    ui::GUI::RunPass();
    const Rasterizer& frame = Paint();
    {
        SCOPED_TRACE("faded by half");
        ExpectColor(At(frame, 100, 300), Color32(128, 128, 128, 255));
    }
    {
        SCOPED_TRACE("beside the fade");
        ExpectColor(At(frame, 600, 300), Color32(255, 255, 255, 255));
    }
}

TEST_F(Painting, ImmediateModeTexturesAndControls_DrawInTheOrderThePassMadeThem)
{
    engine::GameObject::Create("layered")->AddComponent<Layered>();
    Step();
    ui::GUI::RunPass();
    const Rasterizer& frame = Paint();
    {
        SCOPED_TRACE("the window's panel at 90% over the red drawn before it");
        // y = 450 is 150 from the top, above the green strip. The tenth of the red that shows
        // through adds about 25 to the first channel alone, hence 53 there beside 28 and 32.
        ExpectColor(At(frame, 200, 450), Color32(53, 28, 32, 255));
    }
    {
        SCOPED_TRACE("the green drawn after the window, over it");
        ExpectColor(At(frame, 50, 350), Color32(0, 255, 0, 255));
    }
    {
        SCOPED_TRACE("beside them");
        ExpectColor(At(frame, 600, 450), kBlack);
    }
}

TEST_F(Painting, ImmediateModeLabels_SetTheirLinesAndChineseCharacters)
{
    auto* overlay = engine::GameObject::Create("label")->AddComponent<LabelOverlay>();
    const auto inkOf = [&](const std::string& value) {
        overlay->text = value;
        ui::GUI::RunPass();
        return InkOf(Paint());
    };
    const Ink one = inkOf("Bingo");
    EXPECT_GT(one.pixels, 50);
    const Ink two = inkOf("Bingo\r\nBingo");
    // Both lines hold the same glyphs, so the ink has to double exactly. A visible mark for the
    // carriage return would add to it.
    EXPECT_EQ(two.pixels, 2 * one.pixels) << "two lines, the carriage return not shown";
    EXPECT_GT(two.rows, one.rows * 3 / 2);
    const Ink chinese = inkOf("恭喜发财");
    const Ink boxes = inkOf("\xEE\x80\x80\xEE\x80\x81\xEE\x80\x82\xEE\x80\x83");
    EXPECT_GT(chinese.pixels, 100);
    EXPECT_NE(chinese.pixels, boxes.pixels) << "characters the Latin font lacks come from the CJK one";
}

} // namespace render::testing
