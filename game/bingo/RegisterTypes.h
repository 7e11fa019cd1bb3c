#pragma once

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

namespace BingoGame {

// Registers the bingo rules' and data's types. Does nothing when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the rules' and data's members for the game-script layer, with the event-bus tables and the script
// callbacks whose argument lists name the game's types. The framework's bindings must be made first.
void Bind(script::ScriptDomain& domain);

} // namespace BingoGame
