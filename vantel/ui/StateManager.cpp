/*
 * Keeps the ordered list of registered states and answers lookups by type or lane with a linear
 * scan. Adding and removing change the list first and raise the event afterwards, so subscribers
 * see the list as it then stands. Stopping walks the same list backwards and allows for it
 * shrinking on the way.
 */
#include "vantel/ui/StateManager.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"

#include <algorithm>
#include <string>
#include <utility>

namespace QX::Vantel::UI {

StateManager::StateManager() : engine::Object("StateManager")
{
    // The static initializer runs once per process, so instances made after a reset do not add the
    // hook again.
    static const bool hooked = [] {
        engine::Loop::AddResetHook([] { ResetInstance(); });
        return true;
    }();
    (void)hooked;
}

std::shared_ptr<IState> StateManager::AddState(std::shared_ptr<IState> state)
{
    if (!state) {
        throw base::ArgumentNullException("state");
    }
    m_states.push_back(state);
    OnAddState(state.get());
    return state;
}

IState* StateManager::RemoveState(IState* state)
{
    const auto found =
        std::find_if(m_states.begin(), m_states.end(),
                     [state](const std::shared_ptr<IState>& registered) { return registered.get() == state; });
    if (found == m_states.end()) {
        return state;
    }
    // The list may have held the last reference; keep the state for the subscribers.
    const std::shared_ptr<IState> removed = std::move(*found);
    m_states.erase(found);
    OnRemoveState(removed.get());
    return state;
}

std::shared_ptr<IState> StateManager::GetState(StateType type) const
{
    const auto found = std::find_if(m_states.begin(), m_states.end(), [type](const std::shared_ptr<IState>& state) {
        return state->stateType() == type;
    });
    return found != m_states.end() ? *found : nullptr;
}

std::optional<std::vector<std::shared_ptr<IState>>> StateManager::GetState(StateThread thread) const
{
    if (m_states.empty()) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<IState>> carriers;
    for (const std::shared_ptr<IState>& state : m_states) {
        if (HasThread(*state, thread)) {
            carriers.push_back(state);
        }
    }
    return carriers;
}

void StateManager::StopAllState()
{
    // With three states, if stopping index 2 takes two of them off the list, one is left: index 1
    // is skipped and index 0 is stopped.
    for (std::size_t index = m_states.size(); index > 0; --index) {
        const std::size_t i = index - 1;
        if (i >= m_states.size()) {
            continue;
        }
        // This copy holds the state through Stop(), which may take it off the list and so drop the
        // list's reference.
        const std::shared_ptr<IState> state = m_states[i];
        engine::Debug::Log(std::to_string(i) + ToString(state->stateType()));
        state->Stop();
    }
}

} // namespace QX::Vantel::UI
