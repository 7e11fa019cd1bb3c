/*
 * Holds all audio in one process-wide state: a map per channel, plus one pool shared by the three.
 * The public functions are thin and pass their channel as an argument to a few private helpers
 * that create, find, stop, pause or resume. PlayAudio builds on PrepareAudio, then starts what it
 * finds under the returned ID. Stopping merely marks and fades an audio; its move to the pool
 * happens in OnUpdate, and OnSceneLoaded drops what belonged to the old scene. The maps own the
 * audio objects, so the raw pointers handed out last only until the audio is dropped.
 */
#include "vantel/ui/AudioManager.h"

#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/Logger.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace QX::Vantel::Audio {

namespace {

using AudioType = Audio::AudioType;
using AudioMap = base::OrderedMap<int32_t, std::shared_ptr<Audio>>;

// The four keys name the saved volumes in the preference store; changing one makes the volume
// saved under the old name go unread.
constexpr std::string_view kGlobalVolumeKey = "GlobalVolume";
constexpr std::string_view kGlobalMusicVolumeKey = "GlobalMusicVolume";
constexpr std::string_view kGlobalSoundsVolumeKey = "GlobalSoundsVolume";
constexpr std::string_view kGlobalUISoundsVolumeKey = "GlobalUISoundsVolume";
constexpr std::string_view kNotInstalled = "The audio module is not installed.";
// This order decides which channel a lookup across channels tries first and which one is stepped
// first in a frame.
constexpr AudioType kChannels[] = {AudioType::Music, AudioType::Sound, AudioType::UISound};

// Reset replaces this whole struct with a new one, so the initial values here are also the values
// after a reset.
struct ManagerState
{
    // Whether the module start has made the channels; before that no operation touches them.
    bool ready = false;
    // True while the frame and scene handlers are subscribed. It keeps a second installation from
    // subscribing them twice, which would step each audio twice a frame.
    bool hooked = false;
    // One counter serves the three channels, so an ID names one audio whatever its type.
    int32_t nextAudioID = 0;
    AudioMap musicAudio;
    AudioMap soundsAudio;
    AudioMap UISoundsAudio;
    // Mixes audio of the three types, so a search in it has to check the type of an entry.
    AudioMap audioPool;
    bool ignoreDuplicateMusic = false;
    bool ignoreDuplicateSounds = false;
    bool ignoreDuplicateUISounds = false;
    float globalVolume = 1.0f;
    float globalMusicVolume = 1.0f;
    float globalSoundsVolume = 1.0f;
    float globalUISoundsVolume = 1.0f;
    // Tests as empty once the object is destroyed, which lets HolderObject make a new one.
    engine::Ref<engine::GameObject> holder;
    // The IDs of one channel, copied for the walk of a frame or a scene load.
    std::vector<int32_t> walk;
};

// Never destroyed: the audio objects it holds are engine objects, which must not outlive the engine's table
// at exit.
ManagerState& State()
{
    static ManagerState* const state = new ManagerState();
    return *state;
}

// Maps a type to its channel. The last case leaves the switch for the final return, so every path
// returns a map.
AudioMap& Channel(AudioType type)
{
    ManagerState& state = State();
    switch (type) {
    case AudioType::Music:
        return state.musicAudio;
    case AudioType::Sound:
        return state.soundsAudio;
    case AudioType::UISound:
        break;
    }
    return state.UISoundsAudio;
}

bool IgnoresDuplicates(AudioType type)
{
    const ManagerState& state = State();
    switch (type) {
    case AudioType::Music:
        return state.ignoreDuplicateMusic;
    case AudioType::Sound:
        return state.ignoreDuplicateSounds;
    case AudioType::UISound:
        break;
    }
    return state.ignoreDuplicateUISounds;
}

void SaveVolume(float& slot, std::string_view key, float volume)
{
    // The clamped value is what gets stored and saved: 1.4 becomes 1.0 in both places.
    slot = std::clamp(volume, 0.0f, 1.0f);
    engine::PlayerPrefs::SetFloat(key, slot);
}

// Returns the one shared walk buffer, which the next call overwrites. A walk must therefore end
// before another begins, and the loops over it must not be nested. The copy lets the caller remove
// entries from the map during the walk.
const std::vector<int32_t>& CopyIDs(const AudioMap& map)
{
    std::vector<int32_t>& walk = State().walk;
    walk.clear();
    for (const auto& entry : map) {
        walk.push_back(entry.first);
    }
    return walk;
}

// Drops the non-persistent audio that has been activated; what is dropped is not pooled.
void DropSceneAudio(AudioMap& map)
{
    for (const int32_t id : CopyIDs(map)) {
        // This copy of the pointer keeps the audio alive until the end of the loop step, after its
        // map entry is gone.
        const std::shared_ptr<Audio> audio = map.At(id);
        // An audio that was prepared but never played has not been activated, so it survives the
        // load and can still be played in the new scene.
        if (!audio->Persist() && audio->Activated()) {
            engine::Object::Destroy(audio->AudioSource());
            map.Remove(id);
        }
    }
}

} // namespace

