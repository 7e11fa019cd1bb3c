#pragma once

namespace engine {

class TypeRegistry;

// Registers the audio types (and the engine's own types first, when they are not there yet). Does nothing
// when they are registered already.
void RegisterAudioTypes(TypeRegistry& registry);

} // namespace engine
