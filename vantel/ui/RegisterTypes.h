#pragma once

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::UI {

// Registers the presentation framework's types (the application core's and the interface components'
// first). Does nothing when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the presentation framework's members for the game-script layer (the engine core's first).
void Bind(script::ScriptDomain& domain);

} // namespace QX::Vantel::UI