engine::GameObject* AudioManager::HolderObject()
{
    ManagerState& state = State();
    if (!state.holder) {
        engine::GameObject* holder = engine::GameObject::Create("AudioManager");
        // Without this a scene load would destroy the object together with the sources on it,
        // cutting off persistent audio.
        engine::Object::DontDestroyOnLoad(holder);
        state.holder = holder;
    }
    return state.holder.get();
}

bool AudioManager::IgnoreDuplicateMusic()
{
    return State().ignoreDuplicateMusic;
}

void AudioManager::SetIgnoreDuplicateMusic(bool value)
{
    // Affects later plays and prepares; audio already created stays as it is. An installation sets
    // the switch back to false, so set it after that.
    State().ignoreDuplicateMusic = value;
}

bool AudioManager::IgnoreDuplicateSounds()
{
    return State().ignoreDuplicateSounds;
}

void AudioManager::SetIgnoreDuplicateSounds(bool value)
{
    State().ignoreDuplicateSounds = value;
}

bool AudioManager::IgnoreDuplicateUISounds()
{
    return State().ignoreDuplicateUISounds;
}

void AudioManager::SetIgnoreDuplicateUISounds(bool value)
{
    State().ignoreDuplicateUISounds = value;
}

float AudioManager::GlobalVolume()
{
    return State().globalVolume;
}

void AudioManager::SetGlobalVolume(float volume)
{
    // Also works before the installation: the value goes to the preference store, from which the
    // installation reads it back.
    SaveVolume(State().globalVolume, kGlobalVolumeKey, volume);
}

float AudioManager::GlobalMusicVolume()
{
    return State().globalMusicVolume;
}

void AudioManager::SetGlobalMusicVolume(float volume)
{
    SaveVolume(State().globalMusicVolume, kGlobalMusicVolumeKey, volume);
}

float AudioManager::GlobalSoundsVolume()
{
    return State().globalSoundsVolume;
}

void AudioManager::SetGlobalSoundsVolume(float volume)
{
    SaveVolume(State().globalSoundsVolume, kGlobalSoundsVolumeKey, volume);
}

float AudioManager::GlobalUISoundsVolume()
{
    return State().globalUISoundsVolume;
}

void AudioManager::SetGlobalUISoundsVolume(float volume)
{
    SaveVolume(State().globalUISoundsVolume, kGlobalUISoundsVolumeKey, volume);
}

// The unnamed float is ignored, since preparing stops no other music. It keeps the parameter list
// equal to that of PlayMusic, which the script forms rely on.
int32_t AudioManager::PrepareMusic(engine::AudioClip* clip, float volume, bool loop, bool persist, float fadeInSeconds,
                                   float fadeOutSeconds, float, engine::Transform* sourceTransform)
{
    return PrepareAudio(AudioType::Music, clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds, sourceTransform);
}

