#pragma once
// The sound output behind the audio sources. It opens on first use through SDL2_mixer, which is loaded
// then: a run that plays no sound never loads it. On a machine without an audio device or without the
// library (or a build without SDL2_mixer) it stays closed and every call is silent, so sources keep the
// same timing either way: the timing is theirs, the device only makes it audible.
//
// A Voice names one playing sound: a mixer channel plus that channel's generation, so a voice that ended
// or whose clip went away can never touch the sound that took its channel next. Main thread only.

#include <cstdint>

namespace engine {

class AudioClip;

class AudioDevice
{
public:
    AudioDevice() = delete;

    struct Voice
    {
        int channel = -1;
        uint32_t generation = 0;
        explicit operator bool() const noexcept { return channel >= 0; }
    };

    // Opens the device when it has not been tried since start-up or the last Close; whether it is open.
    static bool Open();
    static bool IsOpen() noexcept;
    // Stops every voice and closes the device; the next Open tries again.
    static void Close();

    // Starts clip at volume (0 to 1), looping or once; an empty voice when the device is closed or the clip
    // cannot be played.
    static Voice Play(const AudioClip& clip, bool loop, float volume);
    // Each does nothing for an empty or stale voice.
    static void Stop(Voice& voice);
    static void Pause(const Voice& voice);
    static void Resume(const Voice& voice);
    static void SetVolume(const Voice& voice, float volume);
    // Voices the device is playing.
    static int ActiveVoiceCount() noexcept;

    // Stops the clip's voices and drops what the device keeps of it; clips call it when they go.
    static void Forget(const AudioClip& clip) noexcept;
};

} // namespace engine
