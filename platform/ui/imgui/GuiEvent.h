#pragma once

#include "platform/engine/math/Vector2.h"

#include <string>

namespace ui {

enum class GuiEventType
{
    // Nothing happened: the pass only draws.
    Repaint,
    // A tap on the control at `control` (its index in the pass).
    MouseDown,
    // A drag inside window `window`, starting at `position` (window units) and moving by `delta`.
    MouseDrag,
    // A scroll view at `control` scrolled to `position`.
    ScrollWheel,
    // A key pressed (with `text`, the characters it typed) or released.
    KeyDown,
    KeyUp,
    // A control has taken the event.
    Used
};

enum class KeyCode
{
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    UpArrow,
    DownArrow,
    BackQuote
};

// The event an immediate-mode pass handles; each pass handles one.
struct GuiEvent
{
    GuiEventType type = GuiEventType::Repaint;
    KeyCode keyCode = KeyCode::None;
    std::string text;
    int control = -1;
    int window = -1;
    engine::Vector2 position;
    engine::Vector2 delta;
};

} // namespace ui
