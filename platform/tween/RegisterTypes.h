#pragma once

namespace engine {
class TypeRegistry;
} // namespace engine

namespace tween {

// Registers the tweening library's enums (eases, loop types, rotate modes, path types), so that fields of
// those types read and write by name. Does nothing when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace tween
