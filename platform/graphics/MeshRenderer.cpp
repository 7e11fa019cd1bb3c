/*
 * Looks up the sibling MeshFilter's mesh on each call, so a newly assigned mesh or changed bounds
 * show at once.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::localBounds() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
    return mesh != nullptr ? mesh->bounds() : Bounds();
}

Bounds MeshRenderer::bounds() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) {
        // An object without a transform gets its zero box at the origin.
        return Bounds(transform() != nullptr ? transform()->position() : Vector3::zero(), Vector3::zero());
    }
    return ToWorld(filter->sharedMesh()->bounds());
}

} // namespace engine
