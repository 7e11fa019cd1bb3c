/*
 * Checks the debugger's shared static state from outside: its page list, frame rate, window
 * rectangle and what each page draws. Drawing goes through an immediate-mode record: Pass() fills
 * it, Find() looks a control up in it, and Tap() clicks a control found there by running one more
 * pass. A tap therefore needs an earlier pass that drew the same content. The fixture only calls
 * Init(), so tests that look at pages call InitDebuggers() themselves.
 */
#include "vantel/ui/Development/DebuggerComponent.h"

#include "DebuggerFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "vantel/ui/Development/DebuggerHelper.h"

#include <string>
#include <vector>

namespace QX::Vantel::Development::testing {
namespace {

using engine::Color;
using engine::Rect;
using ui::GuiControlKind;
using ui::ImmediateGui;

TEST_F(DebuggerTest, InitDebuggers_EveryPageInOrder_FirstIsCurrent_LoggingTurnedOn)
{
    // Logging starts switched off so that the last check can only pass if InitDebuggers() turned
    // it on. The fixture's TearDown() restores it in any case.
    engine::Debug::SetLogEnabled(false);
    DebuggerComponent::InitDebuggers();
    std::vector<std::string> titles;
    for (const auto& page : DebuggerComponent::debuggers()) {
        titles.push_back(page->Title());
    }
    // The order is part of the contract: the system information test below reaches its page as
    // debuggers()[1].
    EXPECT_EQ(titles, (std::vector<std::string>{"DebuggerConsole", "System Information", "DebuggerCommand",
                                                "Environment", "Screen", "DrawCall", "MemoryDetector"}));
    ASSERT_NE(DebuggerComponent::currentDebugger(), nullptr);
    EXPECT_EQ(DebuggerComponent::currentDebugger()->Title(), "DebuggerConsole");
    EXPECT_TRUE(engine::Debug::IsLogEnabled()) << "the console turns engine logging back on";
}

// Each case replays evenly spaced frames. With 60 frames in 1.2 s a frame lasts 0.02 s, so a
// second holds 50 frames and the remaining 0.2 s is too short for a second measurement. 45 such
// frames reach only 0.9 s, and the rate keeps its start value 0. A frame of 1/32 s has an exact
// binary value, so 32 of them add up to exactly 1.0 and test the limit itself without rounding.
TEST_F(DebuggerTest, OnUpdate_MeasuresFramesOverAtLeastOneSecondOfRealTime)
{
    struct Case
    {
        const char* name;
        int frames;
        double seconds;
        int fps;
    } cases[] = {
        {"60 frames in 1.2 s", 60, 1.2, 50},
        {"no measurement before a second", 45, 0.9, 0},
        {"32 frames in exactly 1 s", 32, 1.0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp() runs once per test, not per case, so the clock and the frame count are put back
        // here, in the fixture's order.
        engine::Loop::Reset();
        DebuggerComponent::Init();
        const double dt = c.seconds / c.frames;
        for (int i = 0; i < c.frames; ++i) {
            engine::Loop::Step(dt);
            DebuggerComponent::OnUpdate();
        }
        EXPECT_EQ(DebuggerComponent::fps(), c.fps);
    }
    // After a measurement the count starts again: 20 frames in the next 0.5 s change nothing.
    for (int i = 0; i < 20; ++i) {
        engine::Loop::Step(0.025);
        DebuggerComponent::OnUpdate();
    }
    // The value is still that of the last case. Had its frames been kept, the count would be 52
    // frames in 1.5 s, about 34.7.
    EXPECT_EQ(DebuggerComponent::fps(), 32);
}

TEST_F(DebuggerTest, Window_ExpandsToTheScreen_SwitchesPages_AndShrinksBack)
{
    DebuggerComponent::InitDebuggers();
    // Red differs from the white that a fresh debugger uses, so the button's colour must come from
    // this call.
    DebuggerComponent::SetContentColor(Color::red());
    Pass();
    // Find() returns a pointer into the current record, so its fields are read before the next
    // pass rebuilds it.
    const ui::GuiControl* window = Find(GuiControlKind::Window, "DEBUGGER");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rect, Rect(0, 0, 165, 65));
    const ui::GuiControl* fps = Find(GuiControlKind::Button, "FPS: 0");
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->width, 140.0f);
    EXPECT_EQ(fps->height, 40.0f);
    EXPECT_EQ(fps->color, Color::red());

    // The two window forms spell the text differently: "FPS: 0" with a space when shrunk, "FPS:0"
    // without one when expanded. The text thus also tells which form was drawn.
    Tap(GuiControlKind::Button, "FPS: 0");
    EXPECT_TRUE(DebuggerComponent::expansion());
    EXPECT_EQ(DebuggerComponent::windowRect(), Rect(0, 0, kScreenWidth, kScreenHeight));
    // One more pass records the expanded layout, whichever form the tap's own pass drew.
    Pass();
    ASSERT_NE(Find(GuiControlKind::Button, "FPS:0"), nullptr);
    EXPECT_EQ(Find(GuiControlKind::Button, "FPS:0")->height, 60.0f);
    // White marks the button of the current page and grey the others.
    EXPECT_EQ(Find(GuiControlKind::Button, "DebuggerConsole")->color, Color::white());
    EXPECT_EQ(Find(GuiControlKind::Button, "Screen")->color, Color::grey());
    EXPECT_EQ(Find(GuiControlKind::Button, "Screen")->height, 30.0f);
    EXPECT_NE(Find(GuiControlKind::Button, "Clear"), nullptr) << "the console's content";

