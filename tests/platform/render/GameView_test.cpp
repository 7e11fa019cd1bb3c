/*
 * Runs the engine with a GameView attached, usually on a hidden window, and checks the path from
 * SDL events to handlers and from scenes to pixels. A test pushes events into SDL's queue, steps
 * the engine so that they are handled and a frame is drawn, then looks at application state, click
 * counters, the view's frame or a saved PNG. Canvas positions, ClickAt and frame pixels count y
 * from the bottom, while SDL events and immediate-mode rectangles count it from the top, so the
 * helpers convert between them.
 */
#include "platform/render/GameView.h"

#include "platform/engine/Application.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/imgui/ImmediateGui.h"
#include "tests/platform/render/RenderFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace render::testing {

namespace {

using engine::Color;
using engine::Color32;

// Not black, so a spot that the background image failed to cover, which stays black, can be told
// from it.
const Color kBackground{0.1f, 0.2f, 0.4f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};

// Attaches a view for each test after the base fixture is set up and detaches it before the base
// is torn down, so the view never outlives the engine state it draws.
class Window : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        GameViewOptions options;
        options.windowOptions.hidden = true;
        // Without vertical sync a step does not wait for the display's refresh.
        options.windowOptions.vsync = false;
        m_view = &GameView::Attach(options);
    }

    void TearDown() override
    {
        GameView::Detach();
        for (const auto& path : m_files) {
            // Removing a file that is not there just returns false, so a test may register a name
            // and never write it, or delete the file itself.
            std::filesystem::remove(path);
        }
        RenderTest::TearDown();
    }

    // A click (press and release) at a point of the screen, counted from the bottom left. Sent for no
    // window in particular, the event keeps its coordinates as logical pixels.
    static void ClickAt(float x, float y)
    {
        // SDL counts y from the top. On a screen 1280 high, a click at y = 1000 is sent as 280.
        PushClick(static_cast<int>(x), static_cast<int>(static_cast<float>(engine::Screen::height()) - y));
    }

    // Only queues a copy of the event; nothing reacts until the engine steps. SDL_Event is a union
    // in which the key's state shares memory with the window event's code, so the key fields have
    // to be written after event.window.event.
    static void Push(Uint32 type, Uint8 windowEvent = 0, SDL_Keycode key = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowEvent;
        if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
            event.key.keysym.sym = key;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&event);
    }

    // Only makes the name and registers it for removal in TearDown(); no file is created. The
    // process ID keeps test runs that share the temporary directory apart.
    std::string TempFile(const std::string& name)
    {
        m_files.push_back(std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name));
        return m_files.back().string();
    }

    // Refers to the view made in SetUp(). A test that detaches it and attaches another must use
    // the new reference instead; TearDown() is unaffected, as it detaches through the class.
    GameView* m_view = nullptr;
    std::vector<std::filesystem::path> m_files;
};

} // namespace

