#pragma once

#include "platform/engine/math/Vector2.h"

#include <cstdint>

namespace ui {

// Plays a pointer into Input for tests: as the mouse, or as one finger. Each call queues raw events that
// the next frame reads (see Input), so a test presses, steps a frame, moves, steps, and so on; a press and
// a release queued in the same frame of mouse input make a click within that frame.
class ScriptedInput
{
public:
    enum class Device
    {
        Mouse,
        Touch
    };

    explicit ScriptedInput(Device device = Device::Mouse, int32_t fingerId = 0);

    // Moves to position and presses there (mouse button `button`; a touch ignores it).
    void Press(engine::Vector2 position, int button = 0);
    // Moves the pointer (the finger only while it is down).
    void Move(engine::Vector2 position);
    // Releases the pressed button or lifts the finger, where the pointer is.
    void Release();
    // Turns the mouse wheel by delta.
    void Scroll(engine::Vector2 delta);

    engine::Vector2 position() const noexcept { return m_position; }
    bool isPressed() const noexcept { return m_pressed; }

private:
    Device m_device;
    int32_t m_fingerId;
    int m_button = 0;
    engine::Vector2 m_position;
    bool m_pressed = false;
};

} // namespace ui
