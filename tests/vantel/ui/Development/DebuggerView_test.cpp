/*
 * Runs the debugger end to end in a game view that uses a dummy video driver. A helper component
 * draws the window in the frame's GUI pass, the view's painter lays the controls out in pixels,
 * and the test pushes mouse clicks at those pixels and reads the frame back. Boxes and pixels
 * belong to the last frame, so a Step() must come before they are read.
 */
#include "DebuggerFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/GameView.h"
#include "tests/platform/render/SdlEvents.h"
#include "vantel/ui/Development/DebuggerHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace QX::Vantel::Development::testing {
namespace {

using ui::GuiControlKind;

// The debugger drawn in the game's window: its controls where the player sees them, taking the mouse.
class DebuggerView : public DebuggerTest
{
protected:
    // The dummy driver is chosen before the view creates its window. The view and the helper
    // object follow the base SetUp(), which resets the loop.
    void SetUp() override
    {
        render::testing::UseDummyVideoWithoutDisplay();
        DebuggerTest::SetUp();
        render::GameViewOptions options;
        options.windowOptions.hidden = true;
        options.windowOptions.vsync = false;
        m_view = &render::GameView::Attach(options);
        DebuggerComponent::InitDebuggers();
        auto* helper = engine::GameObject::Create("debugger")->AddComponent<Runtime::Develop::DebuggerHelper>();
        helper->OnDraw = &DebuggerComponent::DrawWindow;
    }

    void TearDown() override
    {
        // The view goes first, before the base class resets the GUI, loop and screen that it was
        // attached to.
        render::GameView::Detach();
        DebuggerTest::TearDown();
    }

    // Where the last frame put the first button whose text starts with prefix (pixels from the top left).
    engine::Rect ButtonBox(const std::string& prefix) const
    {
        const render::GuiLayout& layout = m_view->painter().guiLayout();
        // Controls and boxes are parallel lists: the same index means the same control.
        for (std::size_t i = 0; i < layout.controls().size(); ++i) {
            const ui::GuiControl& control = layout.controls()[i];
            if (control.kind == GuiControlKind::Button && control.text.starts_with(prefix)) {
                return layout.boxes()[i].rect;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the test goes on with an empty box.
        ADD_FAILURE() << "no button " << prefix;
        return {};
    }

    static void ClickAt(engine::Vector2 point)
    {
        render::testing::PushClick(static_cast<int>(point.x), static_cast<int>(point.y));
        Step(2);
    }

    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Loop::Step(1.0 / 60.0);
        }
    }

    render::GameView* m_view = nullptr;
};

} // namespace

TEST_F(DebuggerView, ShrunkWindow_ShowsItsFpsButtonAndExpandsOnAClick_ThenPagesChangeOnAClick)
{
    ASSERT_TRUE(m_view->hasWindow()) << m_view->window().lastError();
    Step();
    const engine::Rect fps = ButtonBox("FPS");
    EXPECT_FLOAT_EQ(fps.width(), 140.0f);
    EXPECT_FLOAT_EQ(fps.height(), 40.0f);
    EXPECT_LE(fps.yMax(), DebuggerComponent::kShrunkHeight) << "the button fits its window";
    const int height = engine::Screen::height();
    // Callers count y from the top and PixelAt() from the bottom, so y = 0 becomes row height - 1.
    // The frame is fetched anew on each call.
    const auto shown = [&](int x, int y) { return engine::Color32(m_view->frame().PixelAt(x, height - 1 - y)); };
    EXPECT_EQ(shown(700, 1200), engine::Color32(0, 0, 0, 255)) << "the shrunk window leaves the screen be";

    ClickAt(fps.center());
    EXPECT_TRUE(DebuggerComponent::expansion());
    Step();
    EXPECT_LT(shown(700, 1200).r, 60) << "the expanded window covers the screen";
    // Above 0 but below 60 means a dark window background, distinct from the pure black seen
    // before the click.
    EXPECT_GT(shown(700, 1200).r, 0);

    ClickAt(ButtonBox("Screen").center());
    ASSERT_NE(DebuggerComponent::currentDebugger(), nullptr);
    EXPECT_EQ(DebuggerComponent::currentDebugger()->Title(), "Screen");
}

} // namespace QX::Vantel::Development::testing
