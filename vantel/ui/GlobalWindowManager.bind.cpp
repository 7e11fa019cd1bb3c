/*
 * Registers the global manager as a creatable type over WindowManager, with no fields of its own.
 */
#include "vantel/ui/GlobalWindowManager.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void GlobalWindowManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<GlobalWindowManager>("QX.Vantel.UI.GlobalWindowManager", engine::TypeGroup::Framework)
        .Base<WindowManager>()
        .Factory();
}

} // namespace QX::Vantel::UI
