#include "vantel/ui/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/ui/StateManager.h"

namespace QX::Vantel::UI {

void RegisterTypes(engine::TypeRegistry& registry)
{
    StateManager::RegisterType(registry);
}

void Bind(script::ScriptDomain& domain)
{
    StateManager::Bind(domain);
}

} // namespace QX::Vantel::UI
