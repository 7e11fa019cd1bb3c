#pragma once
// Turns the polled Input of each frame into pointer events. Per pointer and frame, in this order: the
// raycast under it; a press (enter first for touches; down to the nearest handler up from the hit, else
// the nearest click handler takes the press; a potential drag for the nearest drag handler); a release
// (up to the pressed object; click when the release lands on that same click handler and no drag began;
// drop under the pointer and end drag when dragging; touches then exit everything); hover enter and exit
// along the hierarchy; a drag once the pointer has moved past the threshold from the press; the wheel.
// The mouse buttons are pointers -1, -2 and -3 (only -1 hovers and scrolls); each finger is its own.

#include "platform/ui/PointerEventData.h"

#include <cstdint>
#include <map>

namespace engine {
class GameObject;
} // namespace engine

namespace ui {

class EventSystem;

class PointerInputModule
{
public:
    // Presses on the same object less than this many unscaled seconds apart count up clickCount.
    static constexpr float kDoubleClickSeconds = 0.3f;

    explicit PointerInputModule(EventSystem& system) : m_system(system) {}

    // Reads this frame's Input and sends the events (touches when there are any, else the mouse when it
    // has sent input).
    void Process();

    // The pointer's data; null when that pointer has not been seen (or a finger was lifted).
    const PointerEventData* GetPointerData(int32_t pointerId) const;
    // Whether the pointer is over an object that raycasts hit.
    bool IsPointerOverGameObject(int32_t pointerId) const;

private:
    void ProcessMouse();
    void ProcessTouches();
    PointerEventData& Begin(int32_t pointerId, engine::Vector2 position);
    void Raycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, engine::GameObject* newEnter);

    EventSystem& m_system;
    std::map<int32_t, PointerEventData> m_pointers;
};

} // namespace ui
