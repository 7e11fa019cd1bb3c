#pragma once
// Turns its object about its local vertical axis while the player drags across it: each drag step turns
// it by the horizontal pointer movement since the last step times rotateSpeed (degrees per pixel, a drag
// to the right turning it the negative way). The first step of each drag only records the pointer.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace engine {
class TypeRegistry;
} // namespace engine

class ModelRotate : public engine::MonoBehaviour, public ui::IDragHandler, public ui::IEndDragHandler
{
public:
    ModelRotate() = default;

    // Degrees per pixel of horizontal drag.
    float rotateSpeed = 1.0f;
    // The pointer position of the last drag step, in screen pixels; zero between drags.
    engine::Vector2 mousePos;

    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;
    // Turns the local rotation's y angle by -delta.x * rotateSpeed; delta.y is not used.
    void Rotate(engine::Vector2 delta);

    static void RegisterType(engine::TypeRegistry& registry);
};
