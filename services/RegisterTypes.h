#pragma once

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

namespace Harbinet {

// Registers the services' settings and components. Does nothing for those registered already.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the services' members for the game-script layer.
void Bind(script::ScriptDomain& domain);

} // namespace Harbinet