    Tap(GuiControlKind::Button, "Screen");
    EXPECT_EQ(DebuggerComponent::currentDebugger()->Title(), "Screen");
    EXPECT_NE(Find(GuiControlKind::Label, "Screen Information"), nullptr) << "the new page draws in the same pass";
    EXPECT_EQ(ImmediateGui::textFieldFontSize(), 35);

    // The window starts at (0, 0) and ends at (30, 40). Shrinking restores the size 165 x 65 but
    // keeps the position reached while expanded.
    ImmediateGui::QueueDrag(DebuggerComponent::kWindowId, engine::Vector2(10, 10), engine::Vector2(30, 40));
    Pass();
    Tap(GuiControlKind::Button, "FPS:0");
    EXPECT_FALSE(DebuggerComponent::expansion());
    EXPECT_EQ(DebuggerComponent::windowRect(), Rect(30, 40, 165, 65));
}

TEST_F(DebuggerTest, Helper_DrawsTheWindowInEachGuiPass)
{
    // The pages are not set up here: the shrunk window draws without them.
    auto* helper = engine::GameObject::Create("debugger")->AddComponent<Runtime::Develop::DebuggerHelper>();
    ui::GUI::RunPass();
    EXPECT_TRUE(ImmediateGui::controls().empty()) << "nothing without an action";
    helper->OnDraw = &DebuggerComponent::DrawWindow;
    ui::GUI::RunPass();
    EXPECT_NE(Find(GuiControlKind::Window, "DEBUGGER"), nullptr);
}

TEST_F(DebuggerTest, Pages_ShowTheirFixedTexts)
{
    DebuggerComponent::InitDebuggers();
    struct Case
    {
        const char* title;
        std::vector<std::string> labels;
        const char* button;
    } cases[] = {
        {"System Information", {"System Information"}, nullptr},
        {"Environment", {"Environment Information", "项目名称：Bingo", "项目版本：1.0.0", "公司名称：QX"}, "退出程序"},
        {"Screen", {"Screen Information", "DPI：420", "分辨率：800 x 600"}, "全屏"},
        {"DrawCall", {"DrawCall Information", "DrawCall can only be displayed in Editor Mode!"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        for (const auto& page : DebuggerComponent::debuggers()) {
            if (page->Title() == c.title) {
                // The page draws alone, without the window around it. If no title matched, the
                // record of the case before would remain and the label checks would fail on it.
                Pass([&] { page->OnDraw(); });
            }
        }
        for (const std::string& label : c.labels) {
            EXPECT_NE(Find(GuiControlKind::Label, label), nullptr) << label;
        }
        // A null button means that nothing is checked, not that the page has no button.
        if (c.button != nullptr) {
            EXPECT_NE(Find(GuiControlKind::Button, c.button), nullptr);
        }
    }
}

TEST_F(DebuggerTest, SystemInformation_ListsEveryFact_WithItsLabel)
{
    DebuggerComponent::InitDebuggers();
    Pass([] { DebuggerComponent::debuggers()[1]->OnDraw(); });
    const char* prefixes[] = {"操作系统：", "系统内存：", "处理器：",   "处理器数量：", "显卡：",
                              "显卡类型：", "显存：",     "显卡标识：", "显卡供应商：", "显卡供应商标识码：",
                              "设备模式：", "设备名称：", "设备类型：", "设备标识："};
    std::vector<std::string> labels;
    for (const ui::GuiControl& control : ImmediateGui::controls()) {
        // The page's heading is a label too, but it has no parent control. Keeping only nested
        // labels leaves the 14 facts.
        if (control.kind == GuiControlKind::Label && control.parent >= 0) {
            labels.push_back(control.text);
        }
    }
    // Fatal on a mismatch, because the loop and labels[13] below index by this count.
    ASSERT_EQ(labels.size(), std::size(prefixes));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // rfind with position 0 can only match at the start, so this is a prefix test. The colon
        // in each prefix keeps a short label from matching a longer one that begins with the same
        // words.
        EXPECT_EQ(labels[i].rfind(prefixes[i], 0), 0u) << labels[i];
    }
    EXPECT_EQ(labels[13], "设备标识：" + engine::SystemInfo::deviceUniqueIdentifier());
}

TEST_F(DebuggerTest, ScreenAndEnvironmentButtons_SwitchFullScreenAndQuit)
{
    DebuggerComponent::InitDebuggers();
    // The inner lambda copies the title pointer, so it stays usable after the outer call has
    // returned.
    auto draw = [](const char* title) {
        return [title] {
            for (const auto& page : DebuggerComponent::debuggers()) {
                if (page->Title() == title) {
                    page->OnDraw();
                }
            }
        };
    };
    Pass(draw("Screen"));
    // Tap() draws the debugger's window by default, so the page's own drawing is passed again;
    // otherwise the click would meet other controls. The second tap uses the record that the first
    // one left.
    Tap(GuiControlKind::Button, "全屏", draw("Screen"));
    EXPECT_TRUE(engine::Screen::fullScreen());
    Tap(GuiControlKind::Button, "全屏", draw("Screen"));
    EXPECT_FALSE(engine::Screen::fullScreen());

    Pass(draw("Environment"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Tap(GuiControlKind::Button, "退出程序", draw("Environment"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

} // namespace
} // namespace QX::Vantel::Development::testing
