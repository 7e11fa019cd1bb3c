#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"

namespace engine {

class TypeRegistry;

// Holds the mesh that a MeshRenderer on the same object draws.
class MeshFilter final : public Component
{
public:
    MeshFilter() = default;

    // The mesh as assigned, possibly shared with other filters; null when none (or it was destroyed).
    Mesh* sharedMesh() const noexcept { return m_sharedMesh.get(); }
    void SetSharedMesh(Mesh* mesh) noexcept { m_sharedMesh = mesh; }
    // This filter's own mesh: on first use a copy of the shared mesh (an empty mesh when there is none)
    // becomes the shared mesh, owned by the filter and destroyed with it.
    Mesh* mesh();
    void SetMesh(Mesh* mesh) noexcept { m_sharedMesh = mesh; }

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnDestroyNotify() override;

private:
    Ref<Mesh> m_sharedMesh;
    Ref<Mesh> m_ownMesh;
};

} // namespace engine
