/*
 * Exercises the debugger's command page by registering small static functions as commands, feeding
 * it text and keys through the immediate-mode GUI, and reading back its text, results and
 * selection. Each command appends its name and arguments to one shared list, which shows both that
 * it ran and how its parameters were parsed. Input is only queued at first and takes effect in the
 * GUI pass drawn right after it.
 */
#include "vantel/ui/Development/DebuggerCommand.h"

#include "DebuggerFixture.h"

#include <string>
#include <vector>

namespace QX::Vantel::Development::testing {
namespace {

using ui::GuiControlKind;
using ui::ImmediateGui;
using ui::KeyCode;

// What the test commands were called with.
std::vector<std::string> g_calls;

void Move(int32_t count, float scale)
{
    g_calls.push_back("Move " + std::to_string(count) + " " + std::to_string(scale));
}
void AddGold(int32_t amount)
{
    g_calls.push_back("AddGold " + std::to_string(amount));
}
// The lower-case first letter makes this a match for "add" only when the search ignores case.
void addGreen(std::string note)
{
    g_calls.push_back("addGreen " + note);
}
void ResetAll()
{
    g_calls.push_back("ResetAll");
}
void ResetAllAgain()
{
    g_calls.push_back("ResetAllAgain");
}

class DebuggerCommandTest : public DebuggerTest
{
protected:
    // Commands are registered before OnInit() because the page collects them in its scan, and
    // WaitForScan() makes the list complete before a test types anything.
    void SetUp() override
    {
        DebuggerTest::SetUp();
        g_calls.clear();
        const char* type = "QX.Tests.Cheats";
        ConsoleCmdRegistry::RegisterStatic(type, "Move", &Move, {"count", "scale"}, ConsoleCmd("moves"));
        ConsoleCmdRegistry::RegisterStatic(type, "AddGold", &AddGold, {"amount"});
        ConsoleCmdRegistry::RegisterStatic(type, "addGreen", &addGreen, {"note"});
        ConsoleCmdRegistry::RegisterStatic(type, "ResetAll", &ResetAll, {});
        // A second method of a taken name, and an instance method: neither runs.
        ConsoleCmdRegistry::RegisterStatic(type, "ResetAll", &ResetAllAgain, {});
        // It has no function to call, but its name is still listed among the results.
        ConsoleMethod instance;
        instance.name = "Heal";
        instance.declaringType = type;
        instance.isStatic = false;
        ConsoleCmdRegistry::Register(instance);
        command.OnInit();
        command.WaitForScan();
        Draw();
    }
    void TearDown() override
    {
        command.OnDispose();
        DebuggerTest::TearDown();
    }

    void Draw()
    {
        Pass([this] { command.OnDraw(); });
    }
    void Type(const std::string& text)
    {
        ImmediateGui::QueueText(text);
        Draw();
    }
    void Key(KeyCode key, bool down)
    {
        down ? ImmediateGui::QueueKeyDown(key) : ImmediateGui::QueueKeyUp(key);
        Draw();
    }

