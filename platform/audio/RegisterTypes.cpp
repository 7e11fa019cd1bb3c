/*
 * Fills a registry with the engine's types and then the audio types, once per registry.
 */
#include "platform/audio/RegisterTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry)
{
    RegisterTypes(registry);
    // AudioSource stands for all three audio types, which are registered together below.
    if (registry.Find<AudioSource>() != nullptr) {
        return;
    }
    AudioClip::RegisterType(registry);
    AudioSource::RegisterType(registry);
    AudioListener::RegisterType(registry);
}

} // namespace engine
