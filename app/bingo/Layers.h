#pragma once
// Wires the layers together: every layer's registration in build order, and the bindings of the layers
// above the script bridge, handed to the bridge as its hook. The program and the tests that need the whole
// game call these; a new folder adds one line to each list.

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

namespace app {

// Registers the types of every layer on registry, lowest first. Layers registered already are left as they
// are, so a test may call it in every set-up.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the layers above the script bridge on domain, lowest first. The bridge runs it after binding the
// framework's own layers (CLRBindings::Initialize).
void Bind(script::ScriptDomain& domain);

// Registers every layer on the main registry, installs Bind as the bridge's game bindings, and tells the
// start-up wait where the A/B client is.
void Install();

} // namespace app
