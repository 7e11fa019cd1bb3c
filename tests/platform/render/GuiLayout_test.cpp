/*
 * Records single passes of immediate-mode controls, lays them out with a made-up text measure and
 * checks the resulting boxes and which control, scroll view or window lies at a point. Lay()
 * records and builds, and Find() and BoxOf() then look a control up by kind and text, using the
 * index that the recorded controls and the layout's boxes share. The recorded controls are global
 * state, so the fixture resets them around each test. All coordinates count from the top left.
 */
#include "platform/render/GuiLayout.h"

#include "platform/ui/imgui/ImmediateGui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace render::testing {
namespace {

using engine::Rect;
using engine::Vector2;
using ui::GuiControlKind;
using ui::ImmediateGui;

// Texts of 8 pixels a byte and 16 a line, whatever the size.
Vector2 Measure(const std::string& text, int)
{
    // Bytes are counted without looking at them, so a line break is one more byte and adds no
    // height: "two\nlines" measures 72 x 16.
    return {8.0f * static_cast<float>(text.size()), 16.0f};
}

class GuiLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { ImmediateGui::Reset(); }
    void TearDown() override { ImmediateGui::Reset(); }

    // Records one pass of draw and lays it out.
    const GuiLayout& Lay(const std::function<void()>& draw)
    {
        // The layout is built from the controls recorded so far, so draw has to run between
        // BeginPass() and Build(). The controls can still be looked up after EndPass(), which the
        // Find() calls in the tests rely on.
        ImmediateGui::BeginPass();
        draw();
        m_layout.Build(ImmediateGui::controls(), Measure);
        ImmediateGui::EndPass();
        return m_layout;
    }

    // Gives the index in the last recorded pass. The failure message carries the text, so a
    // missing control can be told from a wrong box.
    static int Find(GuiControlKind kind, const std::string& text)
    {
        const int i = ImmediateGui::FindControl(kind, text);
        EXPECT_GE(i, 0) << text;
        return i;
    }

    Rect BoxOf(GuiControlKind kind, const std::string& text) const
    {
        return m_layout.boxes()[static_cast<std::size_t>(Find(kind, text))].rect;
    }

    GuiLayout m_layout;
};

// Compares the sides one by one, so a failure names the one that is off.
void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_FLOAT_EQ(actual.x(), expected.x());
    EXPECT_FLOAT_EQ(actual.y(), expected.y());
    EXPECT_FLOAT_EQ(actual.width(), expected.width());
    EXPECT_FLOAT_EQ(actual.height(), expected.height());
}

} // namespace

