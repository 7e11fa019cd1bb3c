/*
 * Publishes the audio source and its rolloff enum to the type registry, pairing each text name
 * with an enumerator or a data member. The fields are bound as member pointers, so access through
 * them does not pass through the setters and their clamping.
 */
#include "platform/audio/AudioSource.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void AudioSource::RegisterType(TypeRegistry& registry)
{
    // Entered ahead of the source type, whose rolloffMode field is of this enum.
    registry.Enum<AudioRolloffMode>("engine.AudioRolloffMode", TypeGroup::EngineCore,
                                    {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                     {"Linear", AudioRolloffMode::Linear},
                                     {"Custom", AudioRolloffMode::Custom}});
    // Only settings are listed. The playback state (m_state, m_position, m_delay, m_paused, the
    // voices and the one-shots) has no entry here.
    registry.Type<AudioSource>("engine.AudioSource", TypeGroup::EngineCore)
        .Base<Behaviour>()
        .Factory()
        .Field("clip", &AudioSource::m_clip)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("loop", &AudioSource::m_loop)
        .Field("mute", &AudioSource::m_mute)
        .Field("playOnAwake", &AudioSource::m_playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::m_ignoreListenerPause)
        .Field("ignoreListenerVolume", &AudioSource::m_ignoreListenerVolume)
        .Field("priority", &AudioSource::m_priority)
        .Field("panStereo", &AudioSource::m_panStereo)
        .Field("spatialBlend", &AudioSource::m_spatialBlend)
        .Field("reverbZoneMix", &AudioSource::m_reverbZoneMix)
        .Field("dopplerLevel", &AudioSource::m_dopplerLevel)
        .Field("spread", &AudioSource::m_spread)
        .Field("rolloffMode", &AudioSource::m_rolloffMode)
        .Field("minDistance", &AudioSource::m_minDistance)
        .Field("maxDistance", &AudioSource::m_maxDistance);
}

} // namespace engine
