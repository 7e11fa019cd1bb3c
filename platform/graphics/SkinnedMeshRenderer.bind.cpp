/*
 * Registers the skinned renderer under the Renderer entry, with a factory so the registry can make
 * one, and binds its mesh, bone list, root bone and offscreen flag.
 */
#include "platform/graphics/SkinnedMeshRenderer.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void SkinnedMeshRenderer::RegisterType(TypeRegistry& registry)
{
    registry.Type<SkinnedMeshRenderer>("engine.SkinnedMeshRenderer", TypeGroup::EngineCore)
        .Base<Renderer>()
        .Factory()
        .Field("sharedMesh", &SkinnedMeshRenderer::m_sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::m_bones)
        .Field("rootBone", &SkinnedMeshRenderer::m_rootBone)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::m_updateWhenOffscreen);
}

} // namespace engine
