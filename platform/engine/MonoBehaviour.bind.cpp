/*
 * Enters MonoBehaviour in the type registry under its engine name, with Behaviour as base.
 */
#include "platform/engine/MonoBehaviour.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void MonoBehaviour::RegisterType(TypeRegistry& registry)
{
    registry.Type<MonoBehaviour>("engine.MonoBehaviour", TypeGroup::EngineCore).Base<Behaviour>();
}

} // namespace engine
