#pragma once
// Plays clips. The source keeps the timing itself, on the real-time (unscaled) frame clock read in the
// scheduler's Update phase, times its pitch: a clip that does not loop stops once its length has played,
// and isPlaying says so, whether or not a sound device makes it audible. The main clip (Play) has a
// position that time reads; one-shots (PlayOneShot) run alongside it, each to its end, and count for
// isPlaying too. AudioListener's pause holds every source that does not ignore it, and its volume scales
// them.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"

#include <cstdint>
#include <vector>

namespace engine {

class TypeRegistry;

enum class AudioRolloffMode
{
    Logarithmic = 0,
    Linear = 1,
    Custom = 2
};

class AudioSource final : public Behaviour
{
public:
    AudioSource() = default;
    ~AudioSource() override;

    AudioClip* clip() const noexcept { return m_clip.get(); }
    // Stops the main clip when it changes.
    void SetClip(AudioClip* clip);
    // 0 to 1.
    float volume() const noexcept { return m_volume; }
    void SetVolume(float volume) noexcept;
    // -3 to 3: the speed of playback; below 0 plays backwards from the end.
    float pitch() const noexcept { return m_pitch; }
    void SetPitch(float pitch) noexcept;
    bool loop() const noexcept { return m_loop; }
    void SetLoop(bool loop) noexcept { m_loop = loop; }
    // Silences the source; the timing goes on.
    bool mute() const noexcept { return m_mute; }
    void SetMute(bool mute) noexcept { m_mute = mute; }
    // Plays the clip each time the component becomes enabled and active.
    bool playOnAwake() const noexcept { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) noexcept { m_playOnAwake = value; }
    bool ignoreListenerPause() const noexcept { return m_ignoreListenerPause; }
    void SetIgnoreListenerPause(bool value) noexcept { m_ignoreListenerPause = value; }
    bool ignoreListenerVolume() const noexcept { return m_ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool value) noexcept { m_ignoreListenerVolume = value; }

    // Settings kept for the mixer, each clamped to its range; sounds are not placed in space here.
    int priority() const noexcept { return m_priority; }
    void SetPriority(int priority) noexcept;
    float panStereo() const noexcept { return m_panStereo; }
    void SetPanStereo(float pan) noexcept;
    float spatialBlend() const noexcept { return m_spatialBlend; }
    void SetSpatialBlend(float blend) noexcept;
    float reverbZoneMix() const noexcept { return m_reverbZoneMix; }
    void SetReverbZoneMix(float mix) noexcept;
    float dopplerLevel() const noexcept { return m_dopplerLevel; }
    void SetDopplerLevel(float level) noexcept;
    float spread() const noexcept { return m_spread; }
    void SetSpread(float degrees) noexcept;
    AudioRolloffMode rolloffMode() const noexcept { return m_rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) noexcept { m_rolloffMode = mode; }
    float minDistance() const noexcept { return m_minDistance; }
    void SetMinDistance(float distance) noexcept;
    float maxDistance() const noexcept { return m_maxDistance; }
    void SetMaxDistance(float distance) noexcept;

    // Plays the clip from the start (from the end when the pitch is below 0), restarting it when it plays.
    // On a disabled or inactive source logs a warning and plays nothing; without a clip does nothing.
    void Play();
    // The same after delay seconds; isPlaying is true while waiting.
    void PlayDelayed(float delay);
    // Plays clip once, at volume times volumeScale, alongside whatever plays (held while the source is
    // paused). A null clip logs an error.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Holds everything that plays, and lets it go on.
    void Pause();
    void UnPause();
    // Something plays (or waits to) and is not paused.
    bool isPlaying() const noexcept;

    // The main clip's position in seconds, and in samples. Setting it does not move the sound device,
    // which goes on from where it was; only the timing moves.
    float time() const noexcept { return static_cast<float>(m_position); }
    void SetTime(float seconds);
    int32_t timeSamples() const noexcept;
    void SetTimeSamples(int32_t samples);

    // The type's entry in the registry (see RegisterAudioTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDisableForDestroy() override;

private:
    enum class State
    {
        Stopped,
        Delayed,
        Playing
    };
    struct OneShot
    {
        Ref<AudioClip> clip;
        double position = 0.0;
        float volumeScale = 1.0f;
        AudioDevice::Voice voice;
    };

    bool CanPlay();
    void StartMain(double delay);
    void StartMainVoice();
    void StopVoices();
    float DeviceVolume(float scale) const noexcept;
    void UpdateTicking();
    void Tick();
    void Advance(double deltaTime);
    void ApplyHold(bool held);

    Ref<AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_ignoreListenerPause = false;
    bool m_ignoreListenerVolume = false;
    int m_priority = 128;
    float m_panStereo = 0.0f;
    float m_spatialBlend = 0.0f;
    float m_reverbZoneMix = 1.0f;
    float m_dopplerLevel = 1.0f;
    float m_spread = 0.0f;
    AudioRolloffMode m_rolloffMode = AudioRolloffMode::Logarithmic;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;

    State m_state = State::Stopped;
    double m_position = 0.0;
    double m_delay = 0.0;
    bool m_paused = false;
    // Whether the device's sounds are paused for AudioListener's pause.
    bool m_heldByListener = false;
    AudioDevice::Voice m_voice;
    std::vector<OneShot> m_oneShots;
    bool m_live = false;
    rx::Disposable m_tick;
};

} // namespace engine
