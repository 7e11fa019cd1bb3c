/*
 * Registers the behaviour type in the engine core group with Component as its base.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Behaviour::RegisterType(TypeRegistry& registry)
{
    registry.Type<Behaviour>("engine.Behaviour", TypeGroup::EngineCore).Base<Component>();
}

} // namespace engine
