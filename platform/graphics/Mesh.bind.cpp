/*
 * Registers Mesh under its Object base and lists no fields.
 */
#include "platform/graphics/Mesh.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Mesh::RegisterType(TypeRegistry& registry)
{
    registry.Type<Mesh>("engine.Mesh", TypeGroup::EngineCore).Base<Object>();
}

} // namespace engine
