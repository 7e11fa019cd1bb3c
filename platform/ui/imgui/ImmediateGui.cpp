/*
 * Records the controls of one pass at a time and matches the pass's single event against them. The
 * calls share one state: BeginPass empties the record and takes an event from the queue, the
 * control functions append to the record and may mark the event Used, and EndPass drops the event
 * but leaves the record to be read. A producer looks up a control's index in that record and
 * queues an event, which a later pass hands to the control at the same index.
 */
#include "platform/ui/imgui/ImmediateGui.h"

#include "platform/base/Exceptions.h"

#include <deque>
#include <utility>

namespace ui {

namespace {

constexpr int kDefaultTextFieldFontSize = 14;

// BeginPass resets the record, both stacks, the next name, the colour and the event. The queue,
// the focus and the font size carry over from pass to pass.
struct GuiControlState
{
    std::vector<GuiControl> controls;
    // Indexes of the open containers, innermost last.
    std::vector<int> open;
    // IDs of the windows whose draw function is running, innermost last.
    std::vector<int> windows;
    std::deque<GuiEvent> queue;
    GuiEvent current;
    std::string nextName;
    // Held as a name, which each text field compares with its own as it is made.
    std::string focused;
    engine::Color contentColor = engine::Color::white();
    int fontSize = kDefaultTextFieldFontSize;
    // Written by DragWindow and collected by Window once the content is drawn.
    engine::Vector2 windowDelta;
};

GuiControlState& State()
{
    static GuiControlState state;
    return state;
}

GuiControl& Add(GuiControlKind kind, std::string_view text)
{
    GuiControlState& state = State();
    // The reference holds only until the next Add, which may move the vector's elements; the open
    // stack stores indexes for that reason.
    GuiControl& control = state.controls.emplace_back();
    control.kind = kind;
    control.parent = state.open.empty() ? -1 : state.open.back();
    control.text = std::string(text);
    // Taking the name also clears it, so it applies to one control.
    control.name = std::exchange(state.nextName, {});
    control.color = state.contentColor;
    return control;
}

int IndexOf(const GuiControl& control)
{
    // Measures the distance from the start of the record, so control must be the recorded element
    // itself, not a copy.
    return static_cast<int>(&control - State().controls.data());
}

// Whether this pass's event is a tap on the control just made; takes the event when it is.
bool TakeTap(const GuiControl& control)
{
    GuiEvent& event = State().current;
    if (event.type != GuiEventType::MouseDown || event.control != IndexOf(control)) {
        return false;
    }
    // A Used event no longer matches MouseDown, so one tap reaches one control.
    event.type = GuiEventType::Used;
    return true;
}

void Open(const GuiControl& control)
{
    State().open.push_back(IndexOf(control));
}

void Close(GuiControlKind kind)
{
    GuiControlState& state = State();
    // Only the innermost container can be closed: after BeginHorizontal and BeginArea,
    // EndHorizontal throws because the area is still open.
    if (state.open.empty() || state.controls[state.open.back()].kind != kind) {
        throw base::InvalidOperationException("An immediate-mode container was closed that is not open.");
    }
    state.open.pop_back();
}

void RemoveLastCharacter(std::string& text)
{
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Stops at the first byte that is not a UTF-8 continuation byte (10xxxxxx). For "é",
        // stored as C3 A9, A9 is removed and the loop goes on, then C3 is removed and ends it.
        if ((byte & 0xC0) != 0x80) {
            break;
        }
    }
}

void Queue(GuiEvent event)
{
    State().queue.push_back(std::move(event));
}

} // namespace

