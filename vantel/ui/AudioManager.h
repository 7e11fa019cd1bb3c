#pragma once
// The audio module. Music, sounds and interface sounds play as Audio objects on three channels, each under a
// saved channel volume and the saved global volume. Every operation and all state are process-wide; the
// module object only hooks the frame update and the scene loads and loads the saved volumes when installed,
// so it must be installed at start-up. Before that, plays and prepares log a warning and give -1, and the
// other operations do nothing or give nothing.
//
// An audio lies either in its channel or in the pool. Each frame, for the channels in the order music,
// sounds, interface sounds, every audio of the channel runs its frame step and, when it is then neither
// playing nor paused, loses its source and moves to the pool (a prepared audio therefore moves at the next
// frame); playing it again takes it back. Each scene load drops every audio that is not persistent and has
// been activated, from the channels and the pool alike. Lookups by ID or clip search the channel's entries
// and then the pool's, in the order they were added. Main thread only.

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"
#include "vantel/core/ModuleBase.h"
#include "vantel/ui/Audio.h"

#include <cstdint>

namespace engine {
class AudioClip;
class GameObject;
class Transform;
class TypeRegistry;
} // namespace engine
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::Audio {

class AudioManager final : public ModuleBase<AudioManager>
{
public:
    AudioManager() = default;

    // The persistent object "AudioManager" that receives the sources of audio without a source transform;
    // created on first access, and again once it was destroyed.
    static engine::GameObject* HolderObject();

    // Per channel: a new play or prepare of a clip that the channel already holds (pool included) reuses
    // that audio instead of creating one. False at start.
    static bool IgnoreDuplicateMusic();
    static void SetIgnoreDuplicateMusic(bool value);
    static bool IgnoreDuplicateSounds();
    static void SetIgnoreDuplicateSounds(bool value);
    static bool IgnoreDuplicateUISounds();
    static void SetIgnoreDuplicateUISounds(bool value);

    // The saved volumes, 0 to 1. A setter clamps, saves to the preference store at once, and playing audio
    // hears the change from its next frame step.
    static float GlobalVolume();
    static void SetGlobalVolume(float volume);
    static float GlobalMusicVolume();
    static void SetGlobalMusicVolume(float volume);
    static float GlobalSoundsVolume();
    static void SetGlobalSoundsVolume(float volume);
    static float GlobalUISoundsVolume();
    static void SetGlobalUISoundsVolume(float volume);

    // Music: creates the audio (Prepare) or creates and plays it (Play), giving its ID. Play tells every
    // other music audio to stop, over currentMusicfadeOutSeconds when that is above 0 (else over each one's
    // own fade-out time), while the played one fades in. A null clip is logged and the audio still made.
    static int32_t PrepareMusic(engine::AudioClip* clip, float volume = 1.0f, bool loop = false, bool persist = false,
                                float fadeInSeconds = 1.0f, float fadeOutSeconds = 1.0f,
                                float currentMusicfadeOutSeconds = -1.0f, engine::Transform* sourceTransform = nullptr);
    static int32_t PlayMusic(engine::AudioClip* clip, float volume = 1.0f, bool loop = false, bool persist = false,
                             float fadeInSeconds = 1.0f, float fadeOutSeconds = 1.0f,
                             float currentMusicfadeOutSeconds = -1.0f, engine::Transform* sourceTransform = nullptr);
    // Sounds: not persistent, fades of 0 s.
    static int32_t PrepareSound(engine::AudioClip* clip, float volume = 1.0f, bool loop = false,
                                engine::Transform* sourceTransform = nullptr);
    static int32_t PrepareSound(engine::AudioClip* clip, bool loop);
    static int32_t PlaySound(engine::AudioClip* clip, float volume = 1.0f, bool loop = false,
                             engine::Transform* sourceTransform = nullptr);
    static int32_t PlaySound(engine::AudioClip* clip, bool loop);
    // Interface sounds: no loop, not persistent, fades of 0 s.
    static int32_t PrepareUISound(engine::AudioClip* clip, float volume = 1.0f);
    static int32_t PlayUISound(engine::AudioClip* clip, float volume = 1.0f);

    // Fades out and stops the audio GetAudio finds; nothing when none.
    static void StopAudio(int32_t audioID);
    static void StopAudio(engine::AudioClip* clip);
    // Stops every audio of the channels (not the pool): music over musicFadeOutSeconds when that is above 0,
    // everything else over its own fade-out time.
    static void StopAll(float musicFadeOutSeconds = -1.0f);
    static void StopAllMusic(float fadeOutSeconds = -1.0f);
    static void StopAllSounds();
    static void StopAllUISounds();

    static void PauseAll();
    static void PauseAllMusic();
    static void PauseAllSounds();
    static void PauseAllUISounds();
    static void PauseAudio(int32_t audioID);
    static void PauseAudio(engine::AudioClip* clip);
    static void ResumeAll();
    static void ResumeAllMusic();
    static void ResumeAllSounds();
    static void ResumeAllUISounds();
    static void ResumeAudio(int32_t audioID);
    static void ResumeAudio(engine::AudioClip* clip);

    // The audio of that ID or clip, pool included, or null: any channel (music, sounds, interface sounds in
    // this order) or one channel.
    static Audio* GetAudio(int32_t audioID);
    static Audio* GetMusicAudio(int32_t audioID);
    static Audio* GetSoundAudio(int32_t audioID);
    static Audio* GetUISoundAudio(int32_t audioID);
    static Audio* GetAudio(engine::AudioClip* clip);
    static Audio* GetMusicAudio(engine::AudioClip* clip);
    static Audio* GetSoundAudio(engine::AudioClip* clip);
    static Audio* GetUISoundAudio(engine::AudioClip* clip);

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds the manager's operations and properties for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

    // Tests: drops every audio and its source, unhooks the handlers and forgets the volumes, the switches,
    // the ID counter and the holder object, as before the first installation.
    static void Reset();

protected:
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override;
    void InternalDispose(bool disposing) override;

private:
    friend class Audio;
    using AudioType = Audio::AudioType;

    static int32_t NextAudioID();
    // The volume of a channel's setting (music, sounds or interface sounds).
    static float ChannelVolume(AudioType type);
    // Moves a pooled audio back into its channel; false when the pool does not hold it.
    static bool TakeFromPool(Audio& audio);

    static int32_t PrepareAudio(AudioType type, engine::AudioClip* clip, float volume, bool loop, bool persist,
                                float fadeInSeconds, float fadeOutSeconds, engine::Transform* sourceTransform);
    static int32_t PlayAudio(AudioType type, engine::AudioClip* clip, float volume, bool loop, bool persist,
                             float fadeInSeconds, float fadeOutSeconds, float currentMusicfadeOutSeconds,
                             engine::Transform* sourceTransform);
    static void StopAllAudio(AudioType type, float fadeOutSeconds);
    static void PauseAllAudio(AudioType type);
    static void ResumeAllAudio(AudioType type);
    static Audio* FindAudio(AudioType type, int32_t audioID, bool includePool);
    static Audio* FindAudio(AudioType type, engine::AudioClip* clip, bool includePool);

    static void OnUpdate();
    static void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};

} // namespace QX::Vantel::Audio
