#pragma once

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::ILRSolution {

// Registers the types of the script bridge: the component adaptor, the binding component, the bridge
// module and its signature settings. Does nothing when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the bridge's own members for the game-script layer: the bridge module, the binding component and
// the protobuf messages.
void Bind(script::ScriptDomain& domain);

} // namespace QX::Vantel::ILRSolution
