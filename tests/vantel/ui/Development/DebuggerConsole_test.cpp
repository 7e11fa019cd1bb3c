/*
 * Feeds messages to a console, through the engine's log or directly through Report(), and reads
 * them back as lines, counters, frame-rate colour and drawn toggles. The console under test
 * belongs to the fixture and is drawn by its own OnDraw(), not through the debugger's window, yet
 * it sets the colour kept by DebuggerComponent. It takes engine messages between OnInit() and
 * OnDispose(). Counters() is ordered Info, Warning, Error, Fatal.
 */
#include "vantel/ui/Development/DebuggerConsole.h"

#include "DebuggerFixture.h"
#include "platform/base/Regex.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace QX::Vantel::Development::testing {
namespace {

using engine::Color;
using engine::Debug;
using ui::GuiControlKind;
using ui::ImmediateGui;

class DebuggerConsoleTest : public DebuggerTest
{
protected:
    void SetUp() override
    {
        // The base resets the debugger's state, colour included, so the console starts after it.
        // TearDown() goes the other way round.
        DebuggerTest::SetUp();
        console.OnInit();
    }
    void TearDown() override
    {
        // The dispose test has already called this once, so OnDispose() must bear a second call.
        console.OnDispose();
        DebuggerTest::TearDown();
    }

    void Draw()
    {
        Pass([this] { console.OnDraw(); });
    }
    // Passes the console's drawing to Tap(), whose default would draw the debugger's window
    // instead.
    void TapInConsole(GuiControlKind kind, std::string_view text)
    {
        Tap(kind, text, [this] { console.OnDraw(); });
    }

