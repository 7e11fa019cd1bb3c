/*
 * Describes Material to the type registry by its shader name and render queue; the property map is
 * not listed.
 */
#include "platform/graphics/Material.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Material::RegisterType(TypeRegistry& registry)
{
    registry.Type<Material>("engine.Material", TypeGroup::EngineCore)
        .Base<Object>()
        .Field("shaderName", &Material::m_shaderName)
        .Field("renderQueue", &Material::m_renderQueue);
}

} // namespace engine