int32_t AudioManager::PlayMusic(engine::AudioClip* clip, float volume, bool loop, bool persist, float fadeInSeconds,
                                float fadeOutSeconds, float currentMusicfadeOutSeconds,
                                engine::Transform* sourceTransform)
{
    return PlayAudio(AudioType::Music, clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds,
                     currentMusicfadeOutSeconds, sourceTransform);
}

int32_t AudioManager::PrepareSound(engine::AudioClip* clip, float volume, bool loop, engine::Transform* sourceTransform)
{
    return PrepareAudio(AudioType::Sound, clip, volume, loop, false, 0.0f, 0.0f, sourceTransform);
}

// Without this overload, PrepareSound(clip, true) would turn true into a volume of 1.0 and leave
// loop at false.
int32_t AudioManager::PrepareSound(engine::AudioClip* clip, bool loop)
{
    return PrepareSound(clip, 1.0f, loop);
}

int32_t AudioManager::PlaySound(engine::AudioClip* clip, float volume, bool loop, engine::Transform* sourceTransform)
{
    // The -1 is the fade-out for other music, which PlayAudio reads for the music channel alone.
    return PlayAudio(AudioType::Sound, clip, volume, loop, false, 0.0f, 0.0f, -1.0f, sourceTransform);
}

int32_t AudioManager::PlaySound(engine::AudioClip* clip, bool loop)
{
    return PlaySound(clip, 1.0f, loop);
}

int32_t AudioManager::PrepareUISound(engine::AudioClip* clip, float volume)
{
    return PrepareAudio(AudioType::UISound, clip, volume, false, false, 0.0f, 0.0f, nullptr);
}

int32_t AudioManager::PlayUISound(engine::AudioClip* clip, float volume)
{
    return PlayAudio(AudioType::UISound, clip, volume, false, false, 0.0f, 0.0f, -1.0f, nullptr);
}

void AudioManager::StopAudio(int32_t audioID)
{
    if (Audio* audio = GetAudio(audioID)) {
        audio->Stop();
    }
}

void AudioManager::StopAudio(engine::AudioClip* clip)
{
    // Stops one audio, the first match. When the same clip plays twice as a sound, the second goes
    // on; stop it by its ID.
    if (Audio* audio = GetAudio(clip)) {
        audio->Stop();
    }
}

void AudioManager::StopAll(float musicFadeOutSeconds)
{
    // Music alone takes the given fade; the other two channels keep the fade-out times of their
    // audio.
    StopAllMusic(musicFadeOutSeconds);
    StopAllSounds();
    StopAllUISounds();
}

void AudioManager::StopAllMusic(float fadeOutSeconds)
{
    StopAllAudio(AudioType::Music, fadeOutSeconds);
}

void AudioManager::StopAllSounds()
{
    StopAllAudio(AudioType::Sound, -1.0f);
}

void AudioManager::StopAllUISounds()
{
    StopAllAudio(AudioType::UISound, -1.0f);
}

void AudioManager::PauseAll()
{
    // Paused audio stays in its channel, because the frame step does not pool it.
    PauseAllMusic();
    PauseAllSounds();
    PauseAllUISounds();
}

void AudioManager::PauseAllMusic()
{
    PauseAllAudio(AudioType::Music);
}

void AudioManager::PauseAllSounds()
{
    PauseAllAudio(AudioType::Sound);
}

void AudioManager::PauseAllUISounds()
{
    PauseAllAudio(AudioType::UISound);
}

void AudioManager::PauseAudio(int32_t audioID)
{
    if (Audio* audio = GetAudio(audioID)) {
        audio->Pause();
    }
}

void AudioManager::PauseAudio(engine::AudioClip* clip)
{
    if (Audio* audio = GetAudio(clip)) {
        audio->Pause();
    }
}

void AudioManager::ResumeAll()
{
    // Nothing records how an audio was paused, so this also resumes audio paused singly through
    // PauseAudio.
    ResumeAllMusic();
    ResumeAllSounds();
    ResumeAllUISounds();
}

void AudioManager::ResumeAllMusic()
{
    ResumeAllAudio(AudioType::Music);
}

