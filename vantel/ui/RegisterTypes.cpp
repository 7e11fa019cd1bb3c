#include "vantel/ui/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/ui/BaseState.h"
#include "vantel/ui/GameInState.h"
#include "vantel/ui/IState.h"
#include "vantel/ui/MyThreadState.h"
#include "vantel/ui/StateManager.h"

namespace QX::Vantel::UI {

void RegisterTypes(engine::TypeRegistry& registry)
{
    QX::Vantel::RegisterTypes(registry);
    if (registry.Find<IState>() != nullptr) {
        return;
    }
    // Bases before the types that derive from them.
    IState::RegisterType(registry);
    BaseState::RegisterType(registry);
    MyThreadState::RegisterType(registry);
    GameInState::RegisterType(registry);
    StateManager::RegisterType(registry);
}

void Bind(script::ScriptDomain& domain)
{
    IState::Bind(domain);
    BaseState::Bind(domain);
    MyThreadState::Bind(domain);
    GameInState::Bind(domain);
    StateManager::Bind(domain);
}

} // namespace QX::Vantel::UI