TEST_F(Window, ScreenWithSlicedImageTextAndMask_DrawsWhatThePlayerSeesAndTakesClicks)
{
    ASSERT_TRUE(m_view->hasWindow()) << m_view->window().lastError();
    // The positions below and the row length used to index the screenshot depend on this exact
    // size.
    ASSERT_EQ(engine::Screen::width(), 720);
    ASSERT_EQ(engine::Screen::height(), 1280);

    ui::Canvas* canvas = MakeCanvas("canvas");
    MakeEventSystem();
    MakeImageAt("background", canvas, 360, 640, 720, 1280)->SetColor(kBackground);

    // Sliced: a 30-pixel picture with a 10-pixel red frame, stretched to 200 x 100, keeps its frame 10 wide.
    engine::Texture2D* framed = FramedTexture(30, 10, kRed, kGreen);
    engine::Sprite* sprite = engine::Sprite::Create(framed, {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, 0,
                                                    engine::SpriteMeshType::FullRect, {10, 10, 10, 10});
    // Spans 100 to 300 by 950 to 1050. Plain stretching would widen the 10-pixel frame to about 67
    // across, so a green pixel at x = 120 shows that only the middle was stretched.
    ui::Image* sliced = MakeImageAt("sliced", canvas, 200, 1000, 200, 100);
    sliced->SetSprite(sprite);
    sliced->SetType(ui::Image::Type::Sliced);

    // Spans 480 to 640 by 960 to 1040, so the later click at y = 900 falls below it.
    ui::Image* buttonImage = MakeImageAt("button", canvas, 560, 1000, 160, 80);
    auto* button = buttonImage->gameObject()->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });

    auto* text = MakeRect("text", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {360, 760}, {600, 100}})
                     ->gameObject()
                     ->AddComponent<ui::Text>();
    text->SetFontSize(60);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    // Only the second word is tagged. The line is centred on x = 360, so the untagged word lies to
    // the left and the red one to the right, which the counts at the end rely on.
    text->SetText("WIN <color=#FF0000>RED</color>");

    // A grey panel that masks a yellow bar twice its width.
    ui::Image* panel = MakeImageAt("panel", canvas, 360, 400, 200, 200);
    panel->SetColor(kGrey);
    panel->gameObject()->AddComponent<ui::Mask>();
    // The bar is centred on the panel and spans 160 to 560, while the panel spans 260 to 460. The
    // probes at x = 220 and x = 500 lie on the bar but outside the mask.
    ui::Image* bar = MakeImageAt("bar", panel, 100, 100, 400, 60);
    bar->SetColor(kYellow);

    // Lays the canvas out first, so the click finds the button where the test put it.
    Step();
    ClickAt(560, 1000);
    Step(2);
    EXPECT_EQ(clicks, 1) << "the click at the button's place reached its handler";
    ClickAt(560, 900);
    Step(2);
    EXPECT_EQ(clicks, 1) << "a click beside it does not";

    const std::string path = TempFile("screen.png");
    // The pixels are checked in the decoded file, not in the frame in memory, so writing the PNG
    // is covered as well.
    ASSERT_TRUE(m_view->SaveScreenshot(path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::ImageCodec::Image shot;
    ASSERT_TRUE(engine::ImageCodec::DecodePng(bytes, shot));
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);
    // Four bytes a pixel, with the bottom row first, so probes use the same y as the canvas
    // positions. For (105, 1000) the offset is (1000 * 720 + 105) * 4 = 2880420.
    const auto pixel = [&shot](int x, int y) {
        const std::size_t o = (static_cast<std::size_t>(y) * 720 + static_cast<std::size_t>(x)) * 4;
        return Color32(shot.pixels[o], shot.pixels[o + 1], shot.pixels[o + 2], shot.pixels[o + 3]);
    };
    const struct
    {
        const char* what;
        int x;
        int y;
        Color32 expected;
    } probes[] = {
        {"background", 20, 20, Color32(kBackground)},
        {"sliced frame, left", 105, 1000, Color32(kRed)},
        {"sliced frame, top", 200, 1045, Color32(kRed)},
        {"sliced middle, near the left", 120, 1000, Color32(kGreen)},
        {"sliced middle", 200, 1000, Color32(kGreen)},
        {"masked bar inside the panel", 360, 400, Color32(kYellow)},
        {"the panel around the bar", 360, 470, Color32(kGrey)},
        {"the bar cut off outside the panel", 500, 400, Color32(kBackground)},
        {"the bar cut off on the other side", 220, 400, Color32(kBackground)},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        ExpectColor(pixel(probe.x, probe.y), probe.expected);
        // The saved picture has to be opaque even where translucent edges were blended.
        EXPECT_EQ(pixel(probe.x, probe.y).a, 255);
    }
    const Rasterizer& frame = m_view->frame();
    // The region is the text's own box, 60 to 660 by 710 to 810. Letters are counted rather than
    // probed at points, because where their strokes fall depends on the font.
    EXPECT_GT(CountNear(frame, 60, 710, 660, 810, Color32(255, 255, 255, 255)), 200) << "white letters";
    EXPECT_GT(CountNear(frame, 60, 710, 660, 810, Color32(255, 0, 0, 255)), 200) << "red letters";
    EXPECT_EQ(CountNear(frame, 60, 710, 360, 810, Color32(255, 0, 0, 255)), 0) << "the red word is on the right";
    engine::Object::DestroyImmediate(sprite);
    engine::Object::DestroyImmediate(framed);
}

