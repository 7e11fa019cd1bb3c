/*
 * Registers Login as a component the registry can create; no fields are bound.
 */
#include "services/Login.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void Login::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Login>("Harbinet.Login", engine::TypeGroup::Game).Base<engine::MonoBehaviour>().Factory();
}

} // namespace Harbinet
