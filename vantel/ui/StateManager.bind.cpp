#include "vantel/ui/StateManager.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace QX::Vantel::UI {

void StateManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<StateManager>("QX.Vantel.UI.StateManager", engine::TypeGroup::Framework).Base<engine::Object>();
}

void StateManager::Bind(script::ScriptDomain& domain)
{
    domain.Bind<StateManager>()
        .StaticProperty("Instance", &Singleton<StateManager>::Instance);
}

} // namespace QX::Vantel::UI
