#pragma once

namespace engine {

class TypeRegistry;

// Registers the camera, mesh, renderer and image types (and the engine's own types first, when they are
// not there yet). Does nothing when they are registered already.
void RegisterGraphicsTypes(TypeRegistry& registry);

} // namespace engine
