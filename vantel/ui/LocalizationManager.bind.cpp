/*
 * Registers the localization module as an IModule without fields, since its state is static and
 * not in the object.
 */
#include "vantel/ui/LocalizationManager.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Localization {

void LocalizationManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<LocalizationManager>("QX.Vantel.Localization.LocalizationManager", engine::TypeGroup::Framework)
        .Base<IModule>()
        .Factory();
}

} // namespace QX::Vantel::Localization
