#pragma once
// The pointer and key input of the current frame, polled. Whatever produces input (the window, or ScriptedInput in
// tests) queues raw events at any time; they belong to the frame after the one they were queued in
// (frames are told apart by Time::frameCount()), so a reading is stable for a whole frame, and the same
// whether or not anything read the frames before. Touches also drive mouse button 0 and the mouse
// position (the first touch), as on a phone.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/Touch.h"
#include "platform/ui/imgui/GuiEvent.h"

#include <cstdint>

namespace ui {

class Input
{
public:
    static constexpr int kMouseButtons = 3;

    Input() = delete;

    // Whether mouse button 0 (left), 1 (right) or 2 (middle) is held, went down or went up this frame;
    // other buttons read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom left, z 0.
    static engine::Vector3 mousePosition();
    // Wheel movement this frame.
    static engine::Vector2 mouseScrollDelta();
    // Whether the mouse itself (not a touch standing in for it) has sent input.
    static bool mousePresent();

    // Fingers down this frame, including those that ended this frame.
    static int touchCount();
    // Throws ArgumentOutOfRangeException for an index outside [0, touchCount).
    static Touch GetTouch(int index);
    // Whether key is held, went down or went up this frame (Escape is the phone's back button); None
    // reads false.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The producer's side. A button outside [0, kMouseButtons) is ignored. A touch's Ended or Canceled
    // queued in the frame of its Began waits for the next frame, so every touch is seen beginning.
    static void QueueMouseButton(int button, bool down);
    static void QueueMousePosition(engine::Vector2 position);
    static void QueueScroll(engine::Vector2 delta);
    // phase Began, Moved, Ended or Canceled; Stationary is what a finger reads when nothing was queued.
    static void QueueTouch(int32_t fingerId, TouchPhase phase, engine::Vector2 position);
    // A key pressed or released; None is ignored.
    static void QueueKey(KeyCode key, bool down);

    // Drops every queued event and reading (tests).
    static void Reset();
};

} // namespace ui
