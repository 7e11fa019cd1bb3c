#pragma once

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// Registers the user-interface component types with their serialized fields, and their enums (the
// engine's own types first). Does nothing when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace ui