    DebuggerCommand command;
};

TEST_F(DebuggerCommandTest, Run_FillsIntFloatAndTextParameters_OrRunsNothing)
{
    // Parameters are split at single blanks and filled in order; missing or unreadable ones become
    // 0 and surplus ones are ignored. In "Move  7" the second blank leaves an empty first
    // parameter, so count is 0 and 7 goes to scale. Unlike the search, running a command needs its
    // exact case.
    struct Case
    {
        const char* text;
        std::vector<std::string> calls;
    } cases[] = {
        {"Move 5 x", {"Move 5 0.000000"}},
        {"Move 5 2.5", {"Move 5 2.500000"}},
        {"Move", {"Move 0 0.000000"}},
        {"Move  7", {"Move 0 7.000000"}},
        {"AddGold -3 extra", {"AddGold -3"}},
        {"addGreen hello", {"addGreen hello"}},
        {"ResetAll", {"ResetAll"}},
        {"move 1 1", {}},
        {"Heal", {}},
        {"Unknown 1", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g_calls.clear();
        command.Run(c.text);
        EXPECT_EQ(g_calls, c.calls);
    }
}

// Results keep the order of registration, and the first is selected, or -1 when there are none.
// "e" leaves out AddGold and lists ResetAll once, though two methods were registered under that
// name.
TEST_F(DebuggerCommandTest, Typing_ListsCommandsContainingTheText_InAnyCase_OncePerName)
{
    struct Case
    {
        const char* typed;
        std::vector<std::string> results;
    } cases[] = {
        {"ADD", {"AddGold", "addGreen"}},
        {"e", {"Move", "addGreen", "ResetAll", "Heal"}},
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        EXPECT_EQ(command.results(), c.results);
        EXPECT_EQ(command.selected(), c.results.empty() ? -1 : 0);
        const std::size_t length = std::string(c.typed).size();
        // One Backspace for each typed character empties the field, so the next case starts with
        // no text.
        for (std::size_t i = 0; i < length; ++i) {
            Key(KeyCode::Backspace, true);
        }
        EXPECT_TRUE(command.results().empty()) << "an empty text clears the results";
    }
}

// No command name contains "AddGold 5", but once the text has a blank the search is not repeated,
// so the list for "Add" stays in view while parameters are typed.
TEST_F(DebuggerCommandTest, TextWithABlank_KeepsTheResults_BackQuoteCloses)
{
    Type("Add");
    Type("Gold 5");
    EXPECT_EQ(command.command(), "AddGold 5");
    EXPECT_EQ(command.results(), (std::vector<std::string>{"AddGold", "addGreen"}));
    Type("`");
    EXPECT_EQ(command.command(), "");
    EXPECT_TRUE(command.results().empty());
    EXPECT_EQ(command.selected(), -1);
}

// "add" finds two commands, so one step in either direction wraps at an end. The arrows act when
// pressed, while Tab and Return are sent here as releases. Return runs the text in the field,
// including the parameter typed after the completion.
TEST_F(DebuggerCommandTest, Keys_MoveTheSelectionWithWrap_TabCompletes_ReturnRunsAndCloses)
{
    Type("add");
    ASSERT_EQ(command.selected(), 0);
    Key(KeyCode::UpArrow, true);
    EXPECT_EQ(command.selected(), 1) << "up from the first wraps to the last";
    Key(KeyCode::DownArrow, true);
    EXPECT_EQ(command.selected(), 0);
    Key(KeyCode::DownArrow, true);
    Key(KeyCode::Tab, false);
    EXPECT_EQ(command.command(), "addGreen");
    Type(" note");
    Key(KeyCode::Return, false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"addGreen note"}));
    EXPECT_EQ(command.command(), "");
    EXPECT_TRUE(command.results().empty());
}

TEST_F(DebuggerCommandTest, Results_ShowParametersAndDescription_TapAndExecuteRun)
{
    Type("mo");
    Draw(); // the list above the field draws the new results in the next pass
    const std::string label = "Move        [count,scale]                {---   moves   ---}";
    const ui::GuiControl* result = Find(GuiControlKind::Button, label);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->height, 50.0f);
    EXPECT_EQ(result->color, engine::Color::yellow()) << "the selected result";
    const ui::GuiControl* field = Find(GuiControlKind::TextField, "mo");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->name, "SearchBarTextfield");
    EXPECT_TRUE(field->value) << "the field always has the focus";
    EXPECT_EQ(field->rect.width(), kScreenWidth - 150.0f);

    // Tapping a result only puts its name in the field, which leaves room to type parameters
    // before Execute runs the line.
    Tap(GuiControlKind::Button, label, [this] { command.OnDraw(); });
    EXPECT_EQ(command.command(), "Move");
    Type(" 2 0.5");
    Tap(GuiControlKind::Button, "Execute", [this] { command.OnDraw(); });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Move 2 0.500000"}));
    EXPECT_EQ(command.command(), "");
}

TEST_F(DebuggerCommandTest, CommandThatThrows_ReachesTheGuiPass)
{
    ConsoleCmdRegistry::RegisterStatic("QX.Tests.Cheats", "Fail", +[] { throw std::runtime_error("boom"); }, {});
    // The fixture's page finished its scan before "Fail" was registered, so a new one is needed to
    // find it.
    DebuggerCommand fresh;
    fresh.OnInit();
    fresh.WaitForScan();
    EXPECT_THROW(fresh.Run("Fail"), std::runtime_error);
}

} // namespace
} // namespace QX::Vantel::Development::testing
