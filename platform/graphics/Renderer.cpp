/*
 * Supplies the parts renderers share: the visibility test and the conversion of an object-space
 * box to a world-space one.
 */
#include "platform/graphics/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

bool Renderer::isVisible() const
{
    return m_enabled && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

Bounds Renderer::ToWorld(Bounds local) const
{
    const Transform* t = transform();
    if (t == nullptr) {
        return local;
    }
    const Matrix4x4 m = t->localToWorldMatrix();
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Bounds world(m.MultiplyPoint3x4(lo), Vector3::zero());
    // Rotation can make any corner the extreme one, so all eight are transformed. Bits 0, 1 and 2
    // pick x, y and z: corner 5 (101) is (hi.x, lo.y, hi.z); corner 0 has already seeded the box.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 p((corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                        (corner & 4) != 0 ? hi.z : lo.z);
        world.Encapsulate(m.MultiplyPoint3x4(p));
    }
    return world;
}

} // namespace engine
