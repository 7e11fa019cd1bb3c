#pragma once

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

// The designer tool's types; the tool itself lives in the global namespace.
namespace BingoGame::Designer {

// Registers the designer tool's types. Does nothing when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

// The designer tool binds nothing for the game-script layer.
void Bind(script::ScriptDomain& domain);

} // namespace BingoGame::Designer
