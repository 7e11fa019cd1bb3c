/*
 * Gives the type registry its entry for Object, with no base type or fields.
 */
#include "platform/engine/Object.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Object::RegisterType(TypeRegistry& registry)
{
    registry.Type<Object>("engine.Object", TypeGroup::EngineCore);
}

} // namespace engine
