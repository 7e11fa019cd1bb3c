/*
 * Merges the boxes of renderers into one and offers small tests and transforms on boxes. The
 * overload for an object gathers its renderers and passes them to the overload that merges.
 */
#include "vantel/utils/BoundsUtils.h"

#include <vector>

namespace QX::Vantel::Utils {

namespace {

// The centre must be zero as well, so a box of no size elsewhere still counts as a place to
// include.
bool IsExactlyEmpty(const engine::Bounds& bounds)
{
    const engine::Vector3 c = bounds.center();
    const engine::Vector3 e = bounds.extents();
    return c.x == 0.0f && c.y == 0.0f && c.z == 0.0f && e.x == 0.0f && e.y == 0.0f && e.z == 0.0f;
}

} // namespace

engine::Bounds BoundsUtils::GetBounds(const engine::GameObject* go, bool includeInactive)
{
    if (go == nullptr) {
        return {};
    }
    const std::vector<engine::Renderer*> renderers = go->GetComponentsInChildren<engine::Renderer>(includeInactive);
    return GetBounds(renderers, includeInactive);
}

engine::Bounds BoundsUtils::GetBounds(std::span<engine::Renderer* const> renderers, bool includeInactive)
{
    bool started = false;
    engine::Bounds bounds;
    for (const engine::Renderer* renderer : renderers) {
        if (renderer == nullptr || (!includeInactive && !renderer->enabled())) {
            continue;
        }
        const engine::Bounds box = renderer->bounds();
        // The first box replaces the default one, since merging into that would pull in the
        // origin: a box over x from 10 to 12 would grow to 0 to 12.
        if (!started) {
            bounds = box;
            started = true;
        } else if (!IsExactlyEmpty(box)) {
            bounds.Encapsulate(box);
        }
    }
    return bounds;
}

bool BoundsUtils::BoundsIsEncapsulated(engine::Bounds container, engine::Bounds bounds)
{
    // Two opposite corners are enough because both boxes are axis-aligned.
    return container.Contains(bounds.min()) && container.Contains(bounds.max());
}

engine::Bounds BoundsUtils::TransformBounds(engine::Bounds bounds, const engine::Matrix4x4& matrix)
{
    return {matrix.MultiplyPoint(bounds.center()), matrix.MultiplyVector(bounds.size())};
}

} // namespace QX::Vantel::Utils
