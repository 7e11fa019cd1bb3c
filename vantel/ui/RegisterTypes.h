#pragma once

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::UI {

// Registers every type of the presentation framework (once per registry).
void RegisterTypes(engine::TypeRegistry& registry);
// Binds the presentation framework's members for the game-script layer.
void Bind(script::ScriptDomain& domain);

} // namespace QX::Vantel::UI
