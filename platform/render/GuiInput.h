#pragma once
// The pointer as the immediate-mode overlay takes it: a press on a button, toggle or text field the last
// pass drew is a tap on it; a press elsewhere on a window holds the pointer for a drag of that window,
// whose moves reach the next pass as one drag a frame, starting where the press was (window units); the
// wheel over a scroll view scrolls it, kept within its content. What the overlay takes (presses on it,
// with their moves and releases, and wheel turns over its scroll views) is not for the screen below.
// Points are logical pixels from the top left of the screen.

#include "platform/engine/math/Vector2.h"

namespace render {

class GuiLayout;

class GuiInput
{
public:
    // Pixels a scroll view moves for one step of the wheel.
    static constexpr float kWheelStep = 40.0f;

    // The layout events are read against (the last drawn pass's); null takes nothing.
    void SetLayout(const GuiLayout* layout) noexcept { m_layout = layout; }

    // Whether the overlay takes the press.
    bool Press(engine::Vector2 point);
    void Move(engine::Vector2 point);
    // Whether the press being released was the overlay's.
    bool Release(engine::Vector2 point);
    // A turn of the wheel (positive y away from the player) at the pointer; whether the overlay takes it.
    bool Wheel(engine::Vector2 delta);
    // Queues the drag the frame's moves made and the scroll its wheel turns made, if any.
    void Flush();

private:
    const GuiLayout* m_layout = nullptr;
    engine::Vector2 m_pointer;
    bool m_held = false;
    int m_window = -1;
    engine::Vector2 m_grab;
    engine::Vector2 m_moved;
    int m_scrollView = -1;
    engine::Vector2 m_scrollTo;
};

} // namespace render
