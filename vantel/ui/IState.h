#pragma once

#include "platform/engine/Object.h"
#include "vantel/ui/StateThread.h"
#include "vantel/ui/StateType.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::UI {

// A state of the queue: something shown that must be ordered or must block while it is registered with
// the StateManager. An engine object so that the game-script layer can hold one. States are held by
// std::shared_ptr: the manager keeps each registered state alive until it is removed.
class IState : public engine::Object, public std::enable_shared_from_this<IState>
{
public:
    virtual StateType stateType() const = 0;
    // The lanes in the order added; the same lane may stand twice.
    virtual const std::vector<StateThread>& stateThreads() const = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Run and Stop for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

protected:
    explicit IState(std::string name) : engine::Object(std::move(name)) {}
};

// Whether state's lanes contain thread.
inline bool HasThread(const IState& state, StateThread thread)
{
    const std::vector<StateThread>& threads = state.stateThreads();
    return std::find(threads.begin(), threads.end(), thread) != threads.end();
}

} // namespace QX::Vantel::UI
