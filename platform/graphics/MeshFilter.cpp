/*
 * Gives a filter its private mesh on demand and destroys that mesh with the filter.
 */
#include "platform/graphics/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh()
{
    // After another shared mesh is assigned this fails, and the old private copy is replaced.
    if (m_ownMesh && m_sharedMesh == m_ownMesh) {
        return m_ownMesh.get();
    }
    Mesh* own = m_sharedMesh ? Mesh::Instantiate(m_sharedMesh.get()) : Mesh::Create();
    own->SetName((m_sharedMesh ? m_sharedMesh->name() : std::string()) + " Instance");
    Object::DestroyImmediate(m_ownMesh.get());
    m_ownMesh = own;
    m_sharedMesh = own;
    return own;
}

void MeshFilter::OnDestroyNotify()
{
    Object::DestroyImmediate(m_ownMesh.get());
}

} // namespace engine
