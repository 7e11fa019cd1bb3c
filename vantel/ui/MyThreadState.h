#pragma once
// A queued screen effect or flag entry. A state that carries the Thread lane and a type other than Null
// starts its run action only while it is the earliest registered of the lowest type among the registered
// such states (IsMinThread); otherwise it waits, and starts inside the removal that makes it so. A
// state of a lower type than a running one therefore starts at once beside it, and states of one type run
// one after another in registration order. Null states never wait: they run at once and only hold their
// lanes.

#include "vantel/ui/BaseState.h"

#include <concepts>
#include <memory>
#include <vector>

namespace QX::Vantel::UI {

class MyThreadState : public BaseState
{
public:
    // Type ThreadEffect, no auto-stop, lanes Main and Thread.
    MyThreadState();
    // Lanes Main, Thread, then threads in the given order.
    MyThreadState(StateType type, bool autoStop, std::vector<StateThread> threads);
    template <class... Threads>
    requires(std::same_as<Threads, StateThread>&&...) MyThreadState(StateType type, bool autoStop, Threads... threads)
        : MyThreadState(type, autoStop, std::vector<StateThread>{threads...})
    {
    }

    StateType stateType() const override { return m_stateType; }
    // Whether the state stops itself once its run action has finished.
    bool autoStop() const noexcept { return m_autoStop; }

    // Registers the state, then starts its run routine when the queue lets it, or else waits for the
    // removals that do. On return the state is registered and, if it started, its run action has run up
    // to its first pause.
    void Run() override;
    // Unregisters the state (so that the next waiting state starts here, before this one's OnStop), invokes
    // OnStop, and stops waiting.
    void Stop() override;

    // The queue test: true when the state is not queued (no Thread lane, or type Null), when no registered
    // Thread-lane state has a type other than Null, or when the earliest registered of the lowest such type
    // is this state.
    bool IsMinThread() const;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds creation as MyThreadState.new([type, autoStop, {threads}]) for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

private:
    // Removal handler of a waiting state.
    void OnStateRemoved(IState* removed);
    base::Action<IState*> RemovalHandler() { return {this, &MyThreadState::OnStateRemoved}; }

    // Runs OnRun once to completion and then, with auto-stop, stops the state. A failed or cancelled run
    // action leaves OnRun set; a failure goes to the unobserved-failure handler before the auto-stop.
    static tasks::Task<void> RunRoutine(std::shared_ptr<MyThreadState> self);

    StateType m_stateType = StateType::ThreadEffect;
    bool m_autoStop = false;
};

} // namespace QX::Vantel::UI
