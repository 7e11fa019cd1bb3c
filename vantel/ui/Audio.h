#pragma once
// One played or prepared clip of the audio module. The manager creates it into a channel, calls its frame
// step once a frame and moves it to the pool once it is neither playing nor paused; playing it again takes it
// back. Its engine audio source exists only from its first play until it moves to the pool or is dropped.
// Fades move Volume from the volume at the fade's start to the target, linearly over the fade time, on the
// unscaled frame clock; the source hears Volume times its channel's and the global volume. An engine object
// so that the game-script layer can hold it; the manager owns it. Main thread only.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::Audio {

class AudioManager;

class Audio final : public engine::Object
{
public:
    enum class AudioType : int32_t
    {
        Music = 0,
        Sound = 1,
        UISound = 2
    };

    // Takes the next ID of the process-wide counter. sourceTransform none means the manager's object; any
    // other transform sets the spatial blend to 1.
    Audio(AudioType audioType, engine::AudioClip* clip, bool loop, bool persist, float volume, float fadeInValue,
          float fadeOutValue, engine::Transform* sourceTransform);

    int32_t AudioID() const noexcept { return m_audioID; }
    AudioType Type() const noexcept { return m_type; }
    // Playing as far as the module knows: set by Play, taken from the source at frame steps while the
    // application has focus.
    bool IsPlaying() const noexcept { return m_isPlaying; }
    bool Paused() const noexcept { return m_paused; }
    // A stop was asked: the source stops once the fade volume reaches 0.
    bool Stopping() const noexcept { return m_stopping; }
    // The audio has had a live source at a frame step.
    bool Activated() const noexcept { return m_activated; }
    bool Pooled() const noexcept { return m_pooled; }
    // The current fade volume.
    float Volume() const noexcept { return m_volume; }
    // The playing source; null before the first play and once the audio moved to the pool.
    engine::AudioSource* AudioSource() const noexcept { return m_audioSource.get(); }

    bool Persist() const noexcept { return m_persist; }
    void SetPersist(bool persist) noexcept { m_persist = persist; }
    // Seconds of a rise and of a fall of the fade volume.
    float FadeInSeconds() const noexcept { return m_fadeInSeconds; }
    void SetFadeInSeconds(float seconds) noexcept { m_fadeInSeconds = seconds; }
    float FadeOutSeconds() const noexcept { return m_fadeOutSeconds; }
    void SetFadeOutSeconds(float seconds) noexcept { m_fadeOutSeconds = seconds; }

    // Each setter keeps the value (clamped to the range given) and passes it on to the live source at once.
    engine::AudioClip* Clip() const noexcept { return m_clip.get(); }
    void SetClip(engine::AudioClip* clip);
    bool Loop() const noexcept { return m_loop; }
    void SetLoop(bool loop);
    bool Mute() const noexcept { return m_mute; }
    void SetMute(bool mute);
    // 0 to 256.
    int32_t Priority() const noexcept { return m_priority; }
    void SetPriority(int32_t priority);
    // -3 to 3.
    float Pitch() const noexcept { return m_pitch; }
    void SetPitch(float pitch);
    // -1 to 1.
    float StereoPan() const noexcept { return m_stereoPan; }
    void SetStereoPan(float pan);
    // 0 to 1.
    float SpatialBlend() const noexcept { return m_spatialBlend; }
    void SetSpatialBlend(float blend);
    // 0 to 1.1.
    float ReverbZoneMix() const noexcept { return m_reverbZoneMix; }
    void SetReverbZoneMix(float mix);
    // 0 to 5.
    float DopplerLevel() const noexcept { return m_dopplerLevel; }
    void SetDopplerLevel(float level);
    // 0 to 360 degrees.
    float Spread() const noexcept { return m_spread; }
    void SetSpread(float degrees);
    engine::AudioRolloffMode RolloffMode() const noexcept { return m_rolloffMode; }
    void SetRolloffMode(engine::AudioRolloffMode mode);
    // At least 0.01.
    float Max3DDistance() const noexcept { return m_max3DDistance; }
    void SetMax3DDistance(float distance);
    // At least 0.
    float Min3DDistance() const noexcept { return m_min3DDistance; }
    void SetMin3DDistance(float distance);
    // The object that receives the source; null once that transform is destroyed, and then the source goes
    // to the manager's object. Setting null stores the manager object's transform.
    engine::Transform* SourceTransform() const noexcept { return m_sourceTransform.get(); }
    void SetSourceTransform(engine::Transform* sourceTransform);

    // Plays at the volume given at creation.
    void Play();
    // Takes the audio back from the pool (an audio marked pooled that the pool no longer holds does not
    // play), makes its source when it has none, starts the source from the clip's start and fades towards
    // volume.
    void Play(float volume);
    // Fades out to 0, then stops the source.
    void Stop();
    // Pause and resume the source; without a live source nothing changes.
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    // Fades to volume (clamped to 0..1): a rise over FadeInSeconds, a fall over FadeOutSeconds.
    void SetVolume(float volume);
    // Fades to volume over fadeSeconds, once; the channel's own fade times apply again after it.
    void SetVolume(float volume, float fadeSeconds);
    // The same, the fade starting from startVolume instead of the current volume.
    void SetVolume(float volume, float fadeSeconds, float startVolume);
    void Set3DDistances(float min, float max);

    // The frame step the manager runs for every audio of a channel: advances the fade, sets the source's
    // volume, stops a source whose stop has faded out and follows the source's playing state.
    void Update();

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds the operations and properties for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

private:
    friend class AudioManager;

    // Restarts the fade towards target from the current volume.
    void FadeTo(float target);
    void CreateSource();
    // Destroys the live source, if any.
    void DestroySource();

    int32_t m_audioID;
    AudioType m_type;
    bool m_isPlaying = false;
    bool m_paused = false;
    bool m_stopping = false;
    bool m_activated = false;
    bool m_pooled = false;
    float m_volume = 0.0f;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool m_persist;
    float m_fadeInSeconds;
    float m_fadeOutSeconds;

    engine::Ref<engine::AudioClip> m_clip;
    bool m_loop;
    bool m_mute = false;
    int32_t m_priority = 128;
    float m_pitch = 1.0f;
    float m_stereoPan = 0.0f;
    float m_spatialBlend = 0.0f;
    float m_reverbZoneMix = 1.0f;
    float m_dopplerLevel = 1.0f;
    float m_spread = 0.0f;
    engine::AudioRolloffMode m_rolloffMode = engine::AudioRolloffMode::Logarithmic;
    float m_max3DDistance = 500.0f;
    float m_min3DDistance = 1.0f;

    float m_targetVolume;
    float m_initTargetVolume;
    float m_tempFadeSeconds = -1.0f;
    float m_fadeInterpolater = 0.0f;
    float m_onFadeStartVolume = 0.0f;
    engine::Ref<engine::Transform> m_sourceTransform;
};

} // namespace QX::Vantel::Audio
