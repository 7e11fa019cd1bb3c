/*
 * Plays clips on mixer channels through a library loaded at run time, or does nothing in a build
 * without it. Play opens the device if needed, decodes the clip once into a cached chunk, takes a
 * free channel and returns a voice holding that channel's number and generation. The other voice
 * calls first check that the voice still owns its channel. One process-wide state holds the
 * channel tables and the chunk cache, both of which refer to clips by address, so a clip must be
 * forgotten before its memory goes.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Debug.h"

#ifdef BINGO_HAVE_SDL_MIXER
#include "platform/base/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>
#endif

namespace engine {

#ifdef BINGO_HAVE_SDL_MIXER

namespace {

// The table starts at 16 channels and doubles when full, 16 to 32 to 64, then stops growing.
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

// The mixer library is loaded by the first Open, not linked: a run that plays no sound never maps it, nor
// SDL2 and the sound servers and decoders it brings. The header gives the types; these are the entry
// points the device calls, resolved through the library's handle (which reaches SDL2's too).
struct Mixer
{
    // decltype takes only the function's type from the header, so these members create no
    // link-time reference to either library.
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
};

// The entry points once the library is loaded; null (with why in error) when it cannot be. A library
// that loaded stays loaded for the process.
const Mixer* LoadMixer(std::string& error)
{
    // Static, so the pointer handed out stays valid across Close and a later Open. A failed load
    // leaves s_loaded false, so a later call tries again.
    static Mixer s_mixer;
    static bool s_loaded = false;
    if (s_loaded) {
        return &s_mixer;
    }
    void* library = base::OpenSharedLibrary(BINGO_SDL_MIXER_SONAME, error);
    if (library == nullptr) {
        return nullptr;
    }
    Mixer& m = s_mixer;
    bool complete = true;
    // &= still evaluates its right side after a failure, so complete ends up true only when every
    // lookup succeeded.
    complete &= base::ResolveEntry(library, "SDL_InitSubSystem", m.InitSubSystem);
    complete &= base::ResolveEntry(library, "SDL_QuitSubSystem", m.QuitSubSystem);
    complete &= base::ResolveEntry(library, "SDL_GetError", m.GetError);
    complete &= base::ResolveEntry(library, "SDL_RWFromConstMem", m.RWFromConstMem);
    complete &= base::ResolveEntry(library, "Mix_Init", m.Init);
    complete &= base::ResolveEntry(library, "Mix_Quit", m.Quit);
    complete &= base::ResolveEntry(library, "Mix_OpenAudio", m.OpenAudio);
    complete &= base::ResolveEntry(library, "Mix_CloseAudio", m.CloseAudio);
    complete &= base::ResolveEntry(library, "Mix_AllocateChannels", m.AllocateChannels);
    complete &= base::ResolveEntry(library, "Mix_LoadWAV_RW", m.LoadWAV_RW);
    complete &= base::ResolveEntry(library, "Mix_FreeChunk", m.FreeChunk);
    complete &= base::ResolveEntry(library, "Mix_PlayChannel", m.PlayChannel);
    complete &= base::ResolveEntry(library, "Mix_HaltChannel", m.HaltChannel);
    complete &= base::ResolveEntry(library, "Mix_Pause", m.Pause);
    complete &= base::ResolveEntry(library, "Mix_Resume", m.Resume);
    complete &= base::ResolveEntry(library, "Mix_Volume", m.Volume);
    complete &= base::ResolveEntry(library, "Mix_Playing", m.Playing);
    if (!complete) {
        error = std::string(BINGO_SDL_MIXER_SONAME) + " lacks an entry point the device needs";
        dlclose(library);
        // The resolved pointers lead into the library just closed, so they are cleared with it.
        s_mixer = Mixer{};
        return nullptr;
    }
    s_loaded = true;
    return &s_mixer;
}

struct DeviceState
{
    // Kept apart from open so that a failed attempt is remembered too; otherwise each Play on a
    // machine without sound would try the device again and log again.
    bool tried = false;
    bool open = false;
    // Set while open.
    const Mixer* mixer = nullptr;
    // Per mixer channel: whether a voice owns it, its generation, and the clip it plays.
    std::vector<bool> busy;
    // Starts at 1 for a new channel, while an empty voice carries 0.
    std::vector<uint32_t> generations;
    // Compared by address only, to find the channels a clip is playing on.
    std::vector<const AudioClip*> clips;
    // Decoded once per clip; null for a clip the mixer could not read.
    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks;
};

// The single state shared by the device's static methods, built on first use.
DeviceState& State()
{
    static DeviceState state;
    return state;
}

// Frees a channel and makes its voices stale; the device must be open. If channel 3 is at
// generation 1, releasing it moves it to 2, so a voice of {3, 1} no longer matches even after
// another sound takes channel 3.
void Release(DeviceState& state, std::size_t channel)
{
    state.mixer->HaltChannel(static_cast<int>(channel));
    state.busy[channel] = false;
    state.clips[channel] = nullptr;
    ++state.generations[channel];
}

// Whether the voice may still act on its channel. A sound that ended by itself still owns its
// channel, since busy is cleared only by Release, so its holder has to call Stop to give the
// channel back.
bool Owns(const AudioDevice::Voice& voice)
{
    const DeviceState& state = State();
    // The range check comes before the tables are indexed; the empty voice's channel of -1 is
    // turned away here.
    if (!state.open || voice.channel < 0 || static_cast<std::size_t>(voice.channel) >= state.busy.size()) {
        return false;
    }
    const auto channel = static_cast<std::size_t>(voice.channel);
    return state.busy[channel] && state.generations[channel] == voice.generation;
}

// Sizes the mixer's channels and the three tables together, so one index fits them all. Existing
// entries keep their values, generations included.
void Grow(DeviceState& state, int channels)
{
    state.mixer->AllocateChannels(channels);
    state.busy.resize(static_cast<std::size_t>(channels), false);
    state.generations.resize(static_cast<std::size_t>(channels), 1);
    state.clips.resize(static_cast<std::size_t>(channels), nullptr);
}

// Scales 0 to 1 onto the mixer's 0 to 128. Adding 0.5 before the cast rounds to nearest: 0.7 gives
// 89.6, then 90.1, then 90.
int MixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

bool AudioDevice::Open()
{
    DeviceState& state = State();
    if (state.tried) {
        return state.open;
    }
    // Set before the first step that can fail, so every early return below counts as a try until
    // Close clears it.
    state.tried = true;
    std::string error;
    const Mixer* mixer = LoadMixer(error);
    if (mixer == nullptr) {
        Debug::Log("Audio: no sound device (" + error + "); sounds play silently.");
        return false;
    }
    if (mixer->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("Audio: no sound device (") + mixer->GetError() + "); sounds play silently.");
        return false;
    }
    mixer->Init(MIX_INIT_OGG);
    // Stereo output with a buffer of 1024 sample frames; a result other than 0 is a failure.
    if (mixer->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::Log(std::string("Audio: the sound device did not open (") + mixer->GetError() +
                   "); sounds play silently.");
        // Undoes the steps that succeeded, in reverse order. The library itself stays loaded.
        mixer->Quit();
        mixer->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    state.open = true;
    state.mixer = mixer;
    // The tables keep their size through Close, so a reopened device needs at least as many
    // channels as they have entries: after growth to 32, max(16, 32) asks for 32 again.
    Grow(state, std::max(kFirstChannels, static_cast<int>(state.busy.size())));
    return true;
}

// Unlike Open, this does not try the device.
bool AudioDevice::IsOpen() noexcept
{
    return State().open;
}

void AudioDevice::Close()
{
    DeviceState& state = State();
    if (state.open) {
        // Channels are halted before the chunks are freed, because a playing channel still reads
        // its chunk.
        for (std::size_t channel = 0; channel < state.busy.size(); ++channel) {
            Release(state, channel);
        }
        for (auto& [clip, chunk] : state.chunks) {
            if (chunk != nullptr) {
                state.mixer->FreeChunk(chunk);
            }
        }
        // Chunks are converted to the opened device's output format, so they are decoded afresh
        // after the next Open.
        state.chunks.clear();
        state.mixer->CloseAudio();
        state.mixer->Quit();
        state.mixer->QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Generations keep counting, so voices handed out before never match again.
    state.open = false;
    // Cleared even if the device was not open, so that Close also allows a new try after a failed
    // one.
    state.tried = false;
    state.mixer = nullptr;
}

// Finds or decodes the chunk, then finds or adds a channel, then starts it. A step that fails
// gives an empty voice and leaves no channel marked busy.
AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, bool loop, float volume)
{
    if (!Open() || clip.encodedData().empty()) {
        return {};
    }
    DeviceState& state = State();
    auto found = state.chunks.find(&clip);
    if (found == state.chunks.end()) {
        const std::vector<uint8_t>& bytes = clip.encodedData();
        // The stream reads the clip's bytes in place. They are needed only until LoadWAV_RW
        // returns, since the chunk holds its own decoded samples; the argument 1 makes that call
        // close the stream, on failure too.
        SDL_RWops* stream = state.mixer->RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = stream != nullptr ? state.mixer->LoadWAV_RW(stream, 1) : nullptr;
        if (chunk == nullptr) {
            Debug::LogWarning("Audio: the mixer cannot play '" + clip.name() + "' (" + state.mixer->GetError() + ").");
        }
        // A null chunk is cached as well, so a clip that cannot be read is decoded and warned
        // about once, until Forget or Close drops the entry.
        found = state.chunks.emplace(&clip, chunk).first;
    }
    if (found->second == nullptr) {
        return {};
    }
    // Takes the lowest free channel.
    auto freeChannel = std::find(state.busy.begin(), state.busy.end(), false);
    if (freeChannel == state.busy.end() && state.busy.size() < static_cast<std::size_t>(kMostChannels)) {
        const std::size_t before = state.busy.size();
        Grow(state, static_cast<int>(std::min<std::size_t>(before * 2, kMostChannels)));
        // Growing may move the table and invalidate the iterator, so it is rebuilt. The old size
        // is the index of the first new channel, such as 16 after growing from 16 to 32.
        freeChannel = state.busy.begin() + static_cast<std::ptrdiff_t>(before);
    }
    if (freeChannel == state.busy.end()) {
        return {}; // every channel is taken: this sound stays silent
    }
    const int channel = static_cast<int>(freeChannel - state.busy.begin());
    // Set before playing, as the channel still has the volume of the sound that used it last.
    state.mixer->Volume(channel, MixerVolume(volume));
    // The argument counts repeats: -1 loops without end, 0 plays once.
    if (state.mixer->PlayChannel(channel, found->second, loop ? -1 : 0) < 0) {
        return {};
    }
    const auto index = static_cast<std::size_t>(channel);
    state.busy[index] = true;
    state.clips[index] = &clip;
    // The generation is not advanced here; Release did that when the channel's previous voice
    // ended.
    return {channel, state.generations[index]};
}

void AudioDevice::Stop(Voice& voice)
{
    if (Owns(voice)) {
        Release(State(), static_cast<std::size_t>(voice.channel));
    }
    // Cleared even when stale, so the caller's voice tests false afterwards.
    voice = {};
}

// A paused voice keeps its channel, which stays taken until it is released.
void AudioDevice::Pause(const Voice& voice)
{
    if (Owns(voice)) {
        State().mixer->Pause(voice.channel);
    }
}

void AudioDevice::Resume(const Voice& voice)
{
    if (Owns(voice)) {
        State().mixer->Resume(voice.channel);
    }
}

void AudioDevice::SetVolume(const Voice& voice, float volume)
{
    if (Owns(voice)) {
        // Uses the same scaling as Play, so a given volume sounds the same from either call.
        State().mixer->Volume(voice.channel, MixerVolume(volume));
    }
}

int AudioDevice::ActiveVoiceCount() noexcept
{
    const DeviceState& state = State();
    if (!state.open) {
        return 0;
    }
    int count = 0;
    for (std::size_t channel = 0; channel < state.busy.size(); ++channel) {
        // A busy channel whose sound has run out is not counted. The mixer reports a paused
        // channel as playing, so paused voices are.
        count += state.busy[channel] && state.mixer->Playing(static_cast<int>(channel)) != 0 ? 1 : 0;
    }
    return count;
}

// Called from both DestroyNow and the destructor of a clip; the second call finds nothing to do.
void AudioDevice::Forget(const AudioClip& clip) noexcept
{
    DeviceState& state = State();
    // While closed there is nothing to drop: Close has released the channels and emptied the
    // cache.
    if (!state.open) {
        return;
    }
    // The clip may be on several channels at once, so the whole table is searched, and they are
    // halted before the chunk they read is freed.
    for (std::size_t channel = 0; channel < state.clips.size(); ++channel) {
        if (state.busy[channel] && state.clips[channel] == &clip) {
            Release(state, channel);
        }
    }
    const auto found = state.chunks.find(&clip);
    if (found != state.chunks.end()) {
        if (found->second != nullptr) {
            state.mixer->FreeChunk(found->second);
        }
        // Without this, a later clip allocated at the same address would find the freed chunk.
        state.chunks.erase(found);
    }
}

#else // no SDL2_mixer: the device never opens

// Callers take the same path here as on a machine whose device did not open.
bool AudioDevice::Open()
{
    return false;
}

bool AudioDevice::IsOpen() noexcept
{
    return false;
}

void AudioDevice::Close() {}

AudioDevice::Voice AudioDevice::Play(const AudioClip&, bool, float)
{
    // An empty voice, as for a sound that could not be started.
    return {};
}

void AudioDevice::Stop(Voice& voice)
{
    // Cleared as in the build with a mixer, so the caller's voice ends in the same state.
    voice = {};
}

void AudioDevice::Pause(const Voice&) {}

void AudioDevice::Resume(const Voice&) {}

void AudioDevice::SetVolume(const Voice&, float) {}

int AudioDevice::ActiveVoiceCount() noexcept
{
    return 0;
}

void AudioDevice::Forget(const AudioClip&) noexcept {}

#endif

} // namespace engine
