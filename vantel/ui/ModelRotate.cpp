/*
 * Turns pointer positions from successive drag events into steps of the y angle, with mousePos
 * carrying the last position from one event to the next.
 */
#include "vantel/ui/ModelRotate.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/Input.h"

namespace {

// Squared lengths below this count as zero.
constexpr float kZero = 1e-10f;

} // namespace

void ModelRotate::OnDrag(ui::PointerEventData&)
{
    const engine::Vector3 pointer = ui::Input::mousePosition();
    const engine::Vector2 p(pointer.x, pointer.y);
    if (mousePos.sqrMagnitude() < kZero) {
        mousePos = p;
        return;
    }
    const engine::Vector2 d = p - mousePos;
    if (d.sqrMagnitude() >= kZero) {
        mousePos = p;
    }
    Rotate(d);
}

void ModelRotate::OnEndDrag(ui::PointerEventData&)
{
    mousePos = engine::Vector2::zero();
}

void ModelRotate::Rotate(engine::Vector2 delta)
{
    engine::Transform* t = transform();
    const engine::Vector3 euler = t->localEulerAngles();
    // With rotateSpeed 1, a drag of 30 pixels to the right takes a y angle of 90 to 60.
    t->SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y - delta.x * rotateSpeed, euler.z));
}
