#pragma once
// The state queue's one registry. States are held in registration order, the same object possibly more than
// once, and kept alive until removed. OnAddState and OnRemoveState are raised synchronously inside AddState
// and RemoveState, to the subscribers present when the raise began, in the order they subscribed; a
// subscriber may itself add, run or stop states. Main thread only.

#include "platform/base/Event.h"
#include "platform/engine/Object.h"
#include "vantel/core/Singleton.h"
#include "vantel/ui/IState.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::UI {

// The state queue that orders screens and effects and carries the pause and block flags. An engine object
// so that the game-script layer can hold it.
class StateManager : public engine::Object, public Singleton<StateManager>
{
public:
    // The first one made also has the engine's reset drop the instance: it lives outside every scene.
    StateManager();

    // Drops the instance, so that the next Instance() makes a new one (before the engine resets).
    static void ResetInstance() { SetInstance(nullptr); }

    // The registered states, in registration order.
    const std::vector<std::shared_ptr<IState>>& states() const noexcept { return m_states; }

    // Appends state (no duplicate test), then raises OnAddState with it. Gives state. Throws
    // ArgumentNullException for a null state.
    std::shared_ptr<IState> AddState(std::shared_ptr<IState> state);
    // Removes the first registration of state, then raises OnRemoveState with it; nothing (and no event) when
    // it is not registered. Gives state.
    IState* RemoveState(IState* state);
    // The first registered state of that type; null when there is none.
    std::shared_ptr<IState> GetState(StateType type) const;
    // Nothing when no state is registered; otherwise the registered states whose lanes contain thread, in
    // registration order (possibly none).
    std::optional<std::vector<std::shared_ptr<IState>>> GetState(StateThread thread) const;
    // Stops the registered states from the last index to the first, logging each index followed by the
    // state's type name. An index past the end of the list as it is then (a stop may remove further states)
    // is skipped.
    void StopAllState();

    // Raised with the state just added.
    base::Event<IState*> OnAddState;
    // Raised with the state just removed.
    base::Event<IState*> OnRemoveState;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance, both forms of GetState and StopAllState for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

private:
    std::vector<std::shared_ptr<IState>> m_states;
};

} // namespace QX::Vantel::UI
