/*
 * Registers Renderer with its base and three private fields, without a factory because its pure
 * virtual bounds make it abstract.
 */
#include "platform/graphics/Renderer.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Renderer::RegisterType(TypeRegistry& registry)
{
    registry.Type<Renderer>("engine.Renderer", TypeGroup::EngineCore)
        .Base<Component>()
        .Field("enabled", &Renderer::m_enabled)
        .Field("sortingLayerName", &Renderer::m_sortingLayerName)
        .Field("sortingOrder", &Renderer::m_sortingOrder);
}

} // namespace engine
