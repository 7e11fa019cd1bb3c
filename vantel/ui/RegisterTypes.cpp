#include "vantel/ui/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/ui/StateManager.h"

namespace QX::Vantel::UI {

void RegisterTypes(engine::TypeRegistry& registry)
{
    if (registry.Find<StateManager>() != nullptr) {
        return;
    }
    StateManager::RegisterType(registry);
}

void Bind(script::ScriptDomain& domain)
{
    StateManager::Bind(domain);
}

} // namespace QX::Vantel::UI
