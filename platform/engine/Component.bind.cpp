/*
 * Registers the component type with Object as its base, and the two message options by name, both
 * in the engine core group.
 */
#include "platform/engine/Component.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Component::RegisterType(TypeRegistry& registry)
{
    registry.Type<Component>("engine.Component", TypeGroup::EngineCore).Base<Object>();
    registry.Enum<SendMessageOptions>("engine.SendMessageOptions", TypeGroup::EngineCore,
                                      {{"RequireReceiver", SendMessageOptions::RequireReceiver},
                                       {"DontRequireReceiver", SendMessageOptions::DontRequireReceiver}});
}

} // namespace engine
