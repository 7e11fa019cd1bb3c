#pragma once

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::UI {

// Registers the presentation framework's types (and the application core's, first). Does nothing when they
// are registered already, so every program and test may call it.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the presentation framework's members for the game-script layer.
void Bind(script::ScriptDomain& domain);

} // namespace QX::Vantel::UI
