#pragma once

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

// Registers the types and enumerations of the bingo rules and data; the engine's types must be registered
// already. Types already in the registry are left as they are.
void RegisterTypes(engine::TypeRegistry& registry);
// Binds the members of the bingo rules and data that the game-script layer calls; the engine's types must be
// bound already.
void Bind(script::ScriptDomain& domain);

} // namespace BingoGame
