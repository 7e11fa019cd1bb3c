/*
 * Registers MeshFilter as a Component whose one listed field is the shared mesh; m_ownMesh is not
 * listed.
 */
#include "platform/graphics/MeshFilter.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void MeshFilter::RegisterType(TypeRegistry& registry)
{
    registry.Type<MeshFilter>("engine.MeshFilter", TypeGroup::EngineCore)
        .Base<Component>()
        .Factory()
        .Field("sharedMesh", &MeshFilter::m_sharedMesh);
}

} // namespace engine
