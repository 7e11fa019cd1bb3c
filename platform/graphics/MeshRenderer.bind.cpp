/*
 * Registers MeshRenderer under its Renderer base and adds no fields of its own.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void MeshRenderer::RegisterType(TypeRegistry& registry)
{
    registry.Type<MeshRenderer>("engine.MeshRenderer", TypeGroup::EngineCore).Base<Renderer>().Factory();
}

} // namespace engine