TEST_F(Window, WindowEvents_ReachTheApplication)
{
    ASSERT_TRUE(m_view->hasWindow()) << m_view->window().lastError();
    Step();

    Push(SDL_KEYDOWN, 0, SDLK_ESCAPE);
    Step(2);
    EXPECT_TRUE(ui::Input::GetKeyDown(ui::KeyCode::Escape)) << "Escape is the back button";
    Push(SDL_KEYUP, 0, SDLK_ESCAPE);
    Step(2);
    EXPECT_TRUE(ui::Input::GetKeyUp(ui::KeyCode::Escape));

    std::vector<bool> focus;
    std::vector<bool> pause;
    // The lists record every notification in order, so the comparison below also catches one that
    // is repeated or sent for the wrong event.
    engine::Application::focusChanged().Subscribe([&focus](bool f) { focus.push_back(f); });
    engine::Application::pauseChanged().Subscribe([&pause](bool p) { pause.push_back(p); });
    // Both events are queued before a single step, which has to handle them all and not just the
    // first.
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    Step();
    EXPECT_FALSE(engine::Application::isFocused());
    EXPECT_TRUE(engine::Application::isPaused());
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    EXPECT_TRUE(engine::Application::isFocused());
    EXPECT_FALSE(engine::Application::isPaused());
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(pause, (std::vector<bool>{true, false}));

    int quits = 0;
    engine::Application::quitting().Subscribe([&quits] { ++quits; });
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
    // This step only notes the request. The quitting handlers run in the following one, which
    // returns false to end the loop.
    Step();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(engine::Loop::Step(1.0 / 60.0)) << "the frame after closing runs the quit sequence and ends";
    EXPECT_EQ(quits, 1);
}

TEST_F(Window, ScreenshotOfFrameN_IsWrittenInThatFrame)
{
    // The view from SetUp() has no screenshot options, so it is replaced by one that has them and
    // draws without a window.
    GameView::Detach();
    GameViewOptions options;
    options.window = false;
    options.screenshotPath = TempFile("frame3.png");
    // Frames count from 1: after two steps there must be no file, and after the third there must
    // be one.
    options.screenshotFrame = 3;
    GameView& view = GameView::Attach(options);
    ui::Canvas* canvas = MakeCanvas("canvas");
    MakeImageAt("image", canvas, 50, 50, 100, 100);
    Step(2);
    EXPECT_FALSE(view.screenshotWritten());
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
    Step();
    EXPECT_TRUE(view.screenshotWritten());
    EXPECT_EQ(view.framesDrawn(), 3);
    ExpectColor(At(view.frame(), 50, 50), Color32(255, 255, 255, 255));
    // The image spans 0 to 100 both ways, so this point is outside it and shows the cleared frame.
    ExpectColor(At(view.frame(), 150, 150), Color32(0, 0, 0, 255));
    EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
    Step();
    // Deleting the file makes a second write visible: if a later frame saved again, the file would
    // be back after the next step.
    EXPECT_TRUE(std::filesystem::remove(options.screenshotPath));
    Step();
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath)) << "written once";
}

