#pragma once

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

namespace QX::Vantel {

// Registers the application core's types (and the engine's, first). Does nothing when they are registered
// already, so every program and test may call it.
void RegisterTypes(engine::TypeRegistry& registry);

// Binds the core's members for the game-script layer: the host, the event bus with its tables, the
// encryption settings and the object pools.
void Bind(script::ScriptDomain& domain);

// Adds the core's start hooks to the frame loop: the environment settings before the first scene loads,
// the host's automatic start-up after it.
void AddStartHooks();

} // namespace QX::Vantel
