/*
 * Enters the replay module in the type registry under IModule, so the host can create it by name.
 */
#include "vantel/core/ReplayManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IModule.h"

namespace QX::Vantel {

void ReplayManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ReplayManager>("QX.Vantel.ReplayManager", engine::TypeGroup::Framework).Base<IModule>().Factory();
}

} // namespace QX::Vantel
