#pragma once
// The in-game debugger: a small draggable window with the frame rate that expands to the whole screen and
// shows a row of pages (every registered IDebugger, by order). Nothing in the game starts it: a host calls
// InitDebuggers() once, OnUpdate() every frame and DrawWindow() from each immediate-mode GUI pass (for
// example through DebuggerHelper::OnDraw). All state is process-wide and main-thread only, except the
// frame-rate colour, which log handlers set from any thread.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "vantel/ui/Development/IDebugger.h"

#include <memory>
#include <vector>

namespace QX::Vantel::Development {

class DebuggerComponent
{
public:
    static constexpr int kWindowId = 0;
    static constexpr float kShrunkWidth = 165.0f;
    static constexpr float kShrunkHeight = 65.0f;
    static constexpr float kDragStripHeight = 20.0f;
    static constexpr int kTextFieldFontSize = 35;

    DebuggerComponent() = delete;

    // Sets the static state to its start values (disposing the pages of an earlier start).
    static void Init();
    // Does nothing.
    static void DoInit();
    // Creates one page of every registered IDebugger, sorts them by order, initializes each in that order
    // and makes the first current.
    static void InitDebuggers();
    // Counts the frame; once at least one second of real time has passed since the last measurement, the
    // frame rate becomes the frames counted over the seconds passed, cut to an integer.
    static void OnUpdate();
    // Draws the "DEBUGGER" window.
    static void DrawWindow();
    // The colour of the frame-rate button. Safe from any thread.
    static void SetContentColor(engine::Color color);

    static bool expansion();
    static engine::Rect windowRect();
    static int fps();
    static engine::Color fpsColor();
    static const std::vector<std::unique_ptr<IDebugger>>& debuggers();
    // Null before InitDebuggers() or without pages.
    static IDebugger* currentDebugger();

    // Disposes every page and returns to the start values (hosts that stop the debugger, tests).
    static void Dispose();

private:
    static void DrawContent(int id);
};

} // namespace QX::Vantel::Development
