#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Debug.h"

#ifdef BINGO_HAVE_SDL_MIXER
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>
#endif

namespace engine {

#ifdef BINGO_HAVE_SDL_MIXER

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

struct DeviceState
{
    bool tried = false;
    bool open = false;
    // Per mixer channel: whether a voice owns it, its generation, and the clip it plays.
    std::vector<bool> busy;
    std::vector<uint32_t> generations;
    std::vector<const AudioClip*> clips;
    // Decoded once per clip; null for a clip the mixer could not read.
    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks;
};

DeviceState& State()
{
    static DeviceState state;
    return state;
}

void Release(DeviceState& state, std::size_t channel)
{
    Mix_HaltChannel(static_cast<int>(channel));
    state.busy[channel] = false;
    state.clips[channel] = nullptr;
    ++state.generations[channel];
}

bool Owns(const AudioDevice::Voice& voice)
{
    const DeviceState& state = State();
    if (!state.open || voice.channel < 0 || static_cast<std::size_t>(voice.channel) >= state.busy.size()) {
        return false;
    }
    const auto channel = static_cast<std::size_t>(voice.channel);
    return state.busy[channel] && state.generations[channel] == voice.generation;
}

void Grow(DeviceState& state, int channels)
{
    Mix_AllocateChannels(channels);
    state.busy.resize(static_cast<std::size_t>(channels), false);
    state.generations.resize(static_cast<std::size_t>(channels), 1);
    state.clips.resize(static_cast<std::size_t>(channels), nullptr);
}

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
    state.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("Audio: no sound device (") + SDL_GetError() + "); sounds play silently.");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::Log(std::string("Audio: the sound device did not open (") + Mix_GetError() + "); sounds play silently.");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    state.open = true;
    Grow(state, std::max(kFirstChannels, static_cast<int>(state.busy.size())));
    return true;
}

bool AudioDevice::IsOpen() noexcept
{
    return State().open;
}

void AudioDevice::Close()
{
    DeviceState& state = State();
    if (state.open) {
        for (std::size_t channel = 0; channel < state.busy.size(); ++channel) {
            Release(state, channel);
        }
        for (auto& [clip, chunk] : state.chunks) {
            if (chunk != nullptr) {
                Mix_FreeChunk(chunk);
            }
        }
        state.chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Generations keep counting, so voices handed out before never match again.
    state.open = false;
    state.tried = false;
}

AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, bool loop, float volume)
{
    if (!Open() || clip.encodedData().empty()) {
        return {};
    }
    DeviceState& state = State();
    auto found = state.chunks.find(&clip);
    if (found == state.chunks.end()) {
        const std::vector<uint8_t>& bytes = clip.encodedData();
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (chunk == nullptr) {
            Debug::LogWarning("Audio: the mixer cannot play '" + clip.name() + "' (" + Mix_GetError() + ").");
        }
        found = state.chunks.emplace(&clip, chunk).first;
    }
    if (found->second == nullptr) {
        return {};
    }
    auto freeChannel = std::find(state.busy.begin(), state.busy.end(), false);
    if (freeChannel == state.busy.end() && state.busy.size() < static_cast<std::size_t>(kMostChannels)) {
        const std::size_t before = state.busy.size();
        Grow(state, static_cast<int>(std::min<std::size_t>(before * 2, kMostChannels)));
        freeChannel = state.busy.begin() + static_cast<std::ptrdiff_t>(before);
    }
    if (freeChannel == state.busy.end()) {
        return {}; // every channel is taken: this sound stays silent
    }
    const int channel = static_cast<int>(freeChannel - state.busy.begin());
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, found->second, loop ? -1 : 0) < 0) {
        return {};
    }
    const auto index = static_cast<std::size_t>(channel);
    state.busy[index] = true;
    state.clips[index] = &clip;
    return {channel, state.generations[index]};
}

void AudioDevice::Stop(Voice& voice)
{
    if (Owns(voice)) {
        Release(State(), static_cast<std::size_t>(voice.channel));
    }
    voice = {};
}

void AudioDevice::Pause(const Voice& voice)
{
    if (Owns(voice)) {
        Mix_Pause(voice.channel);
    }
}

void AudioDevice::Resume(const Voice& voice)
{
    if (Owns(voice)) {
        Mix_Resume(voice.channel);
    }
}

void AudioDevice::SetVolume(const Voice& voice, float volume)
{
    if (Owns(voice)) {
        Mix_Volume(voice.channel, MixerVolume(volume));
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
        count += state.busy[channel] && Mix_Playing(static_cast<int>(channel)) != 0 ? 1 : 0;
    }
    return count;
}

void AudioDevice::Forget(const AudioClip& clip) noexcept
{
    DeviceState& state = State();
    if (!state.open) {
        return;
    }
    for (std::size_t channel = 0; channel < state.clips.size(); ++channel) {
        if (state.busy[channel] && state.clips[channel] == &clip) {
            Release(state, channel);
        }
    }
    const auto found = state.chunks.find(&clip);
    if (found != state.chunks.end()) {
        if (found->second != nullptr) {
            Mix_FreeChunk(found->second);
        }
        state.chunks.erase(found);
    }
}

#else // no SDL2_mixer: the device never opens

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
    return {};
}

void AudioDevice::Stop(Voice& voice)
{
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
