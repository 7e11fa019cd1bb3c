/*
 * Keeps the list of console methods in one process-wide state, which each operation locks for its
 * whole body.
 */
#include "vantel/ui/Development/ConsoleCmdRegistry.h"

#include <mutex>

namespace QX::Vantel::Development {

namespace {

struct RegistryState
{
    std::mutex mutex;
    std::vector<ConsoleMethod> methods;
};

RegistryState& State()
{
    // Built on first use, so registering during static initialisation works whatever the order of
    // the source files.
    static RegistryState state;
    return state;
}

} // namespace

void ConsoleCmdRegistry::Register(ConsoleMethod method)
{
    RegistryState& state = State();
    std::lock_guard lock(state.mutex);
    state.methods.push_back(std::move(method));
}

std::vector<ConsoleMethod> ConsoleCmdRegistry::Methods()
{
    RegistryState& state = State();
    std::lock_guard lock(state.mutex);
    // The copy is made before the lock is released, so callers can walk or change it freely.
    return state.methods;
}

void ConsoleCmdRegistry::Clear()
{
    RegistryState& state = State();
    std::lock_guard lock(state.mutex);
    state.methods.clear();
}

} // namespace QX::Vantel::Development
