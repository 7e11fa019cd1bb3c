#pragma once
// Axis-aligned boxes around scene objects. The empty box has centre and size (0, 0, 0); merging a box into
// another gives the smallest box holding both.

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/graphics/Renderer.h"

#include <span>

namespace QX::Vantel::Utils {

class BoundsUtils
{
public:
    BoundsUtils() = delete;

    // The box around the renderers of go and all its descendants (those on inactive objects, and disabled
    // renderers, too when includeInactive); the empty box for a null object or one without renderers.
    static engine::Bounds GetBounds(const engine::GameObject* go, bool includeInactive = false);
    // Starts from the first taking part (disabled renderers take part only when includeInactive), even
    // when its box is empty; every later box is merged in unless it is exactly the empty box. Null
    // entries are passed over.
    static engine::Bounds GetBounds(std::span<engine::Renderer* const> renderers, bool includeInactive);

    // Starts from the first 3D collider's box, otherwise the first 2D one's, then merges in every 3D box
    // (the first again) and every 2D box, in order; empty boxes are not skipped. Both lists empty give
    // the empty box. Works with any collider type that reports bounds().
    template <class Collider3D, class Collider2D>
    static engine::Bounds GetColliderBounds(std::span<Collider3D* const> colliders,
                                            std::span<Collider2D* const> colliders2D)
    {
        if (colliders.empty() && colliders2D.empty()) {
            return {};
        }
        engine::Bounds bounds = !colliders.empty() ? colliders.front()->bounds() : colliders2D.front()->bounds();
        for (Collider3D* collider : colliders) {
            bounds.Encapsulate(collider->bounds());
        }
        for (Collider2D* collider : colliders2D) {
            bounds.Encapsulate(collider->bounds());
        }
        return bounds;
    }

    // True when container holds both the minimum and the maximum corner of bounds, faces included.
    static bool BoundsIsEncapsulated(engine::Bounds container, engine::Bounds bounds);
    // Centre through the matrix as a point, size as a direction (translation ignored); the size is not
    // made positive.
    static engine::Bounds TransformBounds(engine::Bounds bounds, const engine::Matrix4x4& matrix);
};

} // namespace QX::Vantel::Utils
