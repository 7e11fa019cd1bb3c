#pragma once

#include "platform/graphics/Renderer.h"

namespace engine {

class TypeRegistry;

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer final : public Renderer
{
public:
    MeshRenderer() = default;

    // The filter's mesh bounds through the object's placement; a zero box at the object's position when
    // there is no filter or mesh.
    Bounds bounds() const override;
    Bounds localBounds() const override;

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);
};

} // namespace engine
