/*
 * Registers the status manager in the type registry as a module with a factory, so it can be
 * created by full name.
 */
#include "vantel/core/ApplicationStatusManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IModule.h"

namespace QX::Vantel {

void ApplicationStatusManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ApplicationStatusManager>("QX.Vantel.ApplicationStatusManager", engine::TypeGroup::Framework)
        .Base<IModule>()
        .Factory();
}

} // namespace QX::Vantel
