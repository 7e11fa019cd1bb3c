#pragma once
// Reads what the timing of a sound needs from its file: WAV (RIFF with PCM, float or extensible data)
// and Ogg Vorbis (the identification header for the rate, the last page's granule position for the
// length). The samples themselves are left to the mixer.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

class AudioFileInfo
{
public:
    enum class Encoding
    {
        Pcm,
        Vorbis
    };

    Encoding encoding = Encoding::Pcm;
    int channels = 0;
    // Samples per second, per channel.
    int frequency = 0;
    // Samples per channel.
    int64_t samples = 0;

    // The file's figures, or nothing with `error` saying why (when given).
    static std::optional<AudioFileInfo> Read(std::span<const uint8_t> bytes, std::string* error = nullptr);
};

} // namespace engine
