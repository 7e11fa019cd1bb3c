/*
 * Enters Transform in the type registry with Component as its registered base.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Transform::RegisterType(TypeRegistry& registry)
{
    registry.Type<Transform>("engine.Transform", TypeGroup::EngineCore).Base<Component>();
}

} // namespace engine
