#pragma once

namespace engine {

class TypeRegistry;

// Registers the engine's own types (bases first). Does nothing when they are registered already, so every
// program and test may call it.
void RegisterTypes(TypeRegistry& registry);

} // namespace engine
