/*
 * Registers the audio step with the type registry, with its clip choice settings as named fields.
 */
#include "vantel/ui/FeedbackAudioSource.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackAudioSource::RegisterType(engine::TypeRegistry& registry)
{
    // CachedPlaying is registered beside the settings although each play that finds a clip
    // overwrites it; its default of -1 means nothing has played.
    registry.Type<FeedbackAudioSource>("QX.Vantel.Runtime.Feedbacks.FeedbackAudioSource", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("m_AudioType", &FeedbackAudioSource::m_AudioType)
        .Field("m_UseRandomAudioClips", &FeedbackAudioSource::m_UseRandomAudioClips)
        .Field("AudioClip", &FeedbackAudioSource::AudioClip)
        .Field("m_RandomAudioClips", &FeedbackAudioSource::m_RandomAudioClips)
        .Field("CachedPlaying", &FeedbackAudioSource::CachedPlaying);
}

} // namespace QX::Vantel::Runtime::Feedbacks