    DebuggerConsole console;
};

// The colour only rises with severity until Clear(): an error turns it red, and the warning and
// log after it leave it red.
TEST_F(DebuggerConsoleTest, FrameRateColour_FollowsWarningsAndErrors_ClearTurnsItWhite)
{
    enum Kind
    {
        kLog,
        kWarning,
        kError
    };
    struct Case
    {
        const char* name;
        std::vector<Kind> messages;
        Color colour;
    } cases[] = {
        {"plain logs leave it", {kLog, kLog}, Color::white()},
        {"a warning", {kWarning}, Color::yellow()},
        {"a warning then an error", {kWarning, kError}, Color::red()},
        {"red wins over a later warning", {kError, kWarning, kLog}, Color::red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the red of one case would carry over into the next.
        console.Clear();
        EXPECT_EQ(DebuggerComponent::fpsColor(), Color::white());
        for (Kind kind : c.messages) {
            kind == kLog ? Debug::Log("m") : kind == kWarning ? Debug::LogWarning("m") : Debug::LogError("m");
        }
        EXPECT_EQ(DebuggerComponent::fpsColor(), c.colour);
    }
    Draw();
    TapInConsole(GuiControlKind::Button, "Clear");
    EXPECT_EQ(DebuggerComponent::fpsColor(), Color::white());
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_EQ(console.Counters(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_NE(Find(GuiControlKind::Toggle, "Error [0]"), nullptr) << "the cleared counters show in the same pass";
}

TEST_F(DebuggerConsoleTest, EachLogKind_GetsItsTypeAndTheTime)
{
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    // An exception counts as Error and a failed assertion as Fatal. Together with LogError and the
    // reported line that makes three errors, hence the counters 1, 1, 3, 1.
    Debug::LogException(std::runtime_error("thrown"));
    Debug::Assert(false, "asserted");
    console.Report("from timers", "trace", engine::LogType::Error);
    const std::vector<DebuggerConsole::LogData> lines = console.Lines();
    std::vector<std::string> types;
    for (const auto& line : lines) {
        types.push_back(line.type);
        EXPECT_TRUE(base::Regex::IsMatch(line.time, "^\\d\\d:\\d\\d:\\d\\d$")) << line.time;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"Info", "Warning", "Error", "Error", "Fatal", "Error"}));
    EXPECT_EQ(lines[5].stackTrace, "trace");
    EXPECT_EQ(console.Counters(), (std::array<int32_t, 4>{1, 1, 3, 1}));
}

// An Error logged through the engine would turn the colour red. Report() adds the line without
// that step, so the colour stays white.
TEST_F(DebuggerConsoleTest, Report_AddsALine_WithoutChangingTheColour)
{
    console.Report("timer failed", "", engine::LogType::Error);
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(DebuggerComponent::fpsColor(), Color::white());
}

TEST_F(DebuggerConsoleTest, Filters_HideTypes_SelectionShowsMessageAndStackTrace)
{
    Debug::Log("hello");
    Debug::LogWarning("watch out");
    console.Report("bad thing", "at Frame()", engine::LogType::Error);
    Draw();
    const ui::GuiControl* warning = nullptr;
    for (const ui::GuiControl& control : ImmediateGui::controls()) {
        // A line's text contains the time it was logged, so it cannot be looked up whole and is
        // searched by its message.
        if (control.kind == GuiControlKind::Toggle && control.text.find("watch out") != std::string::npos) {
            warning = &control;
        }
    }
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->color, Color::yellow());
    EXPECT_EQ(warning->text.rfind("[Warning] [", 0), 0u);
    // "] watch out" has 11 characters. With the prefix above, the line reads type, time, message,
    // as in "[Warning] [12:34:56] watch out".
    EXPECT_EQ(warning->text.substr(warning->text.size() - 11), "] watch out");

    TapInConsole(GuiControlKind::Toggle, "Info [1]");
    int listed = 0;
    for (const ui::GuiControl& control : ImmediateGui::controls()) {
        // Log lines begin with a bracket, while the filter toggles begin with their type's name,
        // so this counts log lines only.
        listed += control.kind == GuiControlKind::Toggle && control.text[0] == '[';
    }
    EXPECT_EQ(listed, 2) << "the Info line is hidden";
    EXPECT_EQ(Find(GuiControlKind::Toggle, "Info [1]")->color, Color::white()) << "drawn before the tap";
    Draw();
    EXPECT_EQ(Find(GuiControlKind::Toggle, "Info [1]")->color, Color::grey());

    // The text is copied because the next pass rebuilds the record it comes from.
    std::string errorLine;
    for (const ui::GuiControl& control : ImmediateGui::controls()) {
        if (control.kind == GuiControlKind::Toggle && control.text.rfind("[Error]", 0) == 0) {
            errorLine = control.text;
        }
    }
    TapInConsole(GuiControlKind::Toggle, errorLine);
    // The index counts in the full list: the hidden Info line is 0, the warning 1 and the error 2,
    // although the error is only the second line on screen.
    EXPECT_EQ(console.currentLogIndex(), 2);
    Draw();
    // The detail label joins message and stack trace with an empty line between them.
    EXPECT_NE(Find(GuiControlKind::Label, "bad thing\r\n\r\nat Frame()"), nullptr);
}

// Four threads log 200 messages each, alternating logs and warnings, which gives 800 lines and 400
// warnings. No error is among them, so the colour ends yellow.
TEST_F(DebuggerConsoleTest, MessagesFromManyThreads_WhileTheMainThreadDraws_AreAllKept)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop variable changes while the
        // threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                (i % 2 == 0) ? Debug::Log("thread " + std::to_string(t)) : Debug::LogWarning("warn");
            }
        });
    }
    for (int i = 0; i < 20; ++i) {
        Draw();
    }
    for (std::thread& thread : threads) {
        // The totals are final only once every thread has ended. Destroying a thread that was not
        // joined would also end the process.
        thread.join();
    }
    EXPECT_EQ(console.Lines().size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(console.Counters()[1], kThreads * kEach / 2);
    EXPECT_EQ(DebuggerComponent::fpsColor(), Color::yellow());
}

TEST_F(DebuggerConsoleTest, Dispose_StopsTakingMessages)
{
    console.OnDispose();
    Debug::Log("after");
    EXPECT_TRUE(console.Lines().empty());
}

} // namespace
} // namespace QX::Vantel::Development::testing
