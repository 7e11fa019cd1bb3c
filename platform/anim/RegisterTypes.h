#pragma once

namespace engine {

class TypeRegistry;

// Registers the animation, particle, skeletal-animation and video types (and the render and engine types
// first, when they are not there yet). Does nothing when they are registered already.
void RegisterAnimTypes(TypeRegistry& registry);

} // namespace engine
