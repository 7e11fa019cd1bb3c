#pragma once

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::UI {

// Registers the presentation framework's types (a type registered already is left alone) and fills in the
// application core's content-update prompt with the alert dialog.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the presentation framework's members for the game-script layer.
void Bind(script::ScriptDomain& domain);

} // namespace QX::Vantel::UI
