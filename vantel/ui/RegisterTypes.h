#pragma once

namespace engine {
class TypeRegistry;
} // namespace engine

namespace script {
class ScriptDomain;
} // namespace script

namespace QX::Vantel::UI {

// Registers the presentation framework's types. The in-game debugger registers apart
// (Development::RegisterTypes), in the builds that link it.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the presentation framework's members for the game-script layer.
void Bind(script::ScriptDomain& domain);

} // namespace QX::Vantel::UI