void AudioManager::ResumeAllSounds()
{
    ResumeAllAudio(AudioType::Sound);
}

void AudioManager::ResumeAllUISounds()
{
    ResumeAllAudio(AudioType::UISound);
}

void AudioManager::ResumeAudio(int32_t audioID)
{
    if (Audio* audio = GetAudio(audioID)) {
        audio->Resume();
    }
}

void AudioManager::ResumeAudio(engine::AudioClip* clip)
{
    if (Audio* audio = GetAudio(clip)) {
        audio->Resume();
    }
}

Audio* AudioManager::GetAudio(int32_t audioID)
{
    // The order does not change the result here, as an ID belongs to one audio.
    for (const AudioType type : kChannels) {
        if (Audio* audio = FindAudio(type, audioID, true)) {
            return audio;
        }
    }
    return nullptr;
}

Audio* AudioManager::GetMusicAudio(int32_t audioID)
{
    return FindAudio(AudioType::Music, audioID, true);
}

Audio* AudioManager::GetSoundAudio(int32_t audioID)
{
    return FindAudio(AudioType::Sound, audioID, true);
}

Audio* AudioManager::GetUISoundAudio(int32_t audioID)
{
    return FindAudio(AudioType::UISound, audioID, true);
}

Audio* AudioManager::GetAudio(engine::AudioClip* clip)
{
    // The order matters here: each type is searched in its channel and then in the pool before the
    // next type. A pooled music audio is thus found before a playing sound with the same clip.
    for (const AudioType type : kChannels) {
        if (Audio* audio = FindAudio(type, clip, true)) {
            return audio;
        }
    }
    return nullptr;
}

Audio* AudioManager::GetMusicAudio(engine::AudioClip* clip)
{
    return FindAudio(AudioType::Music, clip, true);
}

Audio* AudioManager::GetSoundAudio(engine::AudioClip* clip)
{
    return FindAudio(AudioType::Sound, clip, true);
}

Audio* AudioManager::GetUISoundAudio(engine::AudioClip* clip)
{
    return FindAudio(AudioType::UISound, clip, true);
}

void AudioManager::Reset()
{
    ManagerState& state = State();
    if (state.hooked) {
        engine::SceneManager::sceneLoaded().Unsubscribe(&AudioManager::OnSceneLoaded);
        ApplicationManager::OnUpdate().Unsubscribe(&AudioManager::OnUpdate);
    }
    // Sources go before the holder object, on which those without a transform of their own live.
    for (AudioMap* map : {&state.musicAudio, &state.soundsAudio, &state.UISoundsAudio, &state.audioPool}) {
        for (const auto& entry : *map) {
            engine::Object::DestroyImmediate(entry.second->AudioSource());
        }
    }
    engine::Object::DestroyImmediate(state.holder.get());
    // Empties the maps, restarts the IDs at 0 and clears the ready and hooked flags. The volumes
    // return to 1 in memory, while those in the preference store stay.
    state = ManagerState{};
}

tasks::Task<void> AudioManager::InternalInitAsync()
{
    ManagerState& state = State();
    if (!state.hooked) {
        engine::SceneManager::sceneLoaded().Subscribe(&AudioManager::OnSceneLoaded);
        ApplicationManager::OnUpdate().Subscribe(&AudioManager::OnUpdate);
        state.hooked = true;
    }
    // A later installation keeps the audio that is already there.
    state.ready = true;
    // A volume never saved starts at 1. Loading through the setters clamps a stored value and
    // writes it back, so a saved 1.5 becomes 1.0 in the store as well.
    SetGlobalVolume(engine::PlayerPrefs::GetFloat(kGlobalVolumeKey, 1.0f));
    SetGlobalMusicVolume(engine::PlayerPrefs::GetFloat(kGlobalMusicVolumeKey, 1.0f));
    SetGlobalSoundsVolume(engine::PlayerPrefs::GetFloat(kGlobalSoundsVolumeKey, 1.0f));
    SetGlobalUISoundsVolume(engine::PlayerPrefs::GetFloat(kGlobalUISoundsVolumeKey, 1.0f));
    state.ignoreDuplicateMusic = false;
    state.ignoreDuplicateSounds = false;
    state.ignoreDuplicateUISounds = false;
    // Nothing is awaited above; this statement makes the function a coroutine that can return a
    // Task.
    co_return;
}

