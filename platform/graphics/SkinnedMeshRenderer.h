#pragma once
// Draws a mesh deformed by bones. Each vertex follows its (up to four) bones: its position is the
// weighted sum, over its bones, of bone.localToWorldMatrix * bindpose * vertex. A vertex without weights
// (or whose bones are all missing) follows the renderer's own transform.

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"

#include <span>
#include <vector>

namespace engine {

class TypeRegistry;

class SkinnedMeshRenderer final : public Renderer
{
public:
    SkinnedMeshRenderer() = default;

    Mesh* sharedMesh() const noexcept { return m_sharedMesh.get(); }
    void SetSharedMesh(Mesh* mesh) noexcept { m_sharedMesh = mesh; }
    // The bones in the order the mesh's bone weights and bind poses index them; null where a bone was
    // destroyed.
    std::vector<Transform*> bones() const;
    void SetBones(std::span<Transform* const> bones);
    Transform* rootBone() const noexcept { return m_rootBone.get(); }
    void SetRootBone(Transform* bone) noexcept { m_rootBone = bone; }
    bool updateWhenOffscreen() const noexcept { return m_updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool value) noexcept { m_updateWhenOffscreen = value; }

    // Writes the current deformed shape into mesh: vertices and normals relative to the renderer's
    // transform (without its scale unless useScale), with the shared mesh's texture coordinates, colours
    // and triangles; no bone weights. Throws ArgumentNullException for a null mesh; an empty shape without
    // a shared mesh.
    void BakeMesh(Mesh* mesh, bool useScale = false) const;

    // The world-space box around the deformed vertices; a zero box at the object's position without a mesh.
    Bounds bounds() const override;
    // The same box in the renderer's own space.
    Bounds localBounds() const override;

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

private:
    struct Shape
    {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
    };
    // The deformed vertices (and normals, when the mesh has them) in world space.
    Shape Deform(const Mesh& mesh) const;

    Ref<Mesh> m_sharedMesh;
    std::vector<Ref<Transform>> m_bones;
    Ref<Transform> m_rootBone;
    bool m_updateWhenOffscreen = false;
};

} // namespace engine
