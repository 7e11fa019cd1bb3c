#pragma once
// A sound: its length and format, and the encoded bytes the mixer plays. Clips loaded from content keep
// their file (WAV or Ogg Vorbis); clips made with Create are silence of a given length.

#include "platform/engine/Object.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class AudioClip final : public Object
{
public:
    ~AudioClip() override;

    // A clip from the bytes of a WAV or Ogg Vorbis file, owned by the engine until Object::Destroy. Logs an
    // error and gives null when the bytes are neither or cannot be read.
    static AudioClip* Load(std::string name, std::span<const uint8_t> bytes);
    // A silent clip of lengthSamples samples per channel. Throws ArgumentException unless lengthSamples
    // >= 0, channels >= 1 and frequency >= 1.
    static AudioClip* Create(std::string name, int64_t lengthSamples, int channels, int frequency);

    // Seconds.
    float length() const noexcept;
    double lengthAsDouble() const noexcept;
    // Samples per channel.
    int64_t samples() const noexcept { return m_samples; }
    int channels() const noexcept { return m_channels; }
    // Samples per second.
    int frequency() const noexcept { return m_frequency; }
    // The file the clip was loaded from; empty for a made clip.
    const std::vector<uint8_t>& encodedData() const noexcept { return m_encoded; }

    // The type's entry in the registry (see RegisterAudioTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    // Silences the clip's voices as soon as it is destroyed, not when its memory goes.
    void DestroyNow() override;

private:
    AudioClip(std::string name, int64_t samples, int channels, int frequency, std::vector<uint8_t> encoded);

    int64_t m_samples;
    int m_channels;
    int m_frequency;
    std::vector<uint8_t> m_encoded;
};

} // namespace engine
