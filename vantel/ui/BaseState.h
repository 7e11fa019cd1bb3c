#pragma once

#include "platform/base/Delegate.h"
#include "platform/tasks/Task.h"
#include "vantel/ui/IState.h"

#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel::UI {

// The base of the queue's states: registers itself on Run, unregisters itself on Stop, and calls the
// owner's actions around that. Made with std::make_shared; Run throws InvalidOperationException for a
// state that no std::shared_ptr holds.
class BaseState : public IState
{
public:
    const std::vector<StateThread>& stateThreads() const override { return m_stateThreads; }

    // Registers the state, then invokes OnRun when set, without awaiting its task (a failure goes to the
    // unobserved-failure handler).
    void Run() override;
    // Unregisters the state (no removal event when it was not registered), then invokes OnStop when set:
    // on every call, so stopping twice calls OnStop twice.
    void Stop() override;

    // The run action; empty by default.
    base::Func<tasks::Task<void>> OnRun;
    // The stop action; empty by default.
    base::Action<> OnStop;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds OnRun and OnStop (written only) for the game-script layer. A script's OnRun is a plain
    // function: its task completes when the function returns.
    static void Bind(script::ScriptDomain& domain);

protected:
    explicit BaseState(std::string name) : IState(std::move(name)) {}

    // The shared owner of this state, as a T. Throws InvalidOperationException when none holds it.
    template <class T> std::shared_ptr<T> SharedSelf()
    {
        std::shared_ptr<IState> self = weak_from_this().lock();
        if (!self) {
            ThrowNotShared();
        }
        return std::static_pointer_cast<T>(std::move(self));
    }

    // Filled by the subclass's constructor.
    std::vector<StateThread> m_stateThreads;

private:
    [[noreturn]] static void ThrowNotShared();
};

} // namespace QX::Vantel::UI