TEST_F(GuiLayoutTest, WindowContent_FlowsUnderTheTitleRowsSideBySideAndGivenRectanglesFromTheWindow)
{
    Lay([] {
        ImmediateGui::Window(
            3, Rect(100, 50, 300, 400),
            [](int) {
                ImmediateGui::Button("Wide");
                ImmediateGui::Button("Fixed", 120, 40);
                ImmediateGui::BeginHorizontal();
                ImmediateGui::Button("ab");
                ImmediateGui::Toggle(true, "cd");
                ImmediateGui::EndHorizontal();
                ImmediateGui::Label("two\nlines");
                ImmediateGui::TextField(Rect(10, 300, 200, 30), "typed");
                ImmediateGui::BeginArea(Rect(0, 350, 300, 50));
                ImmediateGui::Button("In area");
                ImmediateGui::EndArea();
            },
            "W");
    });
    // Expected places are built from the layout's own constants, so changing a padding does not
    // break the test while the rules of the flow still hold.
    const float left = 100 + GuiLayout::kPadding;
    const float width = 300 - 2 * GuiLayout::kPadding;
    const float top = 50 + GuiLayout::kTitleHeight;
    // The height of a control that asks for none: one measured line of 16 with padding above and
    // below.
    const float line = 16 + 2 * GuiLayout::kTextPaddingY;
    // A lone control without a width fills the window's inner width, while those in a row are only
    // as wide as their texts ask. Given rectangles are moved by the window's corner, so (10, 300)
    // becomes (110, 350), and they leave the flow. Content of an area starts at its very corner,
    // without the window's padding.
    const struct
    {
        GuiControlKind kind;
        const char* text;
        Rect expected;
    } cases[] = {
        {GuiControlKind::Window, "W", Rect(100, 50, 300, 400)},
        {GuiControlKind::Button, "Wide", Rect(left, top, width, line)},
        {GuiControlKind::Button, "Fixed", Rect(left, top + line + GuiLayout::kSpacing, 120, 40)},
        {GuiControlKind::Button, "ab",
         Rect(left, top + line + 40 + 2 * GuiLayout::kSpacing, 16 + 2 * GuiLayout::kTextPaddingX, line)},
        {GuiControlKind::Toggle, "cd",
         Rect(left + 16 + 2 * GuiLayout::kTextPaddingX + GuiLayout::kSpacing, top + line + 40 + 2 * GuiLayout::kSpacing,
              GuiLayout::kToggleBox + 3 * GuiLayout::kTextPaddingX + 16, line)},
        {GuiControlKind::Label, "two\nlines", Rect(left, top + 2 * line + 40 + 3 * GuiLayout::kSpacing, width, line)},
        {GuiControlKind::TextField, "typed", Rect(110, 350, 200, 30)},
        {GuiControlKind::Button, "In area", Rect(100, 400, 300, line)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectRect(BoxOf(c.kind, c.text), c.expected);
    }
}

TEST_F(GuiLayoutTest, RowWiderThanItsWindow_ShrinksTheControlsThatAskedForNoWidthToFit)
{
    Lay([] {
        ImmediateGui::Window(
            1, Rect(0, 0, 100, 100),
            [](int) {
                // Two texts of 32, the fixed 30 and two gaps of 4 already make 102 before any text
                // padding, more than the window's 100.
                ImmediateGui::BeginHorizontal();
                ImmediateGui::Button("fixed", 30);
                ImmediateGui::Button("aaaa");
                ImmediateGui::Button("bbbb");
                ImmediateGui::EndHorizontal();
            },
            "W");
    });
    const Rect fixed = BoxOf(GuiControlKind::Button, "fixed");
    const Rect a = BoxOf(GuiControlKind::Button, "aaaa");
    const Rect b = BoxOf(GuiControlKind::Button, "bbbb");
    // A width that was asked for is kept, so the whole shortfall falls on the other two.
    EXPECT_FLOAT_EQ(fixed.width(), 30);
    EXPECT_FLOAT_EQ(a.width(), b.width()) << "both as wide as their texts ask, shrunk alike";
    EXPECT_FLOAT_EQ(a.x(), fixed.xMax() + GuiLayout::kSpacing);
    EXPECT_FLOAT_EQ(b.xMax(), 100 - GuiLayout::kPadding) << "the row ends at the window's inner edge";
}

TEST_F(GuiLayoutTest, ScrollView_MovesItsContentAndShowsItOnlyWithinTheView)
{
    Lay([] {
        ImmediateGui::BeginArea(Rect(0, 0, 200, 300));
        ImmediateGui::BeginScrollView(Vector2(0, 50), 0, 100);
        for (int i = 0; i < 10; ++i) {
            ImmediateGui::Button("Row " + std::to_string(i), 0, 30);
        }
        ImmediateGui::EndScrollView();
        ImmediateGui::EndArea();
    });
    const int view = Find(GuiControlKind::ScrollView, "");
    const GuiBox& box = m_layout.boxes()[static_cast<std::size_t>(view)];
    ExpectRect(box.rect, Rect(0, 0, 200, 100));
    // Ten rows and the nine gaps between them: 10 * 30 + 9 * 4 = 336, well over the view's 100, so
    // there is something to scroll.
    EXPECT_FLOAT_EQ(box.content.y, 10 * 30 + 9 * GuiLayout::kSpacing);
    // Rows 34 pixels apart, scrolled by 50: row 1 starts 16 pixels above the view's top.
    ExpectRect(BoxOf(GuiControlKind::Button, "Row 1"), Rect(0, -16, 200 - GuiLayout::kScrollBarWidth, 30));
    // Row i starts at 34 * i - 50, so row 2 spans 18 to 48 and row 4 spans 86 to 116. The points
    // at 110 and -30 are inside the boxes of rows 4 and 0 but outside the view's 0 to 100, so
    // being within a box is not enough to be hit.
    const struct
    {
        const char* what;
        Vector2 point;
        const char* expected;
    } cases[] = {
        {"the part of row 1 left in the view", {50, 5}, "Row 1"},
        {"row 2", {50, 30}, "Row 2"},
        {"row 4, cut at the view's bottom", {50, 95}, "Row 4"},
        {"row 4, below the view", {50, 110}, nullptr},
        {"row 0, above the view", {50, -30}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int expected = c.expected == nullptr ? -1 : Find(GuiControlKind::Button, c.expected);
        EXPECT_EQ(m_layout.ControlAt(c.point), expected);
    }
    EXPECT_EQ(m_layout.ScrollViewAt({50, 95}), view);
    EXPECT_EQ(m_layout.ScrollViewAt({50, 110}), -1);
}

TEST_F(GuiLayoutTest, LaterWindow_CoversTheControlsOfAnEarlierOne)
{
    Lay([] {
        ImmediateGui::Window(
            1, Rect(0, 0, 200, 200), [](int) { ImmediateGui::Button("Under", 0, 100); }, "A");
        ImmediateGui::Window(
            2, Rect(100, 0, 200, 200), [](int) {}, "B");
    });
    const int under = Find(GuiControlKind::Button, "Under");
    const int later = Find(GuiControlKind::Window, "B");
    EXPECT_EQ(m_layout.ControlAt({50, 50}), under) << "where only the first window is";
    // The point is inside the box of "Under" as well. The second window has no controls of its
    // own, yet it still covers what lies beneath it, so the answer is none rather than the hidden
    // button.
    EXPECT_EQ(m_layout.ControlAt({150, 50}), -1) << "the second window is on top there";
    EXPECT_EQ(m_layout.WindowAt({150, 50}), later);
    EXPECT_EQ(m_layout.WindowAt({50, 50}), Find(GuiControlKind::Window, "A"));
    // The second window ends at x = 300.
    EXPECT_EQ(m_layout.WindowAt({350, 50}), -1);
}

} // namespace render::testing