TEST_F(Window, ImmediateModeWindow_DrawsAboveTheCanvasesAndTakesThePointer)
{
    using ui::GuiControlKind;
    using ui::ImmediateGui;
    ASSERT_TRUE(m_view->hasWindow()) << m_view->window().lastError();
    const int screenHeight = engine::Screen::height();

    ui::Canvas* canvas = MakeCanvas("canvas");
    MakeEventSystem();
    MakeImageAt("background", canvas, 360, 640, 720, 1280)->SetColor(kBackground);
    int underClicks = 0;
    int besideClicks = 0;
    const auto addButton = [&](const char* name, float x, float y, int& count) {
        ui::Image* image = MakeImageAt(name, canvas, x, y, 100, 30);
        // Painted like the background, so the buttons take clicks without disturbing the pixel
        // checks.
        image->SetColor(kBackground);
        image->gameObject()->AddComponent<ui::Button>()->onClick().AddListener([&count] { ++count; });
    };
    // One under the overlay's "Press" button (the window's top left is at 100, 100), one beside the window.
    addButton("under", 250, static_cast<float>(screenHeight) - 140.0f, underClicks);
    addButton("beside", 600, 300, besideClicks);

    // Immediate-mode controls hand their state back to the caller. These variables carry it from
    // one pass to the next: each pass gives the current value and stores the one returned.
    engine::Rect windowRect(100, 100, 300, 360);
    int pressed = 0;
    int rowPressed = -1;
    bool on = false;
    std::string typed;
    engine::Vector2 scroll;
    auto* overlay = engine::GameObject::Create("overlay")->AddComponent<ui::testing::Drawer>();
    // Runs in every GUI pass and captures the variables above by reference, so input handled by a
    // pass can be read by the test after the step.
    overlay->draw = [&] {
        windowRect = ImmediateGui::Window(
            7, windowRect,
            [&](int) {
                ImmediateGui::SetContentColor(kGreen);
                if (ImmediateGui::Button("Press", 0, 40)) {
                    ++pressed;
                }
                // The content colour stays set for the controls that follow, so it is put back to
                // white to keep the green to "Press" alone.
                ImmediateGui::SetContentColor(Color::white());
                on = ImmediateGui::Toggle(on, "Sound");
                scroll = ImmediateGui::BeginScrollView(scroll, 0, 100);
                for (int i = 0; i < 10; ++i) {
                    if (ImmediateGui::Button("Row " + std::to_string(i), 0, 30)) {
                        rowPressed = i;
                    }
                }
                ImmediateGui::EndScrollView();
                typed = ImmediateGui::TextField(engine::Rect(4, 300, 200, 30), typed);
                // Far wider than the window, so the whole width of the top 20 pixels can be
                // dragged.
                ImmediateGui::DragWindow(engine::Rect(0, 0, 100000, 20));
            },
            "PANEL");
    };
    Step();

    const GuiLayout& layout = m_view->painter().guiLayout();
    // Controls and boxes share their indices. A missing control is reported and gives an empty
    // rectangle, so the test goes on to its next checks.
    const auto box = [&layout](GuiControlKind kind, const std::string& text) {
        for (std::size_t i = 0; i < layout.controls().size(); ++i) {
            if (layout.controls()[i].kind == kind && layout.controls()[i].text == text) {
                return layout.boxes()[i].rect;
            }
        }
        ADD_FAILURE() << "no control " << text;
        return engine::Rect();
    };
    // The frame's pixel at a point counted from the top left.
    const auto shown = [&](float x, float y) {
        return At(m_view->frame(), static_cast<int>(x), screenHeight - 1 - static_cast<int>(y));
    };
    const auto click = [&](float x, float y) {
        // Takes y from the top like the layout. ClickAt flips it again, so SDL gets the y given
        // here.
        ClickAt(x, static_cast<float>(screenHeight) - y);
        Step(2);
    };
    const engine::Rect button = box(GuiControlKind::Button, "Press");
    const engine::Rect toggle = box(GuiControlKind::Toggle, "Sound");
    const engine::Rect view = box(GuiControlKind::ScrollView, "");
    const engine::Rect field = box(GuiControlKind::TextField, typed);
    ASSERT_FLOAT_EQ(button.y(), 100 + GuiLayout::kTitleHeight);
    ASSERT_FLOAT_EQ(field.x(), 104);
    // The field's rectangle is relative to the window: (4, 300) in a window at (100, 100) is (104,
    // 400).
    ASSERT_FLOAT_EQ(field.y(), 400);

    // The window's panel and the button's over the background, at 90% and 95%.
    const Color32 panel(30, 33, 42, 255);
    // The button lies on the panel, so the twentieth that shows through is the panel's blended
    // colour and not the bare background.
    const Color32 buttonFill(74, 74, 87, 255);
    const Color32 checked(255, 255, 255, 255);
    const Color32 unchecked(17, 17, 20, 255);
    const Color32 focusEdge(77, 140, 255, 255);
    const float checkX = toggle.x() + GuiLayout::kTextPaddingX + GuiLayout::kToggleBox / 2;
    const float checkY = toggle.y() + toggle.height() / 2;
    {
        SCOPED_TRACE("before any input");
        // Near the window's bottom right corner, inside its 100 to 400 by 100 to 460 but clear of
        // the controls.
        ExpectColor(shown(380, 450), panel);
        ExpectColor(shown(button.x() + 2, button.y() + 2), buttonFill);
        ExpectColor(shown(checkX, checkY), unchecked);
        ExpectColor(shown(50, 50), Color32(kBackground));
        ExpectColor(shown(field.x(), field.y() + 10), Color32(102, 102, 115, 255));
        // CountNear counts from the bottom, so the button's lower edge, yMax, gives the smaller y
        // and its top the larger.
        EXPECT_GT(CountNear(m_view->frame(), static_cast<int>(button.x()),
                            screenHeight - static_cast<int>(button.yMax()), static_cast<int>(button.xMax()),
                            screenHeight - static_cast<int>(button.y()), Color32(0, 255, 0, 255)),
                  20)
            << "the button's text in its content colour";
    }

    click(button.center().x, button.center().y);
    EXPECT_EQ(pressed, 1) << "a click on the button reaches the pass after it";
    EXPECT_EQ(underClicks, 0) << "the overlay took the click: the canvas button under it gets none";
    // The helper takes y from the top, so this is the centre of "beside", 300 above the bottom.
    click(600, static_cast<float>(screenHeight) - 300);
    EXPECT_EQ(besideClicks, 1) << "clicks beside the overlay reach the canvases";

    click(checkX, checkY);
    EXPECT_TRUE(on);
    // The pass that reported the click was still given the old value. One more pass draws the
    // toggle as checked.
    Step();
    ExpectColor(shown(checkX, checkY), checked);

    click(field.x() + 20, field.center().y);
    PushText("ok");
    Step(2);
    // Removes the "k", so the result also shows that typing and keys are applied in the order they
    // came.
    Push(SDL_KEYDOWN, 0, SDLK_BACKSPACE);
    Step(2);
    PushText("!");
    Step(2);
    EXPECT_EQ(typed, "o!") << "typing goes to the field the click focused";
    ExpectColor(shown(field.x(), field.y() + 10), focusEdge);

    // A wheel step down over the scroll view moves its rows up by 40: a click 10 pixels below its top falls
    // on row 1 (rows are 30 high and 4 apart) instead of row 0.
    PushMouse(SDL_MOUSEMOTION, static_cast<int>(view.center().x), static_cast<int>(view.center().y));
    PushWheel(-1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(scroll.y, GuiInput::kWheelStep);
    // Row 1 now spans from 6 above the view's top to 24 below it, so 10 is inside it. Unscrolled,
    // row 0 would cover 0 to 30 and take the click.
    click(view.center().x, view.y() + 10);
    EXPECT_EQ(rowPressed, 1);
    // Five steps up are far more than the single step scrolled down, so the offset has to stop at
    // 0 instead of going negative.
    PushWheel(5.0f);
    Step(2);
    EXPECT_FLOAT_EQ(scroll.y, 0.0f) << "kept within the content";

    // Dragging the title strip moves the window by what the pointer moved.
    PushMouse(SDL_MOUSEBUTTONDOWN, 150, 110);
    // The press at y = 110 is 10 below the window's top, inside the strip. From there to (250,
    // 160) is 100 across and 50 down, which takes the window from (100, 100) to (200, 150). The
    // stop on the way must not be counted twice.
    PushMouse(SDL_MOUSEMOTION, 200, 130);
    PushMouse(SDL_MOUSEMOTION, 250, 160);
    PushMouse(SDL_MOUSEBUTTONUP, 250, 160);
    Step(3);
    EXPECT_FLOAT_EQ(windowRect.x(), 200);
    EXPECT_FLOAT_EQ(windowRect.y(), 150);
    EXPECT_EQ(pressed, 1) << "the drag pressed nothing";
    {
        SCOPED_TRACE("after the drag");
        // This point was inside the old window and is now left of it, so the background has to be
        // drawn again. The next one is inside only the moved window.
        ExpectColor(shown(150, 300), Color32(kBackground));
        ExpectColor(shown(480, 500), panel);
    }
}

} // namespace render::testing