void AudioManager::InternalDispose(bool)
{
    ManagerState& state = State();
    // Unhooks the handlers and leaves the audio and the ready flag alone. Operations still work
    // afterwards, but without frame steps fades stand still and finished audio is not pooled until
    // the next installation.
    if (state.hooked) {
        engine::SceneManager::sceneLoaded().Unsubscribe(&AudioManager::OnSceneLoaded);
        ApplicationManager::OnUpdate().Unsubscribe(&AudioManager::OnUpdate);
        state.hooked = false;
    }
}

int32_t AudioManager::NextAudioID()
{
    // The first ID is 0 and IDs count upwards, which leaves -1 free to mean failure.
    return State().nextAudioID++;
}

// Gives the channel's own setting, without the global volume multiplied in.
float AudioManager::ChannelVolume(AudioType type)
{
    switch (type) {
    case AudioType::Music:
        return GlobalMusicVolume();
    case AudioType::Sound:
        return GlobalSoundsVolume();
    case AudioType::UISound:
        break;
    }
    return GlobalUISoundsVolume();
}

bool AudioManager::TakeFromPool(Audio& audio)
{
    AudioMap& pool = State().audioPool;
    std::shared_ptr<Audio> kept;
    // Fails when the audio is still in its channel or was dropped altogether. On success the
    // pointer moved into kept holds the audio alive between the two maps. The pooled flag is not
    // touched here.
    if (!pool.Remove(audio.AudioID(), kept)) {
        return false;
    }
    Channel(audio.Type()).Set(audio.AudioID(), std::move(kept));
    return true;
}

int32_t AudioManager::PrepareAudio(AudioType type, engine::AudioClip* clip, float volume, bool loop, bool persist,
                                   float fadeInSeconds, float fadeOutSeconds, engine::Transform* sourceTransform)
{
    if (!State().ready) {
        Logger::Warning(kNotInstalled);
        return -1;
    }
    if (clip == nullptr) {
        Logger::Error("Audio clip is null");
    }
    // A reused audio keeps the settings it was created with, and the arguments of this call are
    // ignored. If a clip was first prepared at volume 0.5, asking for it again at 1.0 returns the
    // same ID and it plays at 0.5.
    if (IgnoresDuplicates(type)) {
        if (Audio* found = FindAudio(type, clip, true)) {
            return found->AudioID();
        }
    }
    auto audio =
        std::make_shared<Audio>(type, clip, loop, persist, volume, fadeInSeconds, fadeOutSeconds, sourceTransform);
    // Read the ID first, since the next line moves the pointer away.
    const int32_t id = audio->AudioID();
    Channel(type).Add(id, std::move(audio));
    return id;
}

int32_t AudioManager::PlayAudio(AudioType type, engine::AudioClip* clip, float volume, bool loop, bool persist,
                                float fadeInSeconds, float fadeOutSeconds, float currentMusicfadeOutSeconds,
                                engine::Transform* sourceTransform)
{
    const int32_t id = PrepareAudio(type, clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds, sourceTransform);
    if (id < 0) {
        return id;
    }
    // The pool has to be searched as well, because a reused duplicate may be lying there.
    Audio* audio = FindAudio(type, id, true);
    if (type == AudioType::Music) {
        // The played music is spared: it keeps its own fade-out and stops only when asked to.
        for (const auto& [otherID, other] : Channel(AudioType::Music)) {
            if (otherID == id) {
                continue;
            }
            // The new time stays on the other audio for later fades too. With 2.0, a track whose
            // own fade-out is 1 s now fades over 2 s; with 0 or the default -1 it keeps its 1 s.
            if (currentMusicfadeOutSeconds > 0.0f) {
                other->SetFadeOutSeconds(currentMusicfadeOutSeconds);
            }
            other->Stop();
        }
        // A reused track may still be fading out from an earlier stop. Clearing the mark keeps
        // that old request from ending the new play.
        if (audio != nullptr) {
            audio->m_stopping = false;
        }
    }
    if (audio != nullptr) {
        // Played after the loop because taking an audio back from the pool adds it to the channel,
        // which must not change while it is walked.
        audio->Play();
    }
    return id;
}

