/*
 * Runs immediate-mode drawing code through whole passes and checks what each control returns and
 * what is recorded about it. Each test hands a lambda to a Drawer, queues taps, keys or drags, and
 * calls GUI::RunPass, which runs the lambda. The controls return the new state to the lambda,
 * which stores it in locals of the test, and ImmediateGui::controls() then lists the controls of
 * that pass in drawing order, containers included.
 */
#include "platform/ui/imgui/ImmediateGui.h"

#include "../UiFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/GuiBehaviour.h"

#include <functional>

namespace ui::testing {
namespace {

using engine::Rect;
using engine::Vector2;

class ImmediateGuiTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        drawer = engine::GameObject::Create("drawer")->AddComponent<Drawer>();
    }

    Drawer* drawer = nullptr;
};

TEST_F(ImmediateGuiTest, Tap_ReachesTheControlAtItsIndex_OnlyInThePassThatHandlesIt)
{
    int clicks = 0;
    bool on = false;
    drawer->draw = [&] {
        ImmediateGui::BeginHorizontal();
        ImmediateGui::SetContentColor(engine::Color::yellow());
        if (ImmediateGui::Button("Go", 0.0f, 30.0f)) {
            ++clicks;
        }
        on = ImmediateGui::Toggle(on, "Switch");
        ImmediateGui::EndHorizontal();
    };
    // The first pass only records the controls, so that FindControl has something to search. The
    // row is index 0, the button 1 and the toggle 2, and a parent is given as an index into the
    // same list.
    GUI::RunPass();
    const auto& controls = ImmediateGui::controls();
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[1].parent, 0);
    EXPECT_EQ(controls[1].height, 30.0f);
    EXPECT_EQ(controls[1].color, engine::Color::yellow());

    // Both taps are queued together, yet each pass handles just one, in queue order: the button
    // reacts in the next pass and the toggle in the one after.
    ImmediateGui::QueueClick(ImmediateGui::FindControl(GuiControlKind::Button, "Go"));
    ImmediateGui::QueueClick(ImmediateGui::FindControl(GuiControlKind::Toggle, "Switch"));
    GUI::RunPass();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(on);
    GUI::RunPass();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(on);
    // The record holds the state after the tap, although the toggle was passed false in this pass.
    EXPECT_TRUE(ImmediateGui::controls()[2].value);
    GUI::RunPass();
    EXPECT_EQ(clicks, 1) << "a handled tap is gone";
    EXPECT_TRUE(on);
}

TEST_F(ImmediateGuiTest, Typing_GoesToTheFocusedFieldOnly)
{
    struct Case
    {
        const char* name;
        const char* focus;
        const char* start;
        KeyCode key;
        const char* typed;
        const char* field;
    } cases[] = {
        {"focused field takes text", "search", "ab", KeyCode::None, "c", "abc"},
        {"backspace removes one character", "search", "a中", KeyCode::Backspace, "", "a"},
        {"unfocused field keeps its text", "other", "ab", KeyCode::None, "c", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.start;
        drawer->draw = [&] {
            ImmediateGui::FocusControl(c.focus);
            ImmediateGui::SetNextControlName("search");
            // The field returns the edited text instead of changing its argument, so the result
            // has to be stored for the edit to last. The Backspace case starts with a three-byte
            // UTF-8 character at the end, which must go as a whole.
            text = ImmediateGui::TextField(Rect(0, 500, 650, 45), text);
        };
        ImmediateGui::QueueKeyDown(c.key, c.typed);
        GUI::RunPass();
        EXPECT_EQ(text, c.field);
        // Converted to std::string because comparing two char pointers would compare addresses,
        // not the names.
        EXPECT_EQ(ImmediateGui::controls()[0].value, std::string(c.focus) == "search");
    }
}

TEST_F(ImmediateGuiTest, DragInsideTheStrip_MovesTheWindow_OutsideItDoesNot)
{
    Rect window(10, 10, 165, 65);
    drawer->draw = [&] {
        window = ImmediateGui::Window(
            0, window, [](int) { ImmediateGui::DragWindow(Rect(0, 0, 165, 20)); }, "DEBUGGER");
    };
    // The point is relative to the window: y = 30 is inside the window, which is 65 high, but
    // below the strip, which is 20 high.
    ImmediateGui::QueueDrag(0, Vector2(5, 30), Vector2(100, 100));
    GUI::RunPass();
    EXPECT_EQ(window, Rect(10, 10, 165, 65)) << "below the strip";
    ImmediateGui::QueueDrag(1, Vector2(5, 5), Vector2(100, 100));
    GUI::RunPass();
    EXPECT_EQ(window, Rect(10, 10, 165, 65)) << "another window";
    // The last argument is the distance moved, so the corner goes from (10, 10) to (10 + 40, 10 +
    // 50), and within the same pass.
    ImmediateGui::QueueDrag(0, Vector2(5, 5), Vector2(40, 50));
    GUI::RunPass();
    EXPECT_EQ(window, Rect(50, 60, 165, 65));
    EXPECT_EQ(ImmediateGui::controls()[0].text, "DEBUGGER");
}

TEST_F(ImmediateGuiTest, UnbalancedContainer_FailsThePass_AndTheNextPassStartsClean)
{
    bool unbalanced = true;
    drawer->draw = [&] {
        ImmediateGui::BeginHorizontal();
        if (unbalanced) {
            ImmediateGui::EndScrollView();
        } else {
            ImmediateGui::EndHorizontal();
        }
        ImmediateGui::Label("after");
    };
    GUI::RunPass();
    ASSERT_FALSE(logs.empty()) << "the pass logs what the behaviour threw";
    unbalanced = false;
    GUI::RunPass();
    ASSERT_EQ(ImmediateGui::controls().size(), 2u);
    // A parent of -1 means no container. The row left open by the failed pass must not adopt this
    // label, which follows a properly closed row.
    EXPECT_EQ(ImmediateGui::controls()[1].parent, -1);
}

} // namespace
} // namespace ui::testing
