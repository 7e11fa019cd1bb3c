#include "services/Advertising.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void Advertising::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Advertising>("Harbinet.Advertising", engine::TypeGroup::Game).Base<engine::MonoBehaviour>().Factory();
}

} // namespace Harbinet
