/*
 * Describes StateManager to the engine's type registry and to the game scripts. Two adapters stand
 * between the scripts and the GetState overloads, turning shared pointers into plain ones.
 */
#include "vantel/ui/StateManager.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

#include <optional>
#include <vector>

namespace QX::Vantel::UI {

namespace {

constexpr const char* kTypeName = "QX.Vantel.UI.StateManager";

IState* GetStateOfType(StateManager& manager, StateType type)
{
    // The pointer given out owns nothing; the state stays alive through its registration, not
    // through the caller.
    return manager.GetState(type).get();
}

std::optional<std::vector<IState*>> GetStateOfThread(StateManager& manager, StateThread thread)
{
    std::optional<std::vector<std::shared_ptr<IState>>> carriers = manager.GetState(thread);
    // Keeps the two empty answers apart: no value means no state is registered, an empty list
    // means none of the registered ones holds the lane.
    if (!carriers) {
        return std::nullopt;
    }
    std::vector<IState*> states;
    states.reserve(carriers->size());
    for (const std::shared_ptr<IState>& state : *carriers) {
        states.push_back(state.get());
    }
    return states;
}

} // namespace

void StateManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<StateManager>(kTypeName, engine::TypeGroup::Framework).Base<engine::Object>();
}

void StateManager::Bind(script::ScriptDomain& domain)
{
    // Lua cannot tell the two one-byte enumerations apart, so the lane form has a name of its own.
    domain.Bind<StateManager>()
        .StaticProperty("Instance", &Singleton<StateManager>::Instance)
        .Method("GetState", &GetStateOfType)
        .Method("GetStateByThread", &GetStateOfThread)
        .Method("StopAllState", &StateManager::StopAllState);
}

} // namespace QX::Vantel::UI
