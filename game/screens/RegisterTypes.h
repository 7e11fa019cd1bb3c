#pragma once

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

// The screens' types live in BingoGame, beside the rules'; their folder's registration has a namespace of
// its own.
namespace BingoGame::Screens {

// Registers the screens' types. Does nothing when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the screens' members for the game-script layer, with the script callbacks over the screens' types.
// The rules' bindings (BingoGame::Bind) must be made first.
void Bind(script::ScriptDomain& domain);

} // namespace BingoGame::Screens
