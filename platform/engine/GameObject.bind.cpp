/*
 * Enters GameObject in the type registry with Object as its base.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void GameObject::RegisterType(TypeRegistry& registry)
{
    registry.Type<GameObject>("engine.GameObject", TypeGroup::EngineCore).Base<Object>();
}

} // namespace engine
