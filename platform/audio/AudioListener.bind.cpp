/*
 * Registers AudioListener under its engine name, as a Behaviour with a factory.
 */
#include "platform/audio/AudioListener.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void AudioListener::RegisterType(TypeRegistry& registry)
{
    registry.Type<AudioListener>("engine.AudioListener", TypeGroup::EngineCore).Base<Behaviour>().Factory();
}

} // namespace engine
