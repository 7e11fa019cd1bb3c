#pragma once

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::Utils {

// Registers the helpers' types. The helpers are static classes and register none so far; the function is the
// folder's one place for them.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the helpers the game-script layer calls: ArrayUtils, CryptoUtils, RandomUtils and UGUIUtils.
void Bind(script::ScriptDomain& domain);

} // namespace QX::Vantel::Utils
