/*
 * Registers AudioClip under its engine name, with Object as its base type.
 */
#include "platform/audio/AudioClip.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void AudioClip::RegisterType(TypeRegistry& registry)
{
    registry.Type<AudioClip>("engine.AudioClip", TypeGroup::EngineCore).Base<Object>();
}

} // namespace engine
