/*
 * Registers WindowManager with the engine's type registry as a MonoBehaviour that a factory can
 * create.
 */
#include "vantel/ui/WindowManager.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void WindowManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<WindowManager>("QX.Vantel.UI.WindowManager", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace QX::Vantel::UI
