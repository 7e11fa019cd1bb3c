#pragma once
// The in-game state, registered by the game script for the length of a round. It is not queued (lane
// Main only); while it runs it watches every addition and removal and announces on the event bus, once per
// change, when the first state carrying DeleyCall, NotClick or NoSwichCard appears ("IsDeleyCallNumber",
// "IsNotClick", "IsNotSwichCard" with true) and when the last one is gone (the same with false). Lanes
// already occupied when it starts are looked at from the next addition on.

#include "vantel/ui/BaseState.h"

namespace QX::Vantel::UI {

class GameInState : public BaseState
{
public:
    GameInState();

    StateType stateType() const override { return StateType::GameIn; }

    // Whether the matching true event has been sent and no false event has followed it.
    bool isDeleyCall() const noexcept { return m_isDeleyCall; }
    bool isNotClick() const noexcept { return m_isNotClick; }
    bool isNotSwichCard() const noexcept { return m_isNotSwichCard; }

    // Registers the state, then starts watching additions and removals.
    void Run() override;
    // Unregisters the state (which it still sees), then stops watching. The flags keep their values.
    void Stop() override;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds creation as GameInState.new() for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

private:
    void OnStateAdded(IState* added);
    void OnStateRemoved(IState* removed);
    base::Action<IState*> AddHandler() { return {this, &GameInState::OnStateAdded}; }
    base::Action<IState*> RemovalHandler() { return {this, &GameInState::OnStateRemoved}; }

    bool m_isDeleyCall = false;
    bool m_isNotClick = false;
    bool m_isNotSwichCard = false;
};

} // namespace QX::Vantel::UI
