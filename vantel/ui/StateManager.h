#pragma once

#include "platform/engine/Object.h"
#include "vantel/core/Singleton.h"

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
    StateManager() = default;

    // Drops the instance, so that the next Instance() makes a new one (before the engine resets).
    static void ResetInstance() { SetInstance(nullptr); }

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace QX::Vantel::UI
