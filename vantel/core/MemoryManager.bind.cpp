/*
 * Enters the memory module in the type registry under IModule, so the host can create it by name.
 */
#include "vantel/core/MemoryManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IModule.h"

namespace QX::Vantel {

void MemoryManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MemoryManager>("QX.Vantel.MemoryManager", engine::TypeGroup::Framework).Base<IModule>().Factory();
}

} // namespace QX::Vantel