void AudioManager::StopAllAudio(AudioType type, float fadeOutSeconds)
{
    if (!State().ready) {
        return;
    }
    for (const auto& entry : Channel(type)) {
        // A fade of 0 counts as not given, so it does not stop at once but leaves each audio its
        // own fade-out time.
        if (fadeOutSeconds > 0.0f) {
            entry.second->SetFadeOutSeconds(fadeOutSeconds);
        }
        entry.second->Stop();
    }
}

void AudioManager::PauseAllAudio(AudioType type)
{
    if (!State().ready) {
        return;
    }
    // Pausing leaves the map unchanged, so the channel can be walked directly, without a copy of
    // the IDs.
    for (const auto& entry : Channel(type)) {
        entry.second->Pause();
    }
}

void AudioManager::ResumeAllAudio(AudioType type)
{
    if (!State().ready) {
        return;
    }
    for (const auto& entry : Channel(type)) {
        entry.second->Resume();
    }
}

Audio* AudioManager::FindAudio(AudioType type, int32_t audioID, bool includePool)
{
    if (!State().ready) {
        return nullptr;
    }
    if (const std::shared_ptr<Audio>* found = Channel(type).Find(audioID)) {
        return found->get();
    }
    if (includePool) {
        const std::shared_ptr<Audio>* pooled = State().audioPool.Find(audioID);
        // An ID that exists under another type counts as not found: asking the music channel for a
        // pooled sound gives null.
        if (pooled != nullptr && (*pooled)->Type() == type) {
            return pooled->get();
        }
    }
    return nullptr;
}

Audio* AudioManager::FindAudio(AudioType type, engine::AudioClip* clip, bool includePool)
{
    if (!State().ready) {
        return nullptr;
    }
    for (const auto& entry : Channel(type)) {
        // Compares clip pointers, so two clip objects with equal content do not match. A null clip
        // finds an audio that was created without one.
        if (entry.second->Clip() == clip && entry.second->Type() == type) {
            return entry.second.get();
        }
    }
    if (includePool) {
        for (const auto& entry : State().audioPool) {
            if (entry.second->Clip() == clip && entry.second->Type() == type) {
                return entry.second.get();
            }
        }
    }
    return nullptr;
}

void AudioManager::OnUpdate()
{
    ManagerState& state = State();
    for (const AudioType type : kChannels) {
        AudioMap& channel = Channel(type);
        // Walks a copy because finished audio leaves the channel inside the loop. Audio added
        // during the walk gets its first step in the next frame.
        for (const int32_t id : CopyIDs(channel)) {
            const std::shared_ptr<Audio> audio = channel.At(id);
            // The step comes before the test, so a clip that has just ended is seen as not playing
            // and is pooled in the same frame.
            audio->Update();
            if (!audio->IsPlaying() && !audio->Paused()) {
                audio->DestroySource();
                // Marks the audio so that a later play knows it must be taken back from the pool
                // first.
                audio->m_pooled = true;
                // Filed in the pool before it leaves the channel; once both steps are done it lies
                // in one map alone, as the lookups expect.
                state.audioPool.Set(id, audio);
                channel.Remove(id);
            }
        }
    }
}

// Neither parameter is used, so an additive load drops audio just as a full scene change does.
void AudioManager::OnSceneLoaded(engine::Scene, engine::LoadSceneMode)
{
    for (const AudioType type : kChannels) {
        DropSceneAudio(Channel(type));
    }
    // The pool needs the same pass, or finished audio of earlier scenes would pile up there.
    DropSceneAudio(State().audioPool);
}

} // namespace QX::Vantel::Audio
