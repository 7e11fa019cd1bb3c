/*
 * Translates pointer calls into events queued on Input, as a mouse or as one finger. The position,
 * button and pressed flag are remembered so that Release can end what Press began.
 */
#include "platform/ui/ScriptedInput.h"

#include "platform/ui/Input.h"

namespace ui {

ScriptedInput::ScriptedInput(Device device, int32_t fingerId) : m_device(device), m_fingerId(fingerId) {}

void ScriptedInput::Press(engine::Vector2 position, int button)
{
    m_position = position;
    if (m_device == Device::Touch) {
        // A finger already down queues no second Began; only the stored position changes.
        if (!m_pressed) {
            Input::QueueTouch(m_fingerId, TouchPhase::Began, position);
        }
    } else {
        // The position is queued ahead of the button, so that the press belongs to the new place.
        Input::QueueMousePosition(position);
        Input::QueueMouseButton(button, true);
        m_button = button;
    }
    m_pressed = true;
}

void ScriptedInput::Move(engine::Vector2 position)
{
    m_position = position;
    if (m_device == Device::Touch) {
        if (m_pressed) {
            Input::QueueTouch(m_fingerId, TouchPhase::Moved, position);
        }
    } else {
        Input::QueueMousePosition(position);
    }
}

void ScriptedInput::Release()
{
    if (!m_pressed) {
        return;
    }
    m_pressed = false;
    if (m_device == Device::Touch) {
        // The finger lifts at the last position given to Press or Move.
        Input::QueueTouch(m_fingerId, TouchPhase::Ended, m_position);
    } else {
        Input::QueueMouseButton(m_button, false);
    }
}

void ScriptedInput::Scroll(engine::Vector2 delta)
{
    Input::QueueScroll(delta);
}

} // namespace ui