engine::Rect ImmediateGui::Window(int id, const engine::Rect& rect, const std::function<void(int)>& draw,
                                  std::string_view title)
{
    GuiControlState& state = State();
    GuiControl& control = Add(GuiControlKind::Window, title);
    control.rect = rect;
    control.id = id;
    const std::size_t depth = state.open.size();
    state.open.push_back(IndexOf(control));
    state.windows.push_back(id);
    state.windowDelta = {};
    try {
        if (draw) {
            draw(id);
        }
    } catch (...) {
        state.windows.pop_back();
        // Drops the window and any containers draw left open, so a caller that catches the
        // exception still has its own containers on the stack.
        state.open.resize(depth);
        throw;
    }
    state.windows.pop_back();
    // Throws when draw returned with a container still open, since that one is then innermost
    // instead of the window.
    Close(GuiControlKind::Window);
    const engine::Vector2 delta = std::exchange(state.windowDelta, {});
    // A window at (10, 20) dragged by (5, -3) gives (15, 17) with its size unchanged. The record
    // keeps the old rectangle; the caller passes the new one in the next pass to make the move
    // last.
    return engine::Rect(rect.x() + delta.x, rect.y() + delta.y, rect.width(), rect.height());
}

void ImmediateGui::DragWindow(const engine::Rect& strip)
{
    GuiControlState& state = State();
    GuiEvent& event = state.current;
    // The drag must name the innermost window being drawn, so a strip in another window leaves the
    // event alone.
    if (state.windows.empty() || event.type != GuiEventType::MouseDrag || event.window != state.windows.back() ||
        !strip.Contains(event.position)) {
        return;
    }
    state.windowDelta = event.delta;
    event.type = GuiEventType::Used;
}

bool ImmediateGui::Button(std::string_view text, float width, float height)
{
    GuiControl& control = Add(GuiControlKind::Button, text);
    control.width = width;
    control.height = height;
    return TakeTap(control);
}

bool ImmediateGui::Toggle(bool value, std::string_view text, float width, float height)
{
    GuiControl& control = Add(GuiControlKind::Toggle, text);
    control.width = width;
    control.height = height;
    if (TakeTap(control)) {
        // Flipped before it is recorded, so the record shows the new state in the same pass.
        value = !value;
    }
    control.value = value;
    return value;
}

void ImmediateGui::Label(std::string_view text, float width, float height)
{
    GuiControl& control = Add(GuiControlKind::Label, text);
    control.width = width;
    control.height = height;
}

std::string ImmediateGui::TextField(const engine::Rect& rect, std::string_view text)
{
    GuiControlState& state = State();
    GuiControl& control = Add(GuiControlKind::TextField, text);
    control.rect = rect;
    control.fontSize = state.fontSize;
    if (control.name.empty()) {
        // An unnamed field is named by its index, such as "#3", so it keeps the focus across
        // passes only while it is made at the same index.
        control.name = "#" + std::to_string(IndexOf(control));
    }
    if (TakeTap(control)) {
        state.focused = control.name;
    }
    std::string result(text);
    GuiEvent& event = state.current;
    if (event.type == GuiEventType::KeyDown && state.focused == control.name) {
        // Backspace takes the event even when the text is already empty. Other keys that carry no
        // text are left unused for readers of currentEvent.
        if (event.keyCode == KeyCode::Backspace) {
            RemoveLastCharacter(result);
            event.type = GuiEventType::Used;
        } else if (!event.text.empty()) {
            result += event.text;
            event.type = GuiEventType::Used;
        }
    }
    // The record holds the edited text, so FindControl matches that and not the text passed in.
    control.text = result;
    control.value = state.focused == control.name;
    return result;
}

void ImmediateGui::BeginHorizontal()
{
    Open(Add(GuiControlKind::Horizontal, {}));
}

void ImmediateGui::EndHorizontal()
{
    Close(GuiControlKind::Horizontal);
}

engine::Vector2 ImmediateGui::BeginScrollView(engine::Vector2 position, float width, float height)
{
    GuiControl& control = Add(GuiControlKind::ScrollView, {});
    control.width = width;
    control.height = height;
    GuiEvent& event = State().current;
    if (event.type == GuiEventType::ScrollWheel && event.control == IndexOf(control)) {
        // The event carries the new position itself, not a distance to add.
        position = event.position;
        event.type = GuiEventType::Used;
    }
    control.scroll = position;
    Open(control);
    return position;
}

void ImmediateGui::EndScrollView()
{
    Close(GuiControlKind::ScrollView);
}

