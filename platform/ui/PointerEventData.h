#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RaycastResult.h"

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace ui {

// The state of one pointer (a mouse button or a touch) as the event system tracks it from frame to frame,
// handed to every pointer handler. Handlers may read and change it; Use() marks the event as consumed.
class PointerEventData
{
public:
    enum class InputButton
    {
        Left,
        Right,
        Middle
    };

    // -1, -2, -3 for the left, right and middle mouse buttons; the finger id for touches.
    int32_t pointerId = -1;
    InputButton button = InputButton::Left;
    // Screen pixels from the bottom left.
    engine::Vector2 position;
    // Movement since the last frame.
    engine::Vector2 delta;
    // Where the current press began.
    engine::Vector2 pressPosition;
    engine::Vector2 scrollDelta;
    // Presses in quick succession on the same object (1 for a single click).
    int32_t clickCount = 0;
    // Unscaled time of the last press.
    float clickTime = 0.0f;
    // A release over the pressed object still clicks it (cleared once a drag begins).
    bool eligibleForClick = false;
    bool dragging = false;
    // Drags begin only past the event system's drag threshold; a potential-drag handler may clear it.
    bool useDragThreshold = true;

    // The object under the pointer that received enter, the one that received the press (or can take a
    // click), the raw object hit at the press, the last pressed one, and the one being dragged.
    engine::Ref<engine::GameObject> pointerEnter;
    engine::Ref<engine::GameObject> pointerPress;
    engine::Ref<engine::GameObject> rawPointerPress;
    engine::Ref<engine::GameObject> lastPress;
    engine::Ref<engine::GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects that received enter and not yet exit, innermost first.
    std::vector<engine::Ref<engine::GameObject>> hovered;

    bool used() const noexcept { return m_used; }
    void Use() noexcept { m_used = true; }
    // Clears the used flag before the next event is sent.
    void Reset() noexcept { m_used = false; }

    // The cameras of the canvases under the pointer and of the press (see GraphicRaycaster::eventCamera);
    // null for overlays.
    engine::Camera* enterEventCamera() const;
    engine::Camera* pressEventCamera() const;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

private:
    bool m_used = false;
};

} // namespace ui
