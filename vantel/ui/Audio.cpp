/*
 * Holds the settings of one sound and plays it through an engine audio source that is created when
 * Play finds none. Setters store the value and pass it on if there is a source; CreateSource
 * copies the stored values into a new one. SetVolume and Stop only set up a fade, as Play does
 * after starting the source. Update, which has to be called regularly, moves the volume, completes
 * a stop and follows the source's playing state.
 */
#include "vantel/ui/Audio.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "vantel/ui/AudioManager.h"

#include <algorithm>

namespace QX::Vantel::Audio {

namespace {

// Keeps a setting and hands it to the live source at once.
template <class V, class F> void Keep(V& field, V value, engine::AudioSource* source, F apply)
{
    field = value;
    if (source != nullptr) {
        (source->*apply)(field);
    }
}

} // namespace

Audio::Audio(AudioType audioType, engine::AudioClip* clip, bool loop, bool persist, float volume, float fadeInValue,
             float fadeOutValue, engine::Transform* sourceTransform)
    : m_audioID(AudioManager::NextAudioID()), m_type(audioType), m_persist(persist), m_fadeInSeconds(fadeInValue),
      m_fadeOutSeconds(fadeOutValue), m_clip(clip), m_loop(loop), m_targetVolume(volume), m_initTargetVolume(volume)
{
    SetSourceTransform(sourceTransform);
    // A transform of its own gives the sound a place, so it becomes fully spatial; on the shared
    // holder the default blend stays.
    if (sourceTransform != nullptr && sourceTransform != AudioManager::HolderObject()->transform()) {
        m_spatialBlend = 1.0f;
    }
}

void Audio::SetClip(engine::AudioClip* clip)
{
    m_clip = clip;
    if (engine::AudioSource* source = m_audioSource.get()) {
        source->SetClip(clip);
    }
}

void Audio::SetLoop(bool loop)
{
    Keep(m_loop, loop, m_audioSource.get(), &engine::AudioSource::SetLoop);
}

void Audio::SetMute(bool mute)
{
    Keep(m_mute, mute, m_audioSource.get(), &engine::AudioSource::SetMute);
}

void Audio::SetPriority(int32_t priority)
{
    // Values out of range are pulled to the nearest limit before they are stored, so 300 is kept
    // as 256.
    Keep(m_priority, std::clamp(priority, 0, 256), m_audioSource.get(), &engine::AudioSource::SetPriority);
}

void Audio::SetPitch(float pitch)
{
    Keep(m_pitch, std::clamp(pitch, -3.0f, 3.0f), m_audioSource.get(), &engine::AudioSource::SetPitch);
}

void Audio::SetStereoPan(float pan)
{
    Keep(m_stereoPan, std::clamp(pan, -1.0f, 1.0f), m_audioSource.get(), &engine::AudioSource::SetPanStereo);
}

void Audio::SetSpatialBlend(float blend)
{
    Keep(m_spatialBlend, std::clamp(blend, 0.0f, 1.0f), m_audioSource.get(), &engine::AudioSource::SetSpatialBlend);
}

void Audio::SetReverbZoneMix(float mix)
{
    Keep(m_reverbZoneMix, std::clamp(mix, 0.0f, 1.1f), m_audioSource.get(), &engine::AudioSource::SetReverbZoneMix);
}

void Audio::SetDopplerLevel(float level)
{
    Keep(m_dopplerLevel, std::clamp(level, 0.0f, 5.0f), m_audioSource.get(), &engine::AudioSource::SetDopplerLevel);
}

void Audio::SetSpread(float degrees)
{
    Keep(m_spread, std::clamp(degrees, 0.0f, 360.0f), m_audioSource.get(), &engine::AudioSource::SetSpread);
}

void Audio::SetRolloffMode(engine::AudioRolloffMode mode)
{
    Keep(m_rolloffMode, mode, m_audioSource.get(), &engine::AudioSource::SetRolloffMode);
}

void Audio::SetMax3DDistance(float distance)
{
    Keep(m_max3DDistance, std::max(distance, 0.01f), m_audioSource.get(), &engine::AudioSource::SetMaxDistance);
}

void Audio::SetMin3DDistance(float distance)
{
    Keep(m_min3DDistance, std::max(distance, 0.0f), m_audioSource.get(), &engine::AudioSource::SetMinDistance);
}

void Audio::SetSourceTransform(engine::Transform* sourceTransform)
{
    // Takes effect in CreateSource: a source that already exists stays on the object it was added
    // to.
    m_sourceTransform = sourceTransform != nullptr ? sourceTransform : AudioManager::HolderObject()->transform();
}

void Audio::Play()
{
    // The initial target is used because Stop leaves the current one at 0.
    Play(m_initTargetVolume);
}

void Audio::Play(float volume)
{
    if (m_pooled) {
        if (!AudioManager::TakeFromPool(*this)) {
            return;
        }
        m_pooled = false;
    }
    if (!m_audioSource) {
        CreateSource();
    }
    m_audioSource->Play();
    m_isPlaying = true;
    FadeTo(volume);
}

void Audio::Stop()
{
    FadeTo(0.0f);
    // Tells a stop from a fade to silence: SetVolume(0) alone leaves the source playing, while
    // Update stops it when this is set.
    m_stopping = true;
}

void Audio::Pause()
{
    if (engine::AudioSource* source = m_audioSource.get()) {
        source->Pause();
        m_paused = true;
    }
}

void Audio::UnPause()
{
    if (engine::AudioSource* source = m_audioSource.get()) {
        source->UnPause();
        m_paused = false;
    }
}

void Audio::SetVolume(float volume)
{
    // Compared with the target, not the current volume: with a target of 0.8, a call with 0.3
    // takes the fade-out length even while still fading in.
    SetVolume(volume, m_targetVolume < volume ? m_fadeInSeconds : m_fadeOutSeconds);
}

void Audio::SetVolume(float volume, float fadeSeconds)
{
    SetVolume(volume, fadeSeconds, m_volume);
}

void Audio::SetVolume(float volume, float fadeSeconds, float startVolume)
{
    m_targetVolume = std::clamp(volume, 0.0f, 1.0f);
    m_tempFadeSeconds = fadeSeconds;
    m_fadeInterpolater = 0.0f;
    // If the volume already equals the target, Update starts no fade and this value has no effect.
    m_onFadeStartVolume = startVolume;
}

void Audio::Set3DDistances(float min, float max)
{
    SetMin3DDistance(min);
    SetMax3DDistance(max);
}

void Audio::Update()
{
    engine::AudioSource* source = m_audioSource.get();
    if (source == nullptr) {
        return;
    }
    m_activated = true;
    if (m_volume != m_targetVolume) {
        // Unscaled time lets fades go on while the game's time is paused.
        m_fadeInterpolater += engine::Time::unscaledDeltaTime();
        float fadeSeconds = m_tempFadeSeconds;
        // -1 means that no length was given for this fade, so the audio's own lengths apply.
        if (fadeSeconds == -1.0f) {
            fadeSeconds = m_volume > m_targetVolume ? m_fadeOutSeconds : m_fadeInSeconds;
        }
        // A fade of no length (or a negative one) arrives at once, and an arrival lands on the target exactly.
        const float t = fadeSeconds > 0.0f ? std::clamp(m_fadeInterpolater / fadeSeconds, 0.0f, 1.0f) : 1.0f;
        // From 0.2 to 1.0 in 2 seconds: after 0.5 seconds t is 0.25 and the volume is 0.2 + 0.8 *
        // 0.25 = 0.4.
        m_volume = t >= 1.0f ? m_targetVolume : m_onFadeStartVolume + (m_targetVolume - m_onFadeStartVolume) * t;
    }
    if (m_volume == m_targetVolume) {
        // A length given for one fade ends with it.
        m_tempFadeSeconds = -1.0f;
    }
    // m_volume leaves out the channel and global volumes, so a change of either is applied at the
    // next Update without a fade.
    source->SetVolume(m_volume * AudioManager::ChannelVolume(m_type) * AudioManager::GlobalVolume());
    // The exact comparison with 0 works because an arriving fade assigns the target itself.
    if (m_volume == 0.0f && m_stopping) {
        source->Stop();
        m_stopping = false;
        m_isPlaying = false;
        m_paused = false;
    }
    // An audio that ends while the application has no focus keeps its state until focus returns, so it is
    // not pooled meanwhile.
    if (source->isPlaying() != m_isPlaying && engine::Application::isFocused()) {
        m_isPlaying = source->isPlaying();
    }
}

void Audio::FadeTo(float target)
{
    m_targetVolume = target;
    m_fadeInterpolater = 0.0f;
    // Starting from the volume of the moment avoids a jump when a fade is interrupted.
    m_onFadeStartVolume = m_volume;
}

void Audio::CreateSource()
{
    engine::Transform* holder = m_sourceTransform ? m_sourceTransform.get() : AudioManager::HolderObject()->transform();
    engine::AudioSource* source = holder->gameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(m_clip.get());
    source->SetLoop(m_loop);
    source->SetMute(m_mute);
    source->SetVolume(m_volume);
    source->SetPriority(m_priority);
    source->SetPitch(m_pitch);
    source->SetPanStereo(m_stereoPan);
    source->SetSpatialBlend(m_spatialBlend);
    source->SetReverbZoneMix(m_reverbZoneMix);
    source->SetDopplerLevel(m_dopplerLevel);
    source->SetSpread(m_spread);
    source->SetRolloffMode(m_rolloffMode);
    source->SetMaxDistance(m_max3DDistance);
    source->SetMinDistance(m_min3DDistance);
    m_audioSource = source;
}

void Audio::DestroySource()
{
    engine::Object::Destroy(m_audioSource.get());
    // Cleared so that Update leaves the source alone and the next Play creates a new one from the
    // stored settings.
    m_audioSource = nullptr;
}

} // namespace QX::Vantel::Audio