void ImmediateGui::BeginArea(const engine::Rect& rect)
{
    GuiControl& control = Add(GuiControlKind::Area, {});
    control.rect = rect;
    Open(control);
}

void ImmediateGui::EndArea()
{
    Close(GuiControlKind::Area);
}

void ImmediateGui::SetNextControlName(std::string name)
{
    State().nextName = std::move(name);
}

void ImmediateGui::FocusControl(std::string name)
{
    State().focused = std::move(name);
}

const std::string& ImmediateGui::GetNameOfFocusedControl()
{
    return State().focused;
}

engine::Color ImmediateGui::contentColor()
{
    return State().contentColor;
}

void ImmediateGui::SetContentColor(engine::Color color)
{
    State().contentColor = color;
}

int ImmediateGui::textFieldFontSize()
{
    return State().fontSize;
}

void ImmediateGui::SetTextFieldFontSize(int size)
{
    State().fontSize = size;
}

const GuiEvent& ImmediateGui::currentEvent()
{
    return State().current;
}

void ImmediateGui::UseEvent()
{
    State().current.type = GuiEventType::Used;
}

const std::vector<GuiControl>& ImmediateGui::controls()
{
    return State().controls;
}

int ImmediateGui::FindControl(GuiControlKind kind, std::string_view text, int from)
{
    const std::vector<GuiControl>& controls = State().controls;
    // A negative from counts as 0. To step through controls that share a text, pass the last
    // result plus one.
    for (int i = from < 0 ? 0 : from; i < static_cast<int>(controls.size()); ++i) {
        if (controls[i].kind == kind && controls[i].text == text) {
            return i;
        }
    }
    return -1;
}

void ImmediateGui::QueueClick(int control)
{
    GuiEvent event;
    event.type = GuiEventType::MouseDown;
    // The index is not checked here; if no control in the pass takes the tap, EndPass discards it.
    event.control = control;
    Queue(std::move(event));
}

void ImmediateGui::QueueDrag(int window, engine::Vector2 position, engine::Vector2 delta)
{
    GuiEvent event;
    event.type = GuiEventType::MouseDrag;
    // A window's ID, unlike the record index that taps and scrolls carry.
    event.window = window;
    event.position = position;
    event.delta = delta;
    Queue(std::move(event));
}

void ImmediateGui::QueueScroll(int control, engine::Vector2 position)
{
    GuiEvent event;
    event.type = GuiEventType::ScrollWheel;
    event.control = control;
    event.position = position;
    Queue(std::move(event));
}

void ImmediateGui::QueueKeyDown(KeyCode key, std::string text)
{
    GuiEvent event;
    event.type = GuiEventType::KeyDown;
    event.keyCode = key;
    event.text = std::move(text);
    Queue(std::move(event));
}

void ImmediateGui::QueueKeyUp(KeyCode key)
{
    GuiEvent event;
    event.type = GuiEventType::KeyUp;
    event.keyCode = key;
    Queue(std::move(event));
}

void ImmediateGui::QueueText(std::string text)
{
    // The whole string is one event, so a focused text field appends it in a single pass.
    QueueKeyDown(KeyCode::None, std::move(text));
}

void ImmediateGui::BeginPass()
{
    GuiControlState& state = State();
    state.controls.clear();
    state.open.clear();
    state.windows.clear();
    state.nextName.clear();
    state.contentColor = engine::Color::white();
    state.current = GuiEvent{};
    // Three queued taps need three passes; with an empty queue the event stays a Repaint.
    if (!state.queue.empty()) {
        state.current = std::move(state.queue.front());
        state.queue.pop_front();
    }
}

void ImmediateGui::EndPass()
{
    GuiControlState& state = State();
    // Containers still open are dropped without an exception. The controls are kept, because
    // producers look up indexes in them between passes.
    state.open.clear();
    state.windows.clear();
    state.current = GuiEvent{};
}

void ImmediateGui::Reset()
{
    // A fresh state also brings the text-field font size back to 14.
    State() = GuiControlState{};
}

} // namespace ui
