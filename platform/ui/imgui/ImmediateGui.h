#pragma once
// The controls of the immediate-mode overlay, recorded. Code that draws in a GUI pass (GuiBehaviour::OnGUI)
// calls these; each call appends one GuiControl to the pass's record and answers what the pass's event
// did to it. Each pass handles one event: the first one queued since the last pass, or a plain Repaint.
// Taps, drags and scrolls name a control or window of the previous pass's record, which a pass that draws
// the same controls makes again at the same index. Keys go to whoever reads currentEvent(); typed text goes
// to the text field with the input focus. The drawing layer lays out and draws the record; tests read it.
// Main thread only.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/imgui/GuiControl.h"
#include "platform/ui/imgui/GuiEvent.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class ImmediateGui
{
public:
    ImmediateGui() = delete;

    // A window at rect whose content draw() makes (with the window's id); gives the rectangle the window
    // has after this pass's drag, if any.
    static engine::Rect Window(int id, const engine::Rect& rect, const std::function<void(int)>& draw,
                               std::string_view title);
    // Inside a window: a drag that starts within strip (window units) moves the window.
    static void DragWindow(const engine::Rect& strip);

    // True in the pass that handles a tap on it.
    static bool Button(std::string_view text, float width = 0.0f, float height = 0.0f);
    // The value, flipped in the pass that handles a tap on it.
    static bool Toggle(bool value, std::string_view text, float width = 0.0f, float height = 0.0f);
    static void Label(std::string_view text, float width = 0.0f, float height = 0.0f);
    // The text, with what was typed into it in this pass (Backspace removes the last character). A tap
    // gives it the focus.
    static std::string TextField(const engine::Rect& rect, std::string_view text);

    // Containers; each Begin needs its End (InvalidOperationException otherwise).
    static void BeginHorizontal();
    static void EndHorizontal();
    // The scroll position, as this pass's scroll event left it.
    static engine::Vector2 BeginScrollView(engine::Vector2 position, float width = 0.0f, float height = 0.0f);
    static void EndScrollView();
    static void BeginArea(const engine::Rect& rect);
    static void EndArea();

    // The name of the next control made.
    static void SetNextControlName(std::string name);
    // Gives the input focus to the control of that name (none: "").
    static void FocusControl(std::string name);
    static const std::string& GetNameOfFocusedControl();

    // The tint of the next controls' content; white at the start of each pass.
    static engine::Color contentColor();
    static void SetContentColor(engine::Color color);
    // The skin's text-field font size; kept across passes.
    static int textFieldFontSize();
    static void SetTextFieldFontSize(int size);

    // The event this pass handles.
    static const GuiEvent& currentEvent();
    // Marks the current event as handled.
    static void UseEvent();

    // The controls of the last pass (and any made since).
    static const std::vector<GuiControl>& controls();
    // The index of the first recorded control of that kind and text at or after `from`, or -1.
    static int FindControl(GuiControlKind kind, std::string_view text, int from = 0);

    // The producer's side: events for the coming passes, one per pass, in order.
    static void QueueClick(int control);
    static void QueueDrag(int window, engine::Vector2 position, engine::Vector2 delta);
    static void QueueScroll(int control, engine::Vector2 position);
    static void QueueKeyDown(KeyCode key, std::string text = {});
    static void QueueKeyUp(KeyCode key);
    // Typing: a key press that types text.
    static void QueueText(std::string text);

    // GUI::RunPass brackets each pass with these.
    static void BeginPass();
    static void EndPass();
    // Forgets the record, the queue, the focus and the skin (tests).
    static void Reset();
};

} // namespace ui
